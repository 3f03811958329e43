#pragma once
// Packets as an independent decoder reads them: tcpdump writes a capture file inside a network
// namespace, and tshark decodes it into the fields a test names.

#include "netnspair.h"
#include "testenv.h"

#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

namespace q5test
{

// One decoded packet: field name to value ("" when the packet lacks the field; several values
// of one field joined with commas).
using PacketFields = QMap<QString, QString>;

// Every packet of a capture file as tshark decodes it, one field map per packet.
inline QList<PacketFields> decodeCapture(const QString &pcap, const QStringList &fields)
{
    QStringList args = {"-r",           pcap, "-T",           "fields", "-E",
                        "separator=/t", "-E", "occurrence=a", "-E",     "aggregator=,"};
    for (const QString &field : fields)
        args << "-e" << field;
    const CommandResult r = run("tshark", args, 30000);
    QList<PacketFields> packets;
    for (const QString &line : QString::fromUtf8(r.out).split('\n', Qt::SkipEmptyParts)) {
        const QStringList values = line.split('\t');
        PacketFields decoded;
        for (int i = 0; i < fields.size(); ++i)
            decoded[fields[i]] = values.value(i);
        packets << decoded;
    }
    return packets;
}

// tcpdump in a namespace, writing a capture file until it has seen `count` packets or is stopped.
class PacketCapture
{
public:
    PacketCapture(const QString &ns, const QString &ifName, const QString &file, int count,
                  const QString &filter)
    {
        _process =
            NetnsPair::startIn(ns, "tcpdump",
                               {"-i", ifName, "-n", "-U", "--immediate-mode", "-B", "8192", "-Z",
                                "root", "-w", file, "-c", QString::number(count), filter});
    }
    ~PacketCapture() { stop(); }
    PacketCapture(const PacketCapture &) = delete;
    PacketCapture &operator=(const PacketCapture &) = delete;

    bool waitForListening()
    {
        QByteArray err;
        for (int i = 0; i < 50 && !err.contains("listening on"); ++i) {
            _process->waitForReadyRead(200);
            err += _process->readAllStandardError();
        }
        return err.contains("listening on");
    }
    // True once the count of packets has been seen.
    bool waitForPackets() { return _process->waitForFinished(10000); }
    // Ends the capture, keeping whatever it has written.
    void stop()
    {
        if (_process->state() == QProcess::NotRunning)
            return;
        _process->terminate();
        _process->waitForFinished(5000);
    }

private:
    std::unique_ptr<QProcess> _process;
};

} // namespace q5test
