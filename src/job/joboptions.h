#pragma once

#include <QByteArray>
#include <QString>

// How a job goes about its work, chosen per job by the window or the command line.
struct JobOptions {
    // "Mozilla/5.0 q5-orl-imager/<version>", the User-Agent of every request the program makes.
    static QByteArray defaultUserAgent();
    // The maker's repository server (the build's choice).
    static QString defaultRepositoryServer();

    bool verify = false; // read the medium back after writing
    bool eject = true;   // eject the drive after a successful write
    // Write the source's bytes even when they read as a web page or are not the format its name
    // says (the user's explicit choice).
    bool acceptAnyBytes = false;
    // The download is also written here and kept when its hash is right; empty: not cached.
    QString cacheFile;
    quint64 cacheReserve = 0; // bytes to reserve for it beforehand
    QByteArray userAgent = defaultUserAgent();
    // Base URL the board jobs fetch boot files (and their list) from.
    QString repositoryServer = defaultRepositoryServer();
    // Where a board job may keep a temporary copy of (part of) the image; empty: the cache
    // location.
    QString workDirectory;
};
