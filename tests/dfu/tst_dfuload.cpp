// One complete download through the protocol core (dfuload_do_dnload) into a simulated device:
// block numbering, polling, the manifestation phase and every failure with its text.

#include "dfu.h"
#include "dfu_file.h"
#include "dfu_load.h"
#include "dfu_util.h"
#include "dfutestbed.h"
#include "simusb.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

using namespace simusb;

namespace
{

// Fills a buffer with deterministic bytes: i*131 masked to a byte repeats every 256 bytes, and the
// added i/251 term shifts that cycle, so a block sent at the wrong offset differs from the
// expected data. For example, i=0, 1, 2 give 0, 131, 6.
QByteArray pattern(int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; i++)
        data[i] = char((i * 131 + i / 251) & 0xff);
    return data;
}

// Wraps the bytes the simulated device received so QCOMPARE can set them against a QByteArray
// image.
QByteArray bytes(const std::vector<uint8_t> &v)
{
    return QByteArray(reinterpret_cast<const char *>(v.data()), int(v.size()));
}

} // namespace

class TestDfuLoad : public QObject
{
    Q_OBJECT

private slots:
    // Each test gets a new simulated bus and a new libusb context, so no device or request log
    // carries over between tests.
    void init()
    {
        _bus.reset(new dfutest::SimBus);
        QCOMPARE(libusb_init(&_ctx), 0);
    }
    // Releases and closes the handle that download() opened, then ends the context; the two counts
    // fail the test if any handle or device reference was left open.
    void cleanup()
    {
        if (_dif && _dif->dev_handle) {
            libusb_release_interface(_dif->dev_handle, _dif->interface);
            libusb_close(_dif->dev_handle);
        }
        _dif = nullptr;
        disconnect_devices();
        libusb_exit(_ctx);
        QCOMPARE(simusb::openHandles(), 0);
        QCOMPARE(simusb::deviceReferences(), 0);
        _bus.reset();
    }

    // 65538 full 16-byte blocks plus one of 8 bytes push the 16-bit block number past 65535, so
    // the count must run 65535, 0, 1, 2 and the last block must carry only the 8 leftover bytes.
    void blocksAreNumberedAndWrap()
    {
        DeviceSpec spec;
        spec.transferSize = 16;
        DevicePtr dev = attach(spec);
        const QByteArray image = pattern(65538 * 16 + 8); // 65539 blocks, the last one short
        dfutest::OutputCapture out(STDOUT_FILENO);
        QCOMPARE(download(dev, image, 16), 0);
        QVERIFY(out.text().contains("Download done.\n"));
        const auto blocks = dev->dnloads();
        QCOMPARE(blocks.size(), size_t(65539));
        for (size_t i = 0; i < blocks.size(); i++) {
            // uint16_t(i) wraps the same way the protocol field does: i = 65536 must carry block
            // number 0.
            if (blocks[i].first != uint16_t(i))
                QFAIL(
                    qPrintable(QStringLiteral("block %1 numbered %2").arg(i).arg(blocks[i].first)));
        }
        QCOMPARE(int(blocks.back().second), 8);
        // The zero-length completion DNLOAD is the second-to-last request, since a status read
        // follows it.
        const Request closing = dev->requests().at(dev->requests().size() - 2);
        QCOMPARE(int(closing.wLength), 0);
        QCOMPARE(int(closing.wValue), 3); // the block number after 65535, 0, 1, 2
        QCOMPARE(bytes(dev->received("bootloader")), image);
        QVERIFY(dev->protocolErrors().empty());
    }

    // Appends 12 suffix bytes and their CRC to a 1000-byte payload; loaded with MAYBE_SUFFIX, only
    // the payload may reach the device.
    void suffixIsNotSent()
    {
        DevicePtr dev = attach(DeviceSpec());
        const QByteArray payload = pattern(1000);
        QByteArray suffix("\x00\x01\x65\x61\x51\x04\x00\x01UFD\x10", 12);
        QByteArray file = payload + suffix;
        // The CRC starts at 0xffffffff and covers the payload plus the 12 suffix bytes; it is then
        // appended low byte first.
        const uint32_t crc = dfu_file_crc(
            0xffffffffu, reinterpret_cast<const uint8_t *>(file.constData()), file.size());
        for (int i = 0; i < 4; i++)
            file.append(char(crc >> (8 * i)));
        QCOMPARE(download(dev, file, 512), 0);
        QCOMPARE(bytes(dev->received("bootloader")), payload);
    }

