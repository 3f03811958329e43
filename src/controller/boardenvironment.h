#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

class QNetworkReply;
class Repository;

// The machine the program runs on, as the window needs to know it. On a board's own display
// (embedded mode) it waits for a network address, sets the clock from the repository server and
// then fetches the repository list, takes the repository URL from the board's EEPROM and warns
// when the Ethernet switch runs the spanning-tree protocol. It also names the serial and Ethernet
// ports a board can be flashed over.
class BoardEnvironment : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool embeddedMode READ isEmbeddedMode CONSTANT)
    Q_PROPERTY(bool hasMouse READ hasMouse CONSTANT)
    // Always true on a desktop; on a board once it has an address.
    Q_PROPERTY(bool online READ isOnline NOTIFY onlineChanged)
    // The last network message (address, time synchronisation, spanning tree); empty at first.
    Q_PROPERTY(QString networkStatus READ networkStatus NOTIFY networkStatusChanged)
public:
    explicit BoardEnvironment(Repository &repository, QObject *parent = nullptr);

    bool isEmbeddedMode() const { return _embeddedMode; }
    bool hasMouse() const;
    bool isOnline() const { return _online || !_embeddedMode; }
    QString networkStatus() const { return _networkStatus; }

    // The machine's ports at the time of asking: every serial port, USB adapters first (each as
    // "<name> — <description> — <by-id path>", the name first), and Ethernet interfaces other
    // than loopback.
    Q_INVOKABLE QStringList serialPortNames() const;
    Q_INVOKABLE QStringList ethernetPortNames() const;

    // Whether the program shows its window on a board's own display (the "eglfs" and "linuxfb"
    // platforms; tests name another platform that stands in for them).
    static bool runsOnBoardDisplay();
    // A board's own view of the machine: the root prefix stands in for "/" where /sys is read
    // and /media is populated; the clock setter replaces settimeofday.
    static void setSystemRoot(const QString &rootPrefix);
    static void setClockSetter(std::function<bool(qint64 secondsSinceEpoch)> setter);
    // The repository URL stored in the board's configuration EEPROM, or empty.
    static QString repositoryUrlFromEeprom();

signals:
    void onlineChanged();
    void networkStatusChanged(const QString &status);
    // The clock is set and the repository list requested.
    void networkOnline();

private slots:
    void pollNetwork();
    void syncTime();
    void onTimeSyncReply(QNetworkReply *reply);
    void onSpanningTreeDetected();

private:
    void _startSpanningTreeDetector();
    void _setNetworkStatus(const QString &status);

    Repository &_repository;
    QTimer _networkCheckTimer; // waiting for an address
    QString _networkStatus;
    bool _embeddedMode;
    bool _online = false;
};
