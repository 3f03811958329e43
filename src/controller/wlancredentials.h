#pragma once

#include <QByteArray>

// Where the customization dialog's Wi-Fi fields are prefilled from: the wireless network the
// computer is connected to and its pre-shared key. One instance for the program's lifetime.
class WlanCredentials
{
public:
    static WlanCredentials *instance();

    virtual QByteArray getSSID() = 0;
    virtual QByteArray getPSK() = 0;

protected:
    WlanCredentials() = default;
    // Never deleted through this type: the one instance lives until the program ends.
    ~WlanCredentials() = default;

private:
    static WlanCredentials *_instance;
};