    // 1500 bytes at 512 make 3 blocks (512, 512, 476); each block gets 1 status read plus 2 busy
    // polls, and one more read follows the completion packet, giving 3*3+1 = 10 reads of request
    // 3.
    void pollsHonourThePollTimeout()
    {
        DevicePtr dev = attach(DeviceSpec());
        dev->knobs.busyPolls = 2;
        dev->knobs.pollTimeoutMs = 15;
        QCOMPARE(download(dev, pattern(1500), 512), 0);
        QCOMPARE(dev->count(3), 3 * 3 + 1);
        QVERIFY(dev->protocolErrors().empty());
    }

    // A zero-length DNLOAD would end the download at once and read as a success.
    void emptyPayloadSendsNothing()
    {
        // Download must refuse with INVALID_PARAM and send no DNLOAD of any length.
        DevicePtr dev = attach(DeviceSpec());
        dfutest::OutputCapture err;
        QCOMPARE(download(dev, QByteArray(), 512), int(LIBUSB_ERROR_INVALID_PARAM));
        QVERIFY(err.text().contains("Nothing to download: the file holds no payload\n"));
        QCOMPARE(dev->zeroLengthDnloads(), 0);
        QVERIFY(dev->dnloads().empty());
    }

    // Runs the cancel test once with the long poll reported after a block and once during
    // manifestation.
    void cancelEndsAPollTimeOutOfHours_data()
    {
        QTest::addColumn<bool>("manifest");
        QTest::newRow("after a block") << false;
        QTest::newRow("in manifestation") << true;
    }

    // The poll time-out is a 24-bit field in milliseconds: a device may ask for hours.
    void cancelEndsAPollTimeOutOfHours()
    {
        QFETCH(bool, manifest);
        DevicePtr dev = attach(DeviceSpec());
        (manifest ? dev->knobs.manifestPolls : dev->knobs.busyPolls) = 1;
        // 0xffffff ms is about 4.7 hours; only the cancel set 300 ms later can end the wait, and
        // the 1300 ms bound shows it ended within about a second.
        dev->knobs.pollTimeoutMs = 0xffffff;
        std::atomic<bool> cancel{false};
        std::thread canceller([&cancel]() {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            cancel = true;
        });
        QElapsedTimer t;
        t.start();
        const int result = download(dev, pattern(1000), 512, &cancel);
        // The thread is joined before any QCOMPARE can return early, since destroying a joinable
        // std::thread terminates the program.
        canceller.join();
        QCOMPARE(result, int(LIBUSB_ERROR_INTERRUPTED));
        QVERIFY2(t.elapsed() < 1300, qPrintable(QString::number(t.elapsed())));
    }

