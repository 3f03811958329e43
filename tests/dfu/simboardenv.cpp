// Puts a simulated AM62x board on the simulated bus of the program built for the end-to-end
// tests (q5-orl-imager-simboard), described by environment variables:
//   Q5_SIMBOARD_EMMC      the eMMC backing file (no board without it)
//   Q5_SIMBOARD_ROM_DROPS tiboot3.bin downloads the boot ROM ignores
//   Q5_SIMBOARD_STAYS     set: the board never leaves USB after the image
//   Q5_SIMBOARD_UBOOT_MS  U-Boot appears this late after u-boot.img
//   Q5_SIMBOARD_STALL     stages stalled once, as alt:block pairs ("tispl.bin:0,u-boot.img:3")
//   Q5_SIMBOARD_ROM_REJECTS  the DFU status with which the boot ROM refuses every tiboot3.bin
//   Q5_SIMBOARD_UBOOT_RESETS set: U-Boot resets to the boot ROM after the image's DETACH
//   Q5_SIMBOARD_HANG_AFTER   U-Boot stops answering after this many image bytes
// and shortens the flow's waits to a few milliseconds (the 15-minute wait to 2 seconds).

#include "dfuthread.h"
#include "simusb.h"

#include <QCoreApplication>
#include <QStringList>

#include <map>
#include <string>

namespace
{

std::map<std::string, int> stallsFromEnvironment()
{
    std::map<std::string, int> stalls;
    const QStringList pairs = qEnvironmentVariable("Q5_SIMBOARD_STALL").split(QLatin1Char(','));
    for (const QString &pair : pairs) {
        const int colon = pair.lastIndexOf(QLatin1Char(':'));
        if (colon > 0)
            stalls[pair.left(colon).toStdString()] = pair.mid(colon + 1).toInt();
    }
    return stalls;
}

void attachBoardFromEnvironment()
{
    const QByteArray emmc = qgetenv("Q5_SIMBOARD_EMMC");
    if (emmc.isEmpty())
        return;
    simusb::BoardSpec board;
    board.emmcPath = emmc.toStdString();
    board.romIgnoresTiboot3 = qEnvironmentVariableIntValue("Q5_SIMBOARD_ROM_DROPS");
    board.ubootDelayMs = qEnvironmentVariableIntValue("Q5_SIMBOARD_UBOOT_MS");
    board.leaveUsbAfterMs = qEnvironmentVariableIsSet("Q5_SIMBOARD_STAYS") ? -1 : 0;
    board.stallOnce = stallsFromEnvironment();
    board.romRejectsTiboot3 = uint8_t(qEnvironmentVariableIntValue("Q5_SIMBOARD_ROM_REJECTS"));
    if (qEnvironmentVariableIsSet("Q5_SIMBOARD_UBOOT_RESETS"))
        board.afterImageDetach = simusb::AfterImageDetach::ResetsToRom;
    if (qEnvironmentVariableIsSet("Q5_SIMBOARD_HANG_AFTER"))
        board.hangAfterImageBytes = qEnvironmentVariable("Q5_SIMBOARD_HANG_AFTER").toLongLong();
    simusb::attachBoard(board);

    DfuThread::Timings &t = DfuThread::timings();
    t.reconnectMs = t.romRecheckMs = t.enterDfuMs = t.retryMs = t.searchPauseMs = 30;
    t.pollMs = 20;
    t.leftUsbSettleMs = t.umsLeftSettleMs = t.successPauseMs = 10;
    t.writingLimitMs = t.umsLeaveLimitMs = t.umsDiskLimitMs = 2000;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(attachBoardFromEnvironment)
