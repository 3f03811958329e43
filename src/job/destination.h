#pragma once

#include <QByteArray>
#include <QString>

// Where a job puts the image: a drive (a block device, or with the system-drive override any
// file), a board on USB, a board on the serial console and Ethernet, or the erase of a drive.
// Each kind carries what its job needs; nothing downstream looks at a destination's name.
class Destination
{
public:
    enum class Kind { Drive, UsbBoard, NetworkBoard, Erase };

    // SHA-256 (hex) the USB board's boot files must have when the server's list cannot tell.
    struct BootFileHashes {
        QByteArray tiboot3;
        QByteArray tispl;
        QByteArray uboot;
    };

    static constexpr quint32 DEFAULT_SERIAL_BAUD_RATE = 921600;

    Destination() = default;
    static Destination drive(const QString &path, quint64 capacity = 0);
    static Destination usbBoard(const BootFileHashes &hashes);
    static Destination networkBoard(const QString &serialPort, const QString &ethernetPort,
                                    const QByteArray &boardName,
                                    quint32 serialBaudRate = DEFAULT_SERIAL_BAUD_RATE);
    static Destination erase(const QString &drivePath);

    Kind kind() const { return _kind; }
    bool isBoard() const { return _kind == Kind::UsbBoard || _kind == Kind::NetworkBoard; }

    // Drive and erase.
    QString drivePath() const { return _path; }
    // Bytes the drive holds; 0 when unknown.
    quint64 capacity() const { return _capacity; }
    // USB board.
    BootFileHashes bootFileHashes() const { return _hashes; }
    // Network board: the console port (a name such as ttyUSB0, or a device path), the Ethernet
    // interface cabled to the board, and the repository's name for the board.
    QString serialPort() const { return _serialPort; }
    QString ethernetPort() const { return _ethernetPort; }
    QByteArray boardName() const { return _boardName; }
    quint32 serialBaudRate() const { return _serialBaudRate; }

private:
    Kind _kind = Kind::Drive;
    QString _path;
    quint64 _capacity = 0;
    BootFileHashes _hashes;
    QString _serialPort;
    QString _ethernetPort;
    QByteArray _boardName;
    quint32 _serialBaudRate = DEFAULT_SERIAL_BAUD_RATE;
};
