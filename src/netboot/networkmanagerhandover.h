#pragma once
// Keeps NetworkManager off the board's interface for the length of a network-boot job. Without
// it, the link changes of the job (down and up, the board's power-on, the speed change) make
// NetworkManager connect the interface and run DHCP on it, which can take the server's address
// away in the middle of the image; a connection in "Shared" mode serves addresses of the same
// network with a DHCP server of its own. The device is made unmanaged through NetworkManager's
// D-Bus interface and handed back when the object goes. Without NetworkManager nothing happens.

#include <QString>

class NetworkManagerHandover
{
public:
    enum class Outcome {
        NotManaged, // no NetworkManager, or it leaves the interface alone already
        Released,   // made unmanaged; managed again when this object goes
        Shared,     // the interface's connection shares this computer's network: refused
        Refused,    // NetworkManager would not let it go (no right to change it)
    };

    NetworkManagerHandover();
    ~NetworkManagerHandover();
    NetworkManagerHandover(const NetworkManagerHandover &) = delete;
    NetworkManagerHandover &operator=(const NetworkManagerHandover &) = delete;

    Outcome release(const QString &interface);
    // Hands a released interface back now rather than at the end.
    void restore();

private:
    const QString _connectionName;
    QString _devicePath;
};
