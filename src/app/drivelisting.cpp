/*
 * Renders the drive list model, filled once per call from the current storage devices, either as
 * lines of text or as a single compact JSON array.
 */
#include "drivelisting.h"

#include "drivelistmodel.h"
#include "linuxdrivelist.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace
{
// Numbered from Qt::UserRole + 1 in this order; the model's data() must use the same numbers.
enum Role {
    Device = Qt::UserRole + 1,
    Description,
    Size,
    IsUsb,
    IsScsi,
    IsReadOnly,
    IsSystem,
    Mountpoints
};

// USB is reported first when both flags are set.
QString busOf(const DriveListModel &model, const QModelIndex &i)
{
    if (model.data(i, IsUsb).toBool())
        return QStringLiteral("usb");
    if (model.data(i, IsScsi).toBool())
        return QStringLiteral("scsi");
    return QStringLiteral("other");
}

QByteArray plainLine(const DriveListModel &model, const QModelIndex &i)
{
    const QStringList mountpoints = model.data(i, Mountpoints).toStringList();
    // The size uses SI units with one decimal in the C locale, so 16000000000 is written "16.0 GB"
    // whatever the user's locale.
    QString line = model.data(i, Device).toString() + QLatin1String("  ") +
                   QLocale::c().formattedDataSize(model.data(i, Size).toLongLong(), 1,
                                                  QLocale::DataSizeSIFormat) +
                   QLatin1String("  ") + busOf(model, i) + QLatin1String("  ") +
                   model.data(i, Description).toString();
    if (model.data(i, IsReadOnly).toBool())
        line += QLatin1String(" (read-only)");
    if (!mountpoints.isEmpty())
        line += QLatin1String(" (mounted on ") + mountpoints.join(QLatin1String(", ")) +
                QLatin1Char(')');
    return line.toUtf8() + '\n';
}

QJsonObject jsonEntry(const DriveListModel &model, const QModelIndex &i)
{
    return QJsonObject{
        {QStringLiteral("device"), model.data(i, Device).toString()},
        {QStringLiteral("size"), model.data(i, Size).toDouble()},
        {QStringLiteral("description"), model.data(i, Description).toString()},
        {QStringLiteral("bus"), busOf(model, i)},
        {QStringLiteral("readOnly"), model.data(i, IsReadOnly).toBool()},
        {QStringLiteral("mountpoints"),
         QJsonArray::fromStringList(model.data(i, Mountpoints).toStringList())},
    };
}
} // namespace

QByteArray driveListing(bool json)
{
    DriveListModel model;
    model.processDriveList(Drivelist::ListStorageDevices());
    QByteArray text;
    QJsonArray entries;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex i = model.index(row);
        if (json)
            entries.append(jsonEntry(model, i));
        else
            text += plainLine(model, i);
    }
    // With no drives, JSON mode returns "[]\n" and plain mode returns an empty array.
    return json ? QJsonDocument(entries).toJson(QJsonDocument::Compact) + '\n' : text;
}
