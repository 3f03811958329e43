/*
 * Shows a file dialog for a local image and turns the choice into a local-file URL. open() builds
 * the dialog without waiting for it, starting in the folder stored under "lastpath" or in the
 * download folder, and wires it to onFileSelected. onFileSelected records the chosen file's
 * folder, emits fileSelected and schedules the dialog for deletion.
 */
#include "imagefiledialog.h"

#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QStandardPaths>
#include <QUrl>
#include <QWindow>

ImageFileDialog::ImageFileDialog(QObject *parent) : QObject(parent) {}

void ImageFileDialog::open()
{
    QString path = _settings.value(QStringLiteral("lastpath")).toString();
    QFileInfo fi(path);
    // A stored folder that was removed or became unreadable falls back to the download folder.
    if (path.isEmpty() || !fi.exists() || !fi.isReadable())
        path = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);

    // The dialog has no parent widget; onFileSelected deletes it through sender() once a file is
    // chosen.
    auto *fd = new QFileDialog(nullptr, tr("Select image"), path,
                               QStringLiteral("Image files (*.img *.zip *.iso *.gz *.xz *.zst);;"
                                              "All files (*)"));
    connect(fd, &QFileDialog::fileSelected, this, &ImageFileDialog::onFileSelected);
    if (_engine) {
        // The native window has to exist before windowHandle() returns one that can be made
        // transient.
        fd->createWinId();
        const QList<QObject *> roots = _engine->rootObjects();
        if (auto *window = roots.isEmpty() ? nullptr : qobject_cast<QWindow *>(roots.first()))
            fd->windowHandle()->setTransientParent(window);
    }
    fd->show();
}

void ImageFileDialog::onFileSelected(const QString &filename)
{
    QFileInfo fi(filename);
    if (fi.isFile()) {
        const QString dir = fi.absolutePath();
        // The settings are written and synced only when the folder changed.
        if (dir != _settings.value(QStringLiteral("lastpath")).toString()) {
            _settings.setValue(QStringLiteral("lastpath"), dir);
            _settings.sync();
        }
        emit fileSelected(QUrl::fromLocalFile(filename));
    } else {
        qDebug() << "Item selected is not a regular file";
    }
    if (sender())
        sender()->deleteLater();
}
