#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class RepositoryList;

// The repository as the window and the head-less writer see it: where its list comes from (the
// repository server, a custom URL or file), that list merged and filtered by the chosen board,
// and on a board's own display the images on USB sticks.
class Repository : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(bool custom READ isCustom NOTIFY urlChanged)
    // The filtered list with the "Erase" and "Use custom" entries, as indented JSON text.
    Q_PROPERTY(QString filteredList READ filteredList NOTIFY filteredListChanged)
    // Whether the window offers a newer version the list names (setting "check_version").
    Q_PROPERTY(bool checksForUpdates READ checksForUpdates CONSTANT)
public:
    explicit Repository(QObject *parent = nullptr);

    QUrl url() const { return _url; }
    void setUrl(const QUrl &url);
    bool isCustom() const;
    QString filteredList() const;
    bool checksForUpdates() const;

    Q_INVOKABLE void fetch();
    // `tagsJson` is a JSON array of the chosen board's tags.
    Q_INVOKABLE void setBoardFilter(const QByteArray &tagsJson, bool inclusive);
    // Whether a version the list names is newer than this program.
    Q_INVOKABLE bool isVersionNewer(const QString &version) const;
    // Mounts the USB sticks read-only under /media; true when at least one is there.
    Q_INVOKABLE bool mountUsbSourceMedia();
    // The images found on the mounted sticks, as a JSON array of list entries.
    Q_INVOKABLE QString usbSourceOsList() const;

    // The board a network-boot image is for: the chosen board's first tag, else the first
    // "devices" entry of the listed image whose URL is `imageUrl`.
    QByteArray boardOfImage(const QString &imageUrl) const;

    // The repository server (lists, boot files, time): the build's default unless replaced.
    // Objects made afterwards take the replacement.
    static QString server();
    static void setServer(const QString &baseUrl);
    static QUrl defaultUrl();

public slots:
    // The list's own entries ("Erase", "Use custom") are shown in the new language.
    void retranslate();

signals:
    void urlChanged();
    void filteredListChanged();
    // A list reply was merged, or the list's own entries changed language.
    void osListPrepared();

private:
    RepositoryList *_list;
    QUrl _url;
};
