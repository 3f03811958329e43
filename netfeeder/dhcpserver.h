#pragma once
// The BOOTP/DHCP responder: one fixed lease for the board. A plain BOOTP request gets the fixed
// boot reply; a DHCP client is led through DISCOVER/OFFER and REQUEST/ACK to that same lease.

#include "dhcppacket.h"

#include <QString>
#include <sys/types.h>

// Hook before the socket is made; nothing needs preparing on this platform.
bool initSocket();
void cleanSocket(int socket);

// Opens the UDP socket on port 67 of the interface. Returns 0 and the descriptor in `socket`, or
// the program's exit code for the step that failed (the socket is then closed).
int setupDhcpSocket(const QString &interface, int &socket);

DhcpPacket parseDhcpPacket(const uint8_t *buffer, ssize_t length);

// Fills `reply` (wire byte order) and returns the number of bytes to send; 0 when the request
// is to go unanswered.
int generateBootReply(const DhcpPacket &request, const QString &offeredIp, const QString &bootFile,
                      const QString &serverIp, const QString &serverName, DhcpPacket &reply);

// Receives at most one request (100 ms receive timeout) and broadcasts the reply. Only
// BOOTREQUESTs from a port other than the server port are answered.
// 0 after a reply, -9 when nothing was received, -10 when what came needs no answer, -11 when
// sending failed.
int dhcpServerRun(int socket, const QString &offeredIp, const QString &bootFile,
                  const QString &serverIp, const QString &serverName);
