#pragma once
// Everything one network-boot flash holds, and the private directory its boot files and the
// served image live in.

#include <QString>
#include <QTemporaryDir>
#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

class FileDownloadJob;
class NetworkManagerHandover;
class PrivilegedProcess;

// The destructor puts the machine back in the order the flow needs: the server told to quit (and
// killed when it does not), the download threads stopped, and the boot-file directory with the
// user's image removed.
struct NetworkBootJob {
    static constexpr std::size_t bootFileCount = 4;

    // Handed back to NetworkManager last, once netfeeder has restored the interface.
    std::unique_ptr<NetworkManagerHandover> handover;
    std::unique_ptr<QTemporaryDir> bootDir;
    std::vector<std::unique_ptr<FileDownloadJob>> bootDownloads;
    std::array<std::atomic<bool>, bootFileCount> bootFileArrived{};
    std::unique_ptr<PrivilegedProcess> netfeeder;
    QString netfeederProgram;
    QString imagePath;
    qint64 imageSize = 0;

    NetworkBootJob();
    ~NetworkBootJob();

    // Creates the boot-file directory in the user's cache, private to the user (0700): it holds
    // their image while the server serves it.
    bool createBootDir();
    QString filePath(const QString &name) const { return bootDir->filePath(name); }
    void stopNetfeeder();

    // Removes boot-file directories (with the user's image and its secrets) that a run which
    // crashed left behind, once they are 12 hours old; the caller must hold the instance lock.
    static void removeLeftoverBootDirectories();
};
