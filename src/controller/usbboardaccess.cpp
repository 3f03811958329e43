/*
 * Checks whether the program may reach USB boards: it may when running as root or when one of the
 * udev rule files exists. If not, it can run this same program through pkexec with
 * --install-dfu-udev-rules. At most one QProcess is held in _pkexec at a time. finished reports
 * success only for a normal exit with code 0, and abandon detaches from a running prompt so that
 * no finished is emitted.
 */
#include "usbboardaccess.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QProcess>
#include <unistd.h>

namespace
{
const char *const UDEV_RULE_PATHS[] = {"/usr/lib/udev/rules.d/60-q5-orl-imager-dfu.rules",
                                       "/lib/udev/rules.d/60-q5-orl-imager-dfu.rules",
                                       "/etc/udev/rules.d/60-q5-orl-imager-dfu.rules"};
} // namespace

UsbBoardAccess::UsbBoardAccess(QObject *parent) : QObject(parent) {}

UsbBoardAccess::~UsbBoardAccess()
{
    abandon();
}

bool UsbBoardAccess::granted()
{
    if (::geteuid() == 0)
        return true;
    for (const char *path : UDEV_RULE_PATHS)
        if (QFile::exists(QLatin1String(path)))
            return true;
    return false;
}

void UsbBoardAccess::request()
{
    if (_pkexec)
        return;
    // When run from an AppImage, APPIMAGE names the image file, and that file is handed to pkexec
    // instead of the application's own path.
    QString program = qEnvironmentVariable("APPIMAGE");
    if (program.isEmpty())
        program = QCoreApplication::applicationFilePath();
    _pkexec = new QProcess(this);
    connect(_pkexec, &QProcess::finished, this,
            [this](int exitCode, QProcess::ExitStatus status) {
                _end(status == QProcess::NormalExit && exitCode == 0);
            });
    connect(_pkexec, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Only a failed start is handled here, since a process that never started emits no
        // finished.
        if (error == QProcess::FailedToStart)
            _end(false);
    });
    qDebug() << "Asking through pkexec to install the udev rule for boards in DFU mode";
    _pkexec->start(QStringLiteral("pkexec"), {program, QStringLiteral("--install-dfu-udev-rules")});
}

// The answer no longer counts; the prompt (or the installer) is asked to end.
void UsbBoardAccess::abandon()
{
    if (!_pkexec)
        return;
    _pkexec->disconnect(this);
    // After terminate, the process deletes itself once it exits.
    connect(_pkexec, &QProcess::finished, _pkexec, &QObject::deleteLater);
    if (_pkexec->state() == QProcess::NotRunning)
        _pkexec->deleteLater();
    else
        _pkexec->terminate();
    _pkexec = nullptr;
}

void UsbBoardAccess::_end(bool granted)
{
    _pkexec->deleteLater();
    _pkexec = nullptr;
    emit finished(granted);
}
