#pragma once
// A private X display for window tests: Xvfb started with -displayfd so it picks a free display
// number itself, no TCP listener; killed and reaped by the destructor. Screenshots with
// ImageMagick's `import`, key presses and clicks with xdotool, as a person would make them.

#include "testenv.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QThread>

namespace q5test
{

class XvfbDisplay
{
public:
    explicit XvfbDisplay(const QString &screen = QStringLiteral("1024x768x24"),
                         int timeoutMs = 10000)
    {
        _process.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"),
                        QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                        QStringLiteral("-screen"), QStringLiteral("0"), screen});
        QDeadlineTimer deadline(timeoutMs);
        while (_display.isEmpty() && !deadline.hasExpired() &&
               _process.state() != QProcess::NotRunning) {
            _process.waitForReadyRead(100);
            const QByteArray line = _process.readLine().trimmed();
            if (!line.isEmpty())
                _display = QStringLiteral(":") + QString::fromLatin1(line);
        }
    }
    ~XvfbDisplay()
    {
        _process.kill();
        _process.waitForFinished(5000);
    }
    XvfbDisplay(const XvfbDisplay &) = delete;
    XvfbDisplay &operator=(const XvfbDisplay &) = delete;

    bool isValid() const { return !_display.isEmpty(); }
    QString display() const { return _display; }

    // Runs an X client (xdotool, import) against this display.
    CommandResult client(const QString &program, const QStringList &args,
                         int timeoutMs = 20000) const
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), _display);
        p.setProcessEnvironment(env);
        CommandResult r;
        p.start(program, args);
        if (!p.waitForStarted(10000))
            return r;
        r.finished = p.waitForFinished(timeoutMs);
        if (!r.finished) {
            p.kill();
            p.waitForFinished(5000);
        }
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = p.readAllStandardOutput();
        r.err = p.readAllStandardError();
        return r;
    }

    // The first window whose title contains `name`, waited for up to timeoutMs.
    QString waitForWindow(const QString &name, int timeoutMs = 30000) const
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            const CommandResult r =
                client(QStringLiteral("xdotool"),
                       {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                        QStringLiteral("--name"), name});
            const QList<QByteArray> ids = r.out.trimmed().split('\n');
            if (r.ok() && !ids.first().isEmpty())
                return QString::fromLatin1(ids.first());
            QThread::msleep(200);
        }
        return QString();
    }

    // A visible window other than the `known` ones (a second top-level window of a program),
    // waited for up to timeoutMs.
    QString waitForNewWindow(const QStringList &known, int timeoutMs = 30000) const
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            const CommandResult r =
                client(QStringLiteral("xdotool"),
                       {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                        QStringLiteral("--name"), QStringLiteral(".")});
            for (const QByteArray &id : r.out.trimmed().split('\n')) {
                if (!id.isEmpty() && !known.contains(QString::fromLatin1(id)))
                    return QString::fromLatin1(id);
            }
            QThread::msleep(200);
        }
        return QString();
    }

    // Waits until the window is no longer shown.
    bool waitForWindowGone(const QString &window, int timeoutMs = 20000) const
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            const CommandResult r =
                client(QStringLiteral("xdotool"),
                       {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                        QStringLiteral("--name"), QStringLiteral(".")});
            if (r.ok() || r.exitCode == 1) {
                if (!r.out.split('\n').contains(window.toLatin1()))
                    return true;
            }
            QThread::msleep(200);
        }
        return false;
    }

    // Types text into the window's focused control, one key at a time.
    bool type(const QString &window, const QString &text) const
    {
        return client(QStringLiteral("xdotool"),
                      {QStringLiteral("type"), QStringLiteral("--window"), window,
                       QStringLiteral("--delay"), QStringLiteral("100"), text})
            .ok();
    }

    bool keys(const QString &window, const QStringList &keys) const
    {
        return client(QStringLiteral("xdotool"),
                      QStringList{QStringLiteral("key"), QStringLiteral("--window"), window,
                                  QStringLiteral("--delay"), QStringLiteral("150")} +
                          keys)
            .ok();
    }

    // A left click at a point given in the window's own coordinates.
    bool click(const QString &window, int x, int y) const
    {
        return client(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                       QString::number(x), QString::number(y), QStringLiteral("click"),
                       QStringLiteral("1")})
            .ok();
    }

    bool focus(const QString &window) const
    {
        return client(QStringLiteral("xdotool"),
                      {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window})
            .ok();
    }

    bool screenshot(const QString &window, const QString &pngPath) const
    {
        return client(QStringLiteral("import"), {QStringLiteral("-window"), window, pngPath}).ok();
    }

    // Waits until a screenshot of the window is no longer black (the first frame can take a few
    // seconds under the sanitizers) and keeps it.
    bool waitForContent(const QString &window, const QString &pngPath, int timeoutMs = 60000) const
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            if (screenshot(window, pngPath)) {
                const CommandResult mean =
                    run(QStringLiteral("convert"),
                        {pngPath, QStringLiteral("-format"), QStringLiteral("%[mean]"),
                         QStringLiteral("info:")});
                if (mean.ok() && mean.out.toDouble() > 1000)
                    return true;
            }
            QThread::msleep(500);
        }
        return false;
    }

    // Waits until the window's picture differs from `before` and then holds still for one more
    // look (an action has been drawn, animations included); returns the last picture's bytes.
    QByteArray waitForChange(const QString &window, const QByteArray &before,
                             const QString &pngPath, int timeoutMs = 20000) const
    {
        QDeadlineTimer deadline(timeoutMs);
        QByteArray previous;
        while (!deadline.hasExpired()) {
            QThread::msleep(300);
            const QByteArray now = picture(window, pngPath);
            if (!now.isEmpty() && now != before && now == previous)
                return now;
            previous = now;
        }
        return previous;
    }

    // The window's pixels (also kept as a PNG at pngPath).
    QByteArray picture(const QString &window, const QString &pngPath) const
    {
        if (!screenshot(window, pngPath))
            return QByteArray();
        const CommandResult r = run(QStringLiteral("convert"), {pngPath, QStringLiteral("rgb:-")});
        return r.ok() ? r.out : QByteArray();
    }

private:
    QProcess _process;
    QString _display;
};

} // namespace q5test
