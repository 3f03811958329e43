#pragma once
// Spanning-tree frames on a test's own links: a way for the calling thread to enter a network
// namespace (and leave it again), a raw sender of whole Ethernet frames out of one interface, and
// BPDUs built by scapy, so that the layout a detector reads is checked against an independent
// encoder.

#include "testenv.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QString>
#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/if_ether.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

namespace q5test
{

// Moves the calling thread into a named network namespace, and back when destroyed.
class NamespaceEntry
{
public:
    explicit NamespaceEntry(const QString &ns)
        : _home(::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC))
    {
        const QByteArray path = QByteArrayLiteral("/var/run/netns/") + ns.toLocal8Bit();
        const int target = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        _entered = _home >= 0 && target >= 0 && setns(target, CLONE_NEWNET) == 0;
        if (target >= 0)
            ::close(target);
    }
    ~NamespaceEntry()
    {
        if (_entered)
            setns(_home, CLONE_NEWNET);
        if (_home >= 0)
            ::close(_home);
    }
    NamespaceEntry(const NamespaceEntry &) = delete;
    NamespaceEntry &operator=(const NamespaceEntry &) = delete;

    bool entered() const { return _entered; }

private:
    int _home;
    bool _entered = false;
};

// Sends whole Ethernet frames out of one interface of the namespace it was created in.
class FrameSender
{
public:
    explicit FrameSender(const QString &interfaceName)
        : _fd(::socket(AF_PACKET, SOCK_RAW | SOCK_CLOEXEC, 0)),
          _interfaceIndex(static_cast<int>(if_nametoindex(interfaceName.toLocal8Bit().constData())))
    {
    }
    ~FrameSender()
    {
        if (_fd >= 0)
            ::close(_fd);
    }
    FrameSender(const FrameSender &) = delete;
    FrameSender &operator=(const FrameSender &) = delete;

    bool isValid() const { return _fd >= 0 && _interfaceIndex > 0; }

    bool send(const QByteArray &frame) const
    {
        sockaddr_ll to{};
        to.sll_family = AF_PACKET;
        to.sll_protocol = htons(ETH_P_802_2);
        to.sll_ifindex = _interfaceIndex;
        return ::sendto(_fd, frame.constData(), static_cast<size_t>(frame.size()), 0,
                        reinterpret_cast<const sockaddr *>(&to), sizeof to) == frame.size();
    }

private:
    int _fd;
    int _interfaceIndex;
};

// Packet sockets open in the calling thread's network namespace, as the kernel lists them.
inline int packetSocketsInNamespace()
{
    QFile list(QStringLiteral("/proc/thread-self/net/packet"));
    if (!list.open(QIODevice::ReadOnly))
        return -1;
    return static_cast<int>(list.readAll().count('\n')) - 1;
}

// Frames by name, built by scapy for /usr/bin/python3: BPDUs with several forward delays, one of
// protocol 1, a SNAP-encapsulated per-VLAN one, one padded to 60 bytes and one cut to 40 bytes.
// Empty when scapy is missing.
inline QHash<QString, QByteArray> scapyBpdus()
{
    static const char *script = R"(
from scapy.all import Dot3, LLC, STP, SNAP, Padding
def bpdu(delay, proto=0):
    return Dot3(dst='01:80:c2:00:00:00', src='02:00:00:00:00:01') / \
        LLC(dsap=0x42, ssap=0x42, ctrl=3) / STP(proto=proto, fwddelay=delay)
frames = {
    'delay 15 s': bpdu(15),
    'delay 15 s padded to 60 bytes': bpdu(15) / Padding(load=bytes(8)),
    'delay 5.5 s': bpdu(5.5),
    'delay 5 s': bpdu(5),
    'delay 4.5 s': bpdu(4.5),
    'delay 4 s': bpdu(4),
    'protocol 1': bpdu(15, proto=1),
    'SNAP per-VLAN': Dot3(dst='01:00:0c:cc:cc:cd', src='02:00:00:00:00:01') /
        LLC(dsap=0xaa, ssap=0xaa, ctrl=3) / SNAP(OUI=0x00000c, code=0x010b) / STP(fwddelay=15),
}
for name, frame in frames.items():
    print(name + '=' + bytes(frame).hex())
print('40 bytes=' + bytes(bpdu(15))[:40].hex())
)";
    QHash<QString, QByteArray> frames;
    const CommandResult r = run(QStringLiteral("/usr/bin/python3"),
                                {QStringLiteral("-c"), QString::fromLatin1(script)});
    if (!r.ok())
        return frames;
    for (const QByteArray &line : r.out.split('\n')) {
        const int equals = line.indexOf('=');
        if (equals > 0)
            frames.insert(QString::fromLatin1(line.left(equals)),
                          QByteArray::fromHex(line.mid(equals + 1)));
    }
    return frames;
}

} // namespace q5test
