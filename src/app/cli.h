#pragma once

#include <QByteArray>
#include <QObject>
#include <QVariant>

class QCoreApplication;
class JobController;
class Repository;

// The head-less writer: one image to one drive, progress on standard error, exit code 0 or 1.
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
    void _printProgress(const QByteArray &label, QVariant now, QVariant total);
    void _clearLine();
    void _startAfterRepositoryList();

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
};
