#pragma once

// What the password prompt says for the program's polkit actions
// (packaging/q5-orl-imager.policy.in). The texts are listed here only so that they are translated
// with the program's own texts (lupdate reads them, context "PolkitAction"); installing the
// policy writes each finished translation into it as an xml:lang entry. Keep both in step.

#include <QtGlobal>

namespace PolkitMessages
{
inline constexpr const char *kTexts[] = {
    QT_TRANSLATE_NOOP("PolkitAction", "Serve a board's boot files over the network"),
    QT_TRANSLATE_NOOP("PolkitAction",
                      "Q5 Orlith Imager needs administrator rights to configure the Ethernet port "
                      "towards the board and to serve its boot files and image over DHCP and TFTP "
                      "while the board is flashed"),
    QT_TRANSLATE_NOOP("PolkitAction", "Give users access to boards in USB flashing mode"),
    QT_TRANSLATE_NOOP("PolkitAction",
                      "Q5 Orlith Imager needs administrator rights to install a udev rule "
                      "(/etc/udev/rules.d/60-q5-orl-imager-dfu.rules) that lets you flash AM62x "
                      "boards connected over USB"),
};
} // namespace PolkitMessages