    // A device that stops answering in the middle of a download: the pending request waits out
    // its time-out, or a cancel ends it at once, as cancelled, however long its time-out.
    void wedgedRequest_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("time-out runs out") << false;
        QTest::newRow("cancelled") << true;
    }
    // The device stops answering after block 1; a 50 ms time-out ends the pending request on its
    // own, while with 300000 ms only the cancel can end it in test time.
    void wedgedRequest()
    {
        QFETCH(bool, cancel);
        DevicePtr dev = attach(DeviceSpec());
        dev->knobs.hangAfterBlocks = 1;
        dfu_set_timeout(cancel ? 300000 : 50);
        std::atomic<bool> flag{false};
        // With cancel set, the thread waits up to 500 * 10 ms for a transfer to be pending before
        // it sets the flag; without cancel the loop never runs and the flag stays false.
        std::thread canceller([&flag, cancel]() {
            for (int i = 0; cancel && i < 500 && simusb::transfersInFlight() == 0; i++)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            flag = cancel;
        });
        dfutest::OutputCapture err;
        const int result = download(dev, pattern(2000), 512, &flag);
        canceller.join();
        const int expected = cancel ? LIBUSB_ERROR_INTERRUPTED : LIBUSB_ERROR_TIMEOUT;
        QCOMPARE(result, expected);
        QCOMPARE(dev->requests().back().result, expected);
        QCOMPARE(int(dev->requests().back().bRequest), 3); // the status read after block 1
        // No transfer may remain pending after download returns, whether it timed out or was
        // cancelled.
        QCOMPARE(simusb::transfersInFlight(), 0);
    }

    void manifestation_data()
    {
        QTest::addColumn<int>("manifestPolls");
        QTest::addColumn<bool>("waitReset");
        QTest::addColumn<int>("resets");
        QTest::addColumn<int>("statusReads");
        QTest::newRow("straight to idle") << 0 << false << 0 << 1;
        QTest::newRow("wait for reset") << 0 << true << 1 << 1;
        QTest::newRow("one second in manifest") << 1 << true << 1 << 2;
    }
    void manifestation()
    {
        QFETCH(int, manifestPolls);
        QFETCH(bool, waitReset);
        QFETCH(int, resets);
        QFETCH(int, statusReads);
        DevicePtr dev = attach(DeviceSpec());
        dev->knobs.manifestPolls = manifestPolls;
        dev->knobs.manifestEnd = waitReset ? ManifestEnd::WaitReset : ManifestEnd::Idle;
        dfutest::OutputCapture out(STDOUT_FILENO);
        QCOMPARE(download(dev, pattern(100), 512), 0);
        const QByteArray printed = out.text();
        QCOMPARE(dev->resets(), resets);
        QCOMPARE(dev->count(3), 1 + statusReads);
        QCOMPARE(printed.contains("Resetting USB to switch back to runtime mode"), waitReset);
        QVERIFY(printed.contains("Done!"));
        if (manifestPolls)
            QVERIFY(printed.contains("DFU state(7) = dfuMANIFEST, status(0) = No error condition "
                                     "is present\n"));
        QVERIFY(dev->protocolErrors().empty());
    }

    // Each knob string selects one fault in failures(); the message must appear in stdout or
    // stderr.
    void failures_data()
    {
        QTest::addColumn<QString>("knob");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("message");
        QTest::newRow("dnload fails") << "oversized block" << int(LIBUSB_ERROR_PIPE)
                                      << "Error during download (LIBUSB_ERROR_PIPE)";
        QTest::newRow("status read fails")
            << "vanish after block 2" << int(LIBUSB_ERROR_NO_DEVICE)
            << "Error during download get_status (LIBUSB_ERROR_NO_DEVICE)";
        QTest::newRow("error status") << "error on block 1" << DFU_ERROR_STATUS
                                      << "DFU state(10) = dfuERROR, status(3) = Device is unable "
                                         "to write memory";
        QTest::newRow("completion packet fails")
            << "zero length fails" << int(LIBUSB_ERROR_IO)
            << "Error sending completion packet (LIBUSB_ERROR_IO)";
        QTest::newRow("gone after completion")
            << "vanish on zero length" << int(LIBUSB_ERROR_NO_DEVICE)
            << "unable to read DFU status after completion (LIBUSB_ERROR_NO_DEVICE)";
        QTest::newRow("manifestation fails") << "manifest error" << DFU_ERROR_STATUS
                                             << "DFU state(10) = dfuERROR, status(7) = Programmed "
                                                "memory failed verification";
        QTest::newRow("reset fails") << "reset error" << int(LIBUSB_ERROR_IO)
                                     << "error resetting after download (LIBUSB_ERROR_IO)";
        // A device that re-enumerates with new alt names on reset still counts as a success.
        QTest::newRow("reset finds re-enumerated device") << "re-enumerate" << 0 << "Done!";
        QTest::newRow("stuck in dnbusy") << "stuck dnbusy" << int(LIBUSB_ERROR_BUSY)
                                         << "Device stayed in state dfuDNBUSY for more than 300 ms";
        QTest::newRow("stuck in manifest")
            << "stuck manifest" << int(LIBUSB_ERROR_BUSY)
            << "Device stayed in state dfuMANIFEST for more than 300 ms";
    }
    void failures()
    {
        QFETCH(QString, knob);
        QFETCH(int, result);
        QFETCH(QString, message);
        DeviceSpec spec;
        // The device accepts 256-byte transfers while download sends 512-byte blocks, so the first
        // DNLOAD stalls with PIPE.
        spec.transferSize = knob == "oversized block" ? 256 : 512;
        DevicePtr dev = attach(spec);
        Knobs &k = dev->knobs;
        // Every row ends manifestation waiting for a reset, so the reset path is reachable for the
        // reset faults.
        k.manifestEnd = ManifestEnd::WaitReset;
        if (knob == "vanish after block 2")
            k.vanishAfterBlocks = 2;
        else if (knob == "error on block 1")
            k.errorOnBlock[1] = errWRITE;
        else if (knob == "zero length fails")
            k.zeroLengthError = LIBUSB_ERROR_IO;
        else if (knob == "vanish on zero length")
            k.vanishOnZeroLength = true;
        else if (knob == "manifest error")
            k.manifestError = errVERIFY;
        else if (knob == "reset error")
            k.resetError = LIBUSB_ERROR_IO;
        else if (knob == "re-enumerate")
            k.altsAfterReset = {"tispl.bin", "u-boot.img"};
        else if (knob == "stuck dnbusy")
            k.stuckState = dfuDNBUSY;
        else if (knob == "stuck manifest")
            k.stuckState = dfuMANIFEST;
        // Stuck rows poll every 10 ms, so the 300 ms busy limit set next is what ends them; other
        // rows poll without waiting.
        k.pollTimeoutMs = knob.startsWith("stuck") ? 10 : 0;
        dfu_set_busy_limit(300);

        dfutest::OutputCapture err;
        dfutest::OutputCapture out(STDOUT_FILENO);
        QCOMPARE(download(dev, pattern(2000), 512), result);
        // Messages may go to either stream, so both are joined; the joined text is shown if the
        // check fails.
        const QByteArray printed = out.text() + err.text();
        QVERIFY2(printed.contains(message.toUtf8()), printed.constData());
    }

