// What a running job shows, from the reports it makes: the words and the bar's amount of each
// phase, notices that later reports leave in place, a board's own progress taking over, when
// cancel and skipping verification are offered, and nothing of the job before.

#include "progressdisplay.h"

#include <QtTest>

namespace
{
using Kind = Destination::Kind;

// Feeds one report, written as "bytes <done> <total>", "download <done> <total>",
// "verified <done> <total>", "status <text>", "board <percentage> <text>", "phase writing",
// "phase verifying", "phase finishing", "auth", "cancel" or "skip".
void report(ProgressDisplay &display, const QString &step)
{
    // Splits on single spaces: "board 40 Sending tispl.bin" gives the words "board", "40",
    // "Sending" and "tispl.bin".
    const QStringList words = step.split(QLatin1Char(' '));
    // rest is everything after the first word, so a status keeps its inner spaces: "status Image
    // found in cache, skipping download" passes "Image found in cache, skipping download".
    const QString rest = step.section(QLatin1Char(' '), 1);
    // text is everything after the second word, which is the board's message; the example above
    // gives "Sending tispl.bin".
    const QString text = step.section(QLatin1Char(' '), 2);
    const QString verb = words.first();
    // bytes and download differ only in the flag passed as onBytes' third argument. Any phase word
    // other than writing or verifying maps to Finishing, and an unknown verb's QFAIL returns from
    // report only, not from the test.
    if (verb == "bytes" || verb == "download")
        display.onBytes(words[1].toULongLong(), words[2].toULongLong(), verb == "download");
    else if (verb == "verified")
        display.onVerified(words[1].toULongLong(), words[2].toULongLong());
    else if (verb == "status")
        display.onStatus(rest);
    else if (verb == "board")
        display.onBoard(words[1].toInt(), text);
    else if (verb == "phase")
        display.onPhase(words[1] == "writing"     ? JobPhase::Writing
                        : words[1] == "verifying" ? JobPhase::Verifying
                                                  : JobPhase::Finishing);
    else if (verb == "auth")
        display.onAwaitingAuthorisation();
    else if (verb == "cancel")
        display.onCancelRequested();
    else if (verb == "skip")
        display.onVerificationSkipped();
    else
        QFAIL(qPrintable("unknown step " + step));
}
} // namespace

