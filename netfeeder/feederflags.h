#pragma once
// State shared by the main loop, the control-channel thread and the TFTP hooks. Each value is
// written by one party at a time; atomics keep every read and write whole, a lock the warnings.

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <atomic>
#include <utility>

struct FeederFlags {
    std::atomic<bool> channelEnabled{true};
    std::atomic<bool> dhcpNotificationWanted{false};
    std::atomic<bool> fileNotificationWanted{false};
    std::atomic<bool> quit{false};
    std::atomic<bool> fileSent{false};
    // The board's BOOTP/DHCP request has been answered.
    std::atomic<bool> boardAnswered{false};

    // Lines for the program (already in the channel's form), sent between commands.
    void addWarning(const QByteArray &line)
    {
        QMutexLocker locker(&_warningsLock);
        _warnings << line;
    }
    QList<QByteArray> takeWarnings()
    {
        QMutexLocker locker(&_warningsLock);
        return std::exchange(_warnings, {});
    }

private:
    QMutex _warningsLock;
    QList<QByteArray> _warnings;
};
