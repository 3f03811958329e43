#pragma once

#include "destination.h"
#include "jobphase.h"

#include <QCoreApplication>
#include <QString>

// What a running job shows: its phase, a line of text and a fraction for the progress bar, the
// bytes of the phase, a board's own percentage and status, and whether it may be cancelled or
// its verification skipped now. Built from the job's reports as they come; the phase never goes
// back (a late count of written bytes is not shown once verification has begun), and a cancel's
// or skipped verification's notice stays until the job ends.
class ProgressDisplay
{
    Q_DECLARE_TR_FUNCTIONS(ProgressDisplay)
public:
    // Everything back to the start of a job for this destination.
    void begin(Destination::Kind destination);

    // Each report returns true when anything shown changed.
    bool onBytes(quint64 done, quint64 total, bool networkDownload);
    bool onVerified(quint64 done, quint64 total);
    bool onStatus(const QString &text);
    bool onBoard(int percentage, const QString &text);
    bool onPhase(JobPhase phase);
    bool onAwaitingAuthorisation();
    bool onCancelRequested();
    bool onVerificationSkipped();

    JobPhase phase() const { return _phase; }
    // In the current language.
    QString text() const;
    // -1 while the bar shows activity without an amount.
    double fraction() const { return _fraction; }
    quint64 bytesDone() const { return _done; }
    quint64 bytesTotal() const { return _total; }
    int boardPercentage() const { return _boardPercentage; }
    QString boardStatus() const { return _boardStatus; }
    bool canCancel() const;
    bool canSkipVerification() const;
    bool verificationStarted() const { return _verificationStarted; }
    bool cancelRequested() const { return _cancelRequested; }

    // A board flashed over USB streams its image from this percentage on, and from the next one
    // writes it to its eMMC by itself, past any cancel.
    static constexpr int USB_BOARD_IMAGE_PERCENT = 78;
    static constexpr int USB_BOARD_FINISHING_PERCENT = 95;

private:
    enum class Shown {
        Starting,
        Authorising,
        Downloading,
        PreparingImage,
        Writing,
        Sending,
        Verifying,
        Status,
        Board,
        Finalizing,
        Cancelling,
    };

    bool _isBoard() const;
    void _advance(JobPhase phase);
    void _show(Shown shown, double fraction);
    void _showAmount(Shown shown, double fraction);

    Destination::Kind _destination = Destination::Kind::Drive;
    JobPhase _phase = JobPhase::Preparing;
    Shown _shown = Shown::Starting;
    QString _statusText;
    int _percent = 0;
    double _fraction = -1;
    // The bar's last amount: a report of the same amount changes nothing shown.
    double _barValue = 0;
    quint64 _done = 0;
    quint64 _total = 0;
    int _boardPercentage = -1;
    QString _boardStatus;
    bool _boardOwnsProgress = false;
    bool _boardFinishing = false;
    bool _verificationStarted = false;
    bool _verificationSkipped = false;
    bool _cancelRequested = false;
};
