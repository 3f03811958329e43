#pragma once

#include "wlancredentials.h"

// The SSID from the wireless driver of the first associated Wi-Fi interface, the pre-shared key
// from NetworkManager's first active connection that has one (system bus). Empty when there is
// no answer.
class NetworkManagerApi : public WlanCredentials
{
public:
    NetworkManagerApi();
    ~NetworkManagerApi() = default;

    QByteArray getSSID() override;
    QByteArray getPSK() override;

protected:
    QByteArray _getSSIDofInterface(const QByteArray &iface);
};
