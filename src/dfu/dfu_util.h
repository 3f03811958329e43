#pragma once
// Finding DFU interfaces on the bus, and the helpers the rest of the core shares.

#include <libusb.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Match criteria for probe_devices(); -1 or nullptr accepts anything.
extern int match_vendor;
extern int match_product;
extern int match_vendor_dfu;
extern int match_product_dfu;
extern int match_config_index;
extern int match_iface_index;
extern int match_iface_alt_index;
extern int match_devnum;
extern const char *match_iface_alt_name;
extern const char *match_serial;
extern const char *match_serial_dfu;
extern int verbose;

// Appends every matching DFU interface of the context's devices to dfu_root.
void probe_devices(libusb_context *ctx);
// Releases every record of dfu_root and empties the list.
void disconnect_devices();
// The names of the alternate settings the device offers in DFU mode, read from its descriptors
// (it is opened and closed again); dfu_root and the match criteria are left alone.
std::vector<std::string> dfu_alt_names(libusb_device *dev);

// Where the core prints its progress and diagnostics: standard output and standard error, or
// nowhere once dfu_set_console(false) was called (a head-less run that reports on its own).
void dfu_set_console(bool enabled);
FILE *dfu_console_out();
FILE *dfu_console_err();

// Allocation that ends the process when memory is exhausted.
void *dfu_malloc(size_t size);

// Sleeps ms milliseconds, in short slices when there is a cancel flag, and returns false as soon
// as *cancel is true (a device may ask for a poll time-out of hours).
bool milli_sleep_unless(unsigned int ms, const std::atomic<bool> *cancel);