class tst_ProgressDisplay : public QObject
{
    Q_OBJECT

private slots:
    // Each row begins a job for one destination kind and feeds the steps in order. It then gives
    // the whole display: the text, the fraction (-1 where no bar amount is shown), and whether
    // cancelling and skipping verification are offered.
    void shown_data()
    {
        QTest::addColumn<Kind>("destination");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<bool>("canCancel");
        QTest::addColumn<bool>("canSkipVerification");

        QTest::newRow("start") << Kind::Drive << QStringList() << "Preparing to write..." << -1.0
                               << true << false;
        QTest::newRow("start on USB") << Kind::UsbBoard << QStringList()
                                      << "Starting DFU operation..." << -1.0 << true << false;
        // 50 of 99 is 50.5 %, shown as "50%"; the fraction 0.505 matches 0.5 within the tolerance
        // used in shown().
        QTest::newRow("download") << Kind::Drive << QStringList{"download 50 99"}
                                  << "Downloading... 50%" << 0.5 << true << false;
        QTest::newRow("write") << Kind::Drive << QStringList{"phase writing", "bytes 25 99"}
                               << "Writing... 25%" << 0.25 << true << false;
        // After 50 of 99, a report with a total of zero shows 0 % and a fraction of 0 rather than
        // dividing by zero.
        QTest::newRow("total zero") << Kind::Drive << QStringList{"bytes 50 99", "bytes 5 0"}
                                    << "Writing... 0%" << 0.0 << true << false;
        // A first count of zero leaves the preparation text in place and shows no bar.
        QTest::newRow("unchanged amount") << Kind::Drive << QStringList{"bytes 0 99"}
                                          << "Preparing to write..." << -1.0 << true << false;
        // For a network board the local image bytes count as preparation, so 10 of 99 shows
        // "Preparing image... 10%".
        QTest::newRow("image for a board is preparation")
            << Kind::NetworkBoard << QStringList{"bytes 10 99"} << "Preparing image... 10%" << 0.1
            << true << false;
        // For a network board, the board's percentage drives "Sending..." and the board's own
        // words are not shown.
        QTest::newRow("sending to a network board")
            << Kind::NetworkBoard << QStringList{"board 42 ignored"} << "Sending... 42%" << 0.42
            << true << false;
        // Skipping verification is offered only once verified bytes are reported; 3 of 4 gives 75
        // %.
        QTest::newRow("verify") << Kind::Drive << QStringList{"bytes 4 4", "verified 3 4"}
                                << "Verifying... 75%" << 0.75 << true << true;
        // A status that arrives during preparation is appended in parentheses to the preparation
        // text.
        QTest::newRow("preparation status")
            << Kind::Drive << QStringList{"status Image found in cache, skipping download"}
            << "Preparing to write... (Image found in cache, skipping download)" << -1.0 << true
            << false;
        QTest::newRow("status once writing is ignored")
            << Kind::Drive << QStringList{"phase writing", "bytes 1 3", "status late"}
            << "Writing... 25%" << 0.25 << true << false;
        // Once a drive job is finishing it can no longer be cancelled.
        QTest::newRow("finalizing") << Kind::Drive << QStringList{"phase finishing"}
                                    << "Finalizing..." << -1.0 << false << false;
        QTest::newRow("authentication")
            << Kind::UsbBoard << QStringList{"auth"}
            << "Waiting for authentication to access USB device..." << -1.0 << true << false;
        // A USB board's message is shown followed by two spaces and its percentage in parentheses.
        QTest::newRow("USB board") << Kind::UsbBoard << QStringList{"board 40 Sending tispl.bin"}
                                   << "Sending tispl.bin  (40%)" << 0.4 << true << false;
        // From 78 % the board streams the image: its progress is shown, not the download's;
        // finishing leaves it cancellable until it writes its eMMC by itself at 95 %.
        QTest::newRow("USB board owns the progress")
            << Kind::UsbBoard
            << QStringList{"board 78 Writing image", "bytes 10 99", "status ignored"}
            << "Writing image  (78%)" << 0.78 << true << false;
        // Unlike a drive, a USB board that already owns the progress stays cancellable while
        // finishing.
        QTest::newRow("USB board finishing")
            << Kind::UsbBoard << QStringList{"board 78 Writing image", "phase finishing"}
            << "Finalizing..." << -1.0 << true << false;
        // At 95 % the USB board no longer offers cancelling.
        QTest::newRow("USB board past cancelling")
            << Kind::UsbBoard << QStringList{"board 78 Writing image", "board 95 Almost"}
            << "Almost  (95%)" << 0.95 << false << false;
        // After cancel, the text stays "Cancelling..." and the bar keeps the 0.1 it had; the later
        // 50 of 100 is not shown.
        QTest::newRow("cancel outlasts progress")
            << Kind::Drive << QStringList{"bytes 10 100", "cancel", "bytes 50 100"}
            << "Cancelling..." << 0.1 << false << false;
        QTest::newRow("cancel outlasts a board's progress")
            << Kind::UsbBoard << QStringList{"board 40 Sending", "cancel", "board 50 Sending"}
            << "Cancelling..." << 0.4 << false << false;
        // After a skip, the text moves to finalizing and the bar keeps 0.1. Skipping is no longer
        // offered, but cancelling still is.
        QTest::newRow("skipped verification outlasts progress")
            << Kind::Drive << QStringList{"verified 10 100", "skip", "verified 20 100"}
            << "Finalizing..." << 0.1 << true << false;
        // A count of written bytes that arrives after verification began is not shown.
        QTest::newRow("never back a phase")
            << Kind::Drive << QStringList{"bytes 10 100", "verified 76 100", "bytes 100 100"}
            << "Verifying... 76%" << 0.76 << true << true;
        // A phase earlier than the one shown is ignored: writing reported after verification began
        // keeps "Verifying... 76%".
        QTest::newRow("a phase reported late changes nothing")
            << Kind::Drive << QStringList{"verified 76 100", "phase writing"} << "Verifying... 76%"
            << 0.76 << true << true;
    }

    void shown()
    {
        QFETCH(Kind, destination);
        QFETCH(QStringList, steps);
        QFETCH(QString, text);
        QFETCH(double, fraction);
        QFETCH(bool, canCancel);
        QFETCH(bool, canSkipVerification);
        ProgressDisplay display;
        display.begin(destination);
        for (const QString &step : steps)
            report(display, step);
        QCOMPARE(display.text(), text);
        // The 0.011 tolerance lets a row's two-place fraction match the exact one, such as 0.5 for
        // 50 of 99 (0.505); a row's -1 must still be met within it.
        QVERIFY2(qAbs(display.fraction() - fraction) < 0.011,
                 qPrintable(QString::number(display.fraction())));
        QCOMPARE(display.canCancel(), canCancel);
        QCOMPARE(display.canSkipVerification(), canSkipVerification);
    }

    // A new job starts from nothing: no verification, no notice, no board, cancellable.
    void beginForgetsTheJobBefore()
    {
        ProgressDisplay display;
        display.begin(Kind::UsbBoard);
        // The previous job ends with a board past 95 %, verification begun, skipped and cancelled,
        // so every state that begin must clear is set.
        for (const char *step : {"board 96 Done", "verified 10 100", "skip", "cancel"})
            report(display, QString::fromLatin1(step));
        // Beginning with another kind must also switch the texts to those of a drive.
        display.begin(Kind::Drive);
        QCOMPARE(display.phase(), JobPhase::Preparing);
        QCOMPARE(display.text(), QString("Preparing to write..."));
        QCOMPARE(display.fraction(), -1.0);
        QCOMPARE(display.bytesDone(), quint64(0));
        // -1 is the value left when no board percentage has been reported.
        QCOMPARE(display.boardPercentage(), -1);
        QVERIFY(!display.verificationStarted());
        QVERIFY(!display.cancelRequested());
        QVERIFY(display.canCancel());
        report(display, "bytes 10 100");
        QCOMPARE(display.text(), QString("Writing... 9%"));
    }
};

QTEST_GUILESS_MAIN(tst_ProgressDisplay)
#include "tst_progressdisplay.moc"
