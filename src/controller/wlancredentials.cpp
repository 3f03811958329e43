/*
 * Creates the one WlanCredentials on first use, backed by NetworkManagerApi, and keeps it.
 */
#include "wlancredentials.h"

#include "networkmanagerapi.h"

WlanCredentials *WlanCredentials::_instance = nullptr;

WlanCredentials *WlanCredentials::instance()
{
    if (!_instance)
        _instance = new NetworkManagerApi;
    return _instance;
}
