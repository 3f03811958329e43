/*
 * Guards the shared device pointer with one mutex, so set, take and cancel on different threads
 * never see it half-changed.
 */
#include "activedfudevice.h"

#include "dfuwrapper.h"

void ActiveDfuDevice::set(DfuWrapper *device)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _device = device;
    // A cancel that came before this device was set still reaches it.
    if (_cancelled)
        device->cancel();
}

DfuWrapper *ActiveDfuDevice::take()
{
    std::lock_guard<std::mutex> lock(_mutex);
    DfuWrapper *device = _device;
    _device = nullptr;
    return device;
}

void ActiveDfuDevice::cancel()
{
    std::lock_guard<std::mutex> lock(_mutex);
    if (_device)
        _device->cancel();
}
