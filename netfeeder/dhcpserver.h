#pragma once
// The BOOTP/DHCP responder: one fixed lease for the board. A plain BOOTP request gets the fixed
// boot reply; a DHCP client is led through DISCOVER/OFFER and REQUEST/ACK to that same lease.
//
// Only the board is answered: the first client whose request asks for a network boot (a plain
// BOOTP request, as the boot ROM sends, a vendor class identifier of a TI boot ROM or of U-Boot,
// a parameter request list asking for the TFTP server or the boot file, or the boot file's name
// in the request), and after it no other hardware address. A client the
// responder knows nothing of is left alone where RFC 2131 says so.

#include "dhcppacket.h"

#include <QString>
#include <sys/types.h>

// Hook before the socket is made; nothing needs preparing on this platform.
bool initSocket();
void cleanSocket(int socket);

// Opens the UDP socket on port 67 of the interface. Returns 0 and the descriptor in `socket`, or
// the program's exit code for the step that failed (the socket is then closed).
int setupDhcpSocket(const QString &interface, int &socket);

// Opens a UDP socket on the client port 68 of the interface, to hear other servers' replies.
// -1 when that port cannot be had (a DHCP client of this machine may hold it).
int openDhcpReplyWatch(const QString &interface);

DhcpPacket parseDhcpPacket(const uint8_t *buffer, ssize_t length);

// The client the responder serves: unknown until the board's first request.
struct DhcpBoard {
    bool known = false;
    QByteArray hardwareAddress;
};

// Whether the request asks for a network boot of the board (see above).
bool asksForNetworkBoot(const DhcpPacket &request, const QString &bootFile);

// Fills `reply` (wire byte order) and returns the number of bytes to send; 0 when the request
// is to go unanswered. `knownClient`: the request comes from the board the lease is held for.
int generateBootReply(const DhcpPacket &request, const QString &offeredIp, const QString &bootFile,
                      const QString &serverIp, const QString &serverName, DhcpPacket &reply,
                      bool knownClient = false);

// Receives at most one request (100 ms receive timeout) and broadcasts the reply. Only
// BOOTREQUESTs from a port other than the server port, of the board, are answered.
// 0 after a reply, -9 when nothing was received, -10 when what came needs no answer, -11 when
// sending failed.
int dhcpServerRun(int socket, const QString &offeredIp, const QString &bootFile,
                  const QString &serverIp, const QString &serverName, DhcpBoard &board);

// Reads one datagram from the reply watch: the address of another DHCP server that answered on
// the link, or 0 (network byte order).
uint32_t otherDhcpServer(int watchSocket, const QString &serverIp);

// Whether the interface carries a default route (it is then a LAN, not a cable to the board).
bool hasDefaultRoute(const QString &interface);
