#pragma once

#include <atomic>
#include <mutex>

class DfuWrapper;

// The DFU device a job is using right now, reachable from a cancelling thread: a cancel stops
// the device it finds there (its next block fails), and one set after the cancel at once.
// Whoever sets a device takes it out again before deleting it.
class ActiveDfuDevice
{
public:
    explicit ActiveDfuDevice(const std::atomic<bool> &cancelled) : _cancelled(cancelled) {}

    void set(DfuWrapper *device);
    DfuWrapper *take();
    // Any thread.
    void cancel();

private:
    const std::atomic<bool> &_cancelled;
    std::mutex _mutex;
    DfuWrapper *_device = nullptr;
};
