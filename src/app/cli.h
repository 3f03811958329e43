#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include <memory>

class CardSetReport;
class JsonProgress;
class QCoreApplication;
class JobController;
class Repository;

// The head-less writer: one image to one drive or to several at once, progress on standard
// error; exit code 0 success (of every drive), 1 the job failed, 2 usage error, 128 + the
// signal's number when interrupted.
class Cli : public QObject
{
    Q_OBJECT
public:
    Cli(int &argc, char *argv[]);
    ~Cli() override;
    int run();

private:
    void _onStateChanged();
    void _onProgressChanged();
    void _onStatus(const QString &msg);
    void _printBoardProgress(int percentage, const QString &statusMsg);
    void _printProgress(const QByteArray &label, double now, double total);
    void _clearLine();
    char _lineEnd() const;
    bool _showsProgress() const;
    void _startAfterRepositoryList();
    void _reportStateAsJson();
    void _followCards(const QStringList &drives);
    void _onCardSetStateChanged();
    void _catchInterrupts();
    void _onInterrupt(int signal);

    QCoreApplication *_app;
    Repository *_repository;
    JobController *_jobController;
    bool _usbBoard = false;
    bool _networkBoard = false;
    quint64 _lastBytes = 0;
    int _lastBoardPercentage = -1;
    int _lastPercent = -1;
    QByteArray _lastMsg;
    bool _quiet = false;
    bool _terminal = false; // standard error is a terminal
    std::unique_ptr<JsonProgress> _json;
    QByteArray _expectedHash;
    int _interruptCode = 0;          // 128 + the signal that interrupted the run
    CardSetReport *_cards = nullptr; // several drives: each card's progress and outcome
    quint64 _writeTotal = 0;
};
