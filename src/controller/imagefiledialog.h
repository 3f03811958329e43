#pragma once

#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariant>

class QQmlApplicationEngine;

// The desktop's file dialog for a local image: opens in the folder of the last chosen image (or
// the download folder) and reports the chosen file as a local-file URL.
class ImageFileDialog : public QObject
{
    Q_OBJECT
public:
    explicit ImageFileDialog(QObject *parent = nullptr);

    // Shows the dialog without waiting for it; the choice arrives through fileSelected.
    Q_INVOKABLE void open();
    // The dialog is kept above the engine's window.
    void setEngine(QQmlApplicationEngine *engine) { _engine = engine; }

signals:
    void fileSelected(QVariant filename);

private slots:
    void onFileSelected(const QString &filename);

private:
    QSettings _settings;
    QQmlApplicationEngine *_engine = nullptr;
};
