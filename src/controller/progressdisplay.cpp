#include "progressdisplay.h"

#include <cmath>

void ProgressDisplay::begin(Destination::Kind destination)
{
    *this = ProgressDisplay();
    _destination = destination;
}

bool ProgressDisplay::onBytes(quint64 done, quint64 total, bool networkDownload)
{
    if (_phase >= JobPhase::Verifying)
        return false;
    _done = done;
    _total = total;
    const double fraction = total ? double(done) / double(total + 1) : 0;
    if (fraction != _barValue && !_cancelRequested && !_boardOwnsProgress) {
        const Shown shown = networkDownload ? Shown::Downloading
                            : _isBoard()    ? Shown::PreparingImage
                                            : Shown::Writing;
        _showAmount(shown, fraction);
    }
    return true;
}

bool ProgressDisplay::onVerified(quint64 done, quint64 total)
{
    if (_phase > JobPhase::Verifying)
        return false;
    _advance(JobPhase::Verifying);
    _done = done;
    _total = total;
    const double fraction = total ? double(done) / double(total) : 0;
    if (fraction != _barValue && !_cancelRequested && !_verificationSkipped)
        _showAmount(Shown::Verifying, fraction);
    return true;
}

// A drive's status lines belong to its preparation; a board's come all along its flashing.
bool ProgressDisplay::onStatus(const QString &text)
{
    if (_cancelRequested || _boardOwnsProgress)
        return false;
    if (!_isBoard() && _phase != JobPhase::Preparing)
        return false;
    _statusText = text;
    _show(Shown::Status, -1);
    return true;
}

bool ProgressDisplay::onBoard(int percentage, const QString &text)
{
    _boardPercentage = percentage;
    _boardStatus = text;
    if (_destination == Destination::Kind::UsbBoard) {
        if (percentage >= USB_BOARD_IMAGE_PERCENT) {
            _boardOwnsProgress = true;
            _advance(JobPhase::Writing);
        }
        if (percentage >= USB_BOARD_FINISHING_PERCENT) {
            _boardFinishing = true;
            _advance(JobPhase::Finishing);
        }
        if (!_cancelRequested) {
            _percent = percentage;
            _show(Shown::Board, percentage / 100.0);
        }
        return true;
    }
    // A board on the network reports the share of the image it has taken.
    _advance(JobPhase::Writing);
    const double fraction = percentage / 100.0;
    if (fraction != _barValue && !_cancelRequested)
        _showAmount(Shown::Sending, fraction);
    return true;
}

bool ProgressDisplay::onPhase(JobPhase phase)
{
    if (phase <= _phase)
        return false;
    _advance(phase);
    if (_cancelRequested)
        return true;
    if (phase == JobPhase::Verifying)
        _showAmount(Shown::Verifying, 0);
    else if (phase == JobPhase::Finishing)
        _show(Shown::Finalizing, -1);
    return true;
}

bool ProgressDisplay::onAwaitingAuthorisation()
{
    _show(Shown::Authorising, -1);
    return true;
}

bool ProgressDisplay::onCancelRequested()
{
    if (_cancelRequested)
        return false;
    _cancelRequested = true;
    _shown = Shown::Cancelling;
    return true;
}

bool ProgressDisplay::onVerificationSkipped()
{
    if (!canSkipVerification())
        return false;
    _verificationSkipped = true;
    _shown = Shown::Finalizing;
    return true;
}

QString ProgressDisplay::text() const
{
    switch (_shown) {
    case Shown::Starting:
        return _destination == Destination::Kind::UsbBoard ? tr("Starting DFU operation...")
                                                            : tr("Preparing to write...");
    case Shown::Authorising:
        return tr("Waiting for authentication to access USB device...");
    case Shown::Downloading:
        return tr("Downloading... %1%").arg(_percent);
    case Shown::PreparingImage:
        return tr("Preparing image... %1%").arg(_percent);
    case Shown::Writing:
        return tr("Writing... %1%").arg(_percent);
    case Shown::Sending:
        return tr("Sending... %1%").arg(_percent);
    case Shown::Verifying:
        return tr("Verifying... %1%").arg(_percent);
    case Shown::Status:
        return tr("Preparing to write... (%1)").arg(_statusText);
    case Shown::Board:
        return QStringLiteral("%1  (%2%)").arg(_boardStatus).arg(_percent);
    case Shown::Finalizing:
        return tr("Finalizing...");
    case Shown::Cancelling:
        return tr("Cancelling...");
    }
    return QString();
}

// A drive is beyond cancelling once it is being finished; a board on USB once it writes its
// eMMC by itself.
bool ProgressDisplay::canCancel() const
{
    if (_cancelRequested || _boardFinishing)
        return false;
    return _isBoard() || _phase != JobPhase::Finishing;
}

bool ProgressDisplay::canSkipVerification() const
{
    return _phase == JobPhase::Verifying && !_verificationSkipped && !_cancelRequested;
}

bool ProgressDisplay::_isBoard() const
{
    return _destination == Destination::Kind::UsbBoard ||
           _destination == Destination::Kind::NetworkBoard;
}

void ProgressDisplay::_advance(JobPhase phase)
{
    if (phase > _phase)
        _phase = phase;
    if (phase == JobPhase::Verifying)
        _verificationStarted = true;
}

void ProgressDisplay::_show(Shown shown, double fraction)
{
    _shown = shown;
    _fraction = fraction;
    if (fraction >= 0)
        _barValue = fraction;
}

void ProgressDisplay::_showAmount(Shown shown, double fraction)
{
    _percent = int(std::floor(fraction * 100));
    _show(shown, fraction);
}
