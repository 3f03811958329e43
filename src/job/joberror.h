#pragma once

#include <QMetaType>
#include <QString>

// Why a job did not do what it was asked: a kind the program acts on (drop the cached download
// after a hash mismatch, stay quiet after a cancel) and the message the user reads.
class JobError
{
public:
    enum class Kind {
        None,          // no error
        Cancelled,     // the user cancelled
        Source,        // the image cannot be read: a missing file, a failed download, a bad archive
        HashMismatch,  // the image is not the one its expected SHA-256 names
        Write,         // the destination took less than it was given
        Verify,        // reading the destination back failed or gave other bytes
        Customization, // the boot partition could not be customised
        Device,        // the destination cannot be opened or prepared
        Board,         // the board did not do its part (boot stages, transfer, server)
        Authorisation, // the rights to reach the destination were refused
    };

    JobError() = default;
    JobError(Kind kind, const QString &message);
    static JobError cancelled(const QString &message = QString());

    bool isError() const { return _kind != Kind::None; }
    explicit operator bool() const { return isError(); }
    Kind kind() const { return _kind; }
    QString message() const { return _message; }

private:
    Kind _kind = Kind::None;
    QString _message;
};

Q_DECLARE_METATYPE(JobError)
