#pragma once
// Puts the interface towards the board into a fixed state (speed, duplex, no auto-negotiation,
// the server address on a /24) and undoes it, through `ip` and `ethtool` run by pkexec.

#include <QString>

bool setInterfaceSettings(const QString &interface, const QString &serverIp, const QString &speed,
                          const QString &duplex);
enum class LinkChange { Raised, FellBack, Down };
// Auto-negotiation on, offering every mode of the interface up to 1000 Mbit/s; back to the set-up's
// 100 Mbit/s when no link comes up that way. Waits for the link (up to about a minute in all).
LinkChange raiseLinkSpeed(const QString &interface, const QString &serverIp);
void revertInterfaceSettings(const QString &interface, const QString &serverIp);
