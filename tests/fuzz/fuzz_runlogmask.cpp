// Log lines of arbitrary text through the run log's secret masking. The input is a line of text
// and, after its first NUL byte, the characters around a password. The password, in each form a
// log line can carry it (a key's value bare, in double quotes or shell-quoted as config.ini holds
// it, the user-info of a URL, each also through the message log's quoting), must not come out of
// the masking, after any text.

#include "crashlog.h"
#include "fuzzinput.h"

#include <QDebug>
#include <QStringList>
#include <QUrl>
#include <cstdio>

namespace
{
const QString kSecret = QStringLiteral("Q5fuzzSecret7");

QString without(QString text, bool (*drop)(QChar))
{
    text.removeIf(drop);
    return text;
}

bool isLineBreak(QChar c)
{
    return c == u'\n';
}

bool isSpace(QChar c)
{
    return c.isSpace();
}

bool endsUrlAuthority(QChar c)
{
    return c.isSpace() || c == u'/' || c == u'?' || c == u'#';
}

QString shellQuoted(const QString &value)
{
    QString quoted = value;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\"'\"'"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString doubleQuoted(const QString &value)
{
    QString quoted = value;
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The line as `qDebug() << label << text` writes it, once as a text and once as bytes.
QStringList messageLogLines(const char *label, const QString &text)
{
    QString asText;
    QDebug(&asText) << label << text;
    QString asBytes;
    QDebug(&asBytes) << label << text.toUtf8();
    return {asText, asBytes};
}

QStringList linesHolding(const QString &password)
{
    const QString oneLine = without(password, isLineBreak);
    const QString bare = without(password, isSpace);
    const QString userInfo = without(password, endsUrlAuthority);
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(password));
    QStringList lines = {
        QStringLiteral("psk=") + bare,
        QStringLiteral("user password: ") + doubleQuoted(oneLine),
        QStringLiteral("wifipasswd=") + shellQuoted(oneLine),
        QStringLiteral("Using proxy server: http://bob:%1@proxy:3128").arg(userInfo),
    };
    lines +=
        messageLogLines("orlinit carries", QStringLiteral("wifipasswd=") + shellQuoted(password));
    lines += messageLogLines("Image URL:",
                             QStringLiteral("https://alice:%1@example.com/os.img.xz").arg(encoded));
    lines += messageLogLines("Using proxy server:",
                             QStringLiteral("http://bob:%1@proxy:3128").arg(userInfo));
    return lines;
}

void failIfKept(const QString &line, const QString &masked)
{
    if (!masked.contains(kSecret))
        return;
    QString report;
    QDebug(&report) << "password kept:" << line << "masked as" << masked;
    std::fprintf(stderr, "%s\n", qPrintable(report));
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    q5fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype split = input.indexOf('\0');
    const QString text = QString::fromUtf8(split < 0 ? input : input.left(split));
    const QString around = split < 0 ? QString() : QString::fromUtf8(input.mid(split + 1));
    CrashLog::maskSecrets(text);
    if (text.contains(kSecret) || around.contains(kSecret))
        return 0;

    const QString sameLine = text + QStringLiteral(" password=") + kSecret;
    failIfKept(sameLine, CrashLog::maskSecrets(sameLine));
    qsizetype half = around.size() / 2;
    if (half < around.size() && around.at(half).isLowSurrogate())
        ++half;
    const QString password = around.left(half) + kSecret + around.mid(half);
    for (const QString &line : linesHolding(password)) {
        const QString message = text + QLatin1Char('\n') + line;
        failIfKept(message, CrashLog::maskSecrets(message));
    }
    return 0;
}
