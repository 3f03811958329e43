#pragma once

#include <QByteArray>

// The first-boot settings a job puts into the image's boot partition: six payloads and the way
// the image takes them. writesToImage() is the one rule for whether they change the image.
class Customization
{
public:
    enum class InitFormat {
        None,      // only config.txt and cmdline.txt are edited
        Auto,      // cloud-init or the systemd first-run script, as the image shows
        Systemd,   // firstrun.sh, started by systemd
        CloudInit, // user-data and network-config
        OrlInit,   // config.ini for the maker's first-boot service
    };

    // The names the repository list and the command line use ("auto", "systemd", "cloudinit",
    // "orlinit"); anything else, "none" and empty included, is InitFormat::None.
    static InitFormat initFormatFromName(const QByteArray &name);
    static QByteArray initFormatName(InitFormat format);

    // True when applying this customization changes the image; the reason is logged.
    bool writesToImage() const;

    QByteArray config;           // lines merged into config.txt
    QByteArray cmdline;          // appended to cmdline.txt (with its own leading space)
    QByteArray firstrun;         // firstrun.sh
    QByteArray cloudinit;        // user-data, without its "#cloud-config" line
    QByteArray cloudinitNetwork; // network-config
    QByteArray orlinit;          // config.ini
    InitFormat initFormat = InitFormat::None;

private:
    bool _orlinitSetsSomething() const;
};