private:
    // Downloads through the core as the wrapper does: in a session with the context and a cancel
    // flag, so that every request is a cancellable transfer.
    int download(const DevicePtr &dev, const QByteArray &content, int xferSize,
                 const std::atomic<bool> *cancel = nullptr, dfu_dnload_report *report = nullptr)
    {
        // Writes the image to a file in the temporary directory, probes the bus, and opens, claims
        // and selects the alt setting of the first interface found in dfu_root.
        QFile f(_dir.filePath(QStringLiteral("image.bin")));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            f.write(content) != content.size())
            qFatal("cannot write the image");
        f.close();
        probe_devices(_ctx);
        _dif = dfu_root;
        if (!_dif || libusb_open(_dif->dev, &_dif->dev_handle) != 0 ||
            libusb_claim_interface(_dif->dev_handle, _dif->interface) != 0 ||
            libusb_set_interface_alt_setting(_dif->dev_handle, _dif->interface, _dif->altsetting))
            qFatal("cannot open the simulated device");
        // Clears the log so that the requests made while opening do not count in the tests'
        // request counts.
        dev->clearLog();
        dfu_file_data file(f.fileName().toStdString());
        {
            // Swallows whatever dfu_load_file prints, so the captures in the tests see only the
            // download's output.
            dfutest::OutputCapture quiet;
            dfu_load_file(&file, MAYBE_SUFFIX, NO_PREFIX);
        }
        const std::atomic<bool> never{false};
        dfu_set_session(_ctx, cancel ? cancel : &never);
        const int result = dfuload_do_dnload(_dif, xferSize, &file, report);
        // The session is cleared before returning because it may point at never, which goes out of
        // scope here.
        dfu_set_session(nullptr, nullptr);
        return result;
    }

    // Created in init() and dropped at the end of cleanup(), after the context is gone.
    std::unique_ptr<dfutest::SimBus> _bus;
    libusb_context *_ctx = nullptr;
    // Points into the list that probe_devices built; cleanup() closes its handle and resets it.
    dfu_interface *_dif = nullptr;
    // Holds image.bin for the whole run; each download truncates and rewrites it.
    QTemporaryDir _dir;
};

// Runs the test object under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestDfuLoad)
#include "tst_dfuload.moc"
