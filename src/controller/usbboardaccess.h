#pragma once

#include <QObject>

class QProcess;

// Access to a board in USB DFU mode: root has it, and so has the logged-in user once the udev
// rule "60-q5-orl-imager-dfu.rules" is installed. Without it the rule is installed by this
// program itself, started through pkexec, which asks for the administrator's password.
class UsbBoardAccess : public QObject
{
    Q_OBJECT
public:
    explicit UsbBoardAccess(QObject *parent = nullptr);
    ~UsbBoardAccess() override;

    static bool granted();
    // Installs the rule; `finished` follows once. A second request while one runs does nothing.
    void request();
    // Stops waiting for the answer; `finished` does not follow.
    void abandon();
    bool isPending() const { return _pkexec != nullptr; }

signals:
    void finished(bool granted);

private:
    void _end(bool granted);

    QProcess *_pkexec = nullptr;
};
