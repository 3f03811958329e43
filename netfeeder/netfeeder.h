#pragma once
// The server's main work: configure the interface, answer BOOTP/DHCP and TFTP requests from one
// poll loop while the control channel runs beside it, and restore the interface on the way out.
// It ends on "quit", on a closed or failed control channel and on SIGTERM/SIGINT, also in the
// middle of a transfer. Exit codes: 0 after an orderly end, 2 when the interface set-up failed,
// 3 to 8 for the BOOTP/DHCP socket set-up, 9 when the control channel could not be set up,
// 10 when the served directory or the invoking user was refused, 128 + the signal.

#include "invoker.h"

#include <QString>

class TFTP;

struct FeederSettings {
    QString interface;
    QString speed;
    QString duplex;
    QString serverIp;
    QString offeredIp;
    QString bootFile;
    QString serverName;
    // The program's control socket, a full path; empty: none.
    QString controlSocket;
    Invoker invoker;
};

constexpr int refusedExitCode = 10;

// Makes SIGTERM and SIGINT end the main loop in order (interface restored) instead of at once.
void installTerminationHandlers();

int doWork(const FeederSettings &settings, TFTP &server);
