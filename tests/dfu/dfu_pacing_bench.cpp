// Streams a compressed image through the whole flashing job (decompression, hashing, the DFU
// stream) into a simulated board that is busy for a given time after every 4 KiB block, and
// prints how long the board, ready for its next block, waited for the host to send it.
// Usage: dfu_pacing_bench IMAGE SIZE_BYTES BUSY_MS BOOT_FILE_DIR EMMC_FILE

#include "dfu_util.h"
#include "dfuthread.h"
#include "simusb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 6) {
        fprintf(stderr, "usage: %s IMAGE SIZE_BYTES BUSY_MS BOOT_FILE_DIR EMMC_FILE\n", argv[0]);
        return 2;
    }
    qputenv("ORL_IMAGER_BOOTLOADER_DIR", argv[4]);
    qputenv("ORL_IMAGER_NO_UMS", "");
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    dfu_set_console(false);
    const qint64 size = atoll(argv[2]);
    const int busyMs = atoi(argv[3]);

    DfuThread::Timings &t = DfuThread::timings();
    t.reconnectMs = t.romRecheckMs = t.enterDfuMs = t.retryMs = t.searchPauseMs = 10;
    t.pollMs = 10;
    t.leftUsbSettleMs = t.successPauseMs = 0;

    simusb::BoardSpec spec;
    spec.emmcPath = argv[5];
    spec.pollTimeoutMs = uint32_t(busyMs);
    simusb::DevicePtr board = simusb::attachBoard(spec);
    board->knobs.busyPolls = busyMs > 0 ? 1 : 0;

    JobRequest request;
    request.source = ImageSource(
        QUrl::fromLocalFile(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath()));
    request.source.extractedLength = quint64(size);
    request.destination = Destination::usbBoard({});
    DfuThread job(request);
    bool ok = false;
    QString failure;
    QObject::connect(&job, &Job::ended, [&](const JobResult &result) {
        ok = result.succeeded();
        failure = result.error().message();
    });
    QObject::connect(&job, &QThread::finished, &app, &QCoreApplication::quit);
    QElapsedTimer timer;
    timer.start();
    job.start();
    app.exec();
    if (!ok) {
        fprintf(stderr, "job failed: %s\n", qPrintable(failure));
        return 1;
    }
    const simusb::Pacing p = board->pacing();
    const double waitedMs = p.waitedMicros / 1000.0, busyMs_ = p.busyMicros / 1000.0;
    printf("blocks %llu, device waited %.1f ms in all (%.1f us per block, longest %.1f us; "
           "%llu stalls of 1 ms or more, %.1f ms), busy %.1f ms, waiting %.2f %% of the stream, "
           "wall %.2f s\n",
           static_cast<unsigned long long>(p.blocks), waitedMs,
           p.blocks ? p.waitedMicros / double(p.blocks) : 0.0, p.longestWaitMicros,
           static_cast<unsigned long long>(p.stalls), p.stalledMicros / 1000.0, busyMs_,
           100.0 * waitedMs / (waitedMs + busyMs_ + 1e-9), timer.elapsed() / 1000.0);
    return 0;
}
