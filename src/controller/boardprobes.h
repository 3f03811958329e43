#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// What the program reads off the board it runs on in embedded mode. The system root stands in
// for "/" where /proc, /sys, /dev and /media are read (empty: the real root); the clock setter
// replaces settimeofday.
void board_set_system_root(const QString &rootPrefix);
QString board_system_root();
void board_set_clock_setter(std::function<bool(qint64 secondsSinceEpoch)> setter);
bool board_set_clock(qint64 secondsSinceEpoch);

// The keyboard layout the board announces through its device tree or its keyboard's name.
QString board_keyboard_layout(const QString &rootPrefix);
// The repository URL stored in the board's configuration EEPROM, or empty.
QString board_repository_url_from_eeprom();
// Mounts the USB sticks read-only under /media; true when at least one is there.
bool board_mount_usb_source_media();
// The images found on the mounted sticks, as a repository list array.
QByteArray board_usb_source_os_list();
