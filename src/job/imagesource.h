#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// The image a job writes: a URL (http, https), a local file (a download's cached copy is one) or
// standard input (no URL then), what is known of its sizes and hash, and what the telemetry
// names it.
class ImageSource
{
public:
    ImageSource() = default;
    explicit ImageSource(const QUrl &url) : url(url) {}

    bool isLocalFile() const { return url.isLocalFile(); }

    QUrl url;
    quint64 downloadLength = 0;      // what is read or downloaded (compressed); 0 when unknown
    quint64 extractedLength = 0;     // the image itself; 0 when unknown
    QByteArray expectedHash;         // lower-case hex SHA-256 of the image, or empty
    bool multipleFilesInZip = false; // a zip whose files go onto a fresh FAT file system
    bool standardInput = false;      // read once from standard input, its length unknown
    QString blockMapFile;            // a block map the user named; else one beside the image
    QString osName;
    QString category;
};
