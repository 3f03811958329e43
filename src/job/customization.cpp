/*
 * Translates init-format names to and from InitFormat, and decides from the payloads and the
 * chosen format whether customizing will touch the image. Each payload counts only under the
 * formats that use it, and the orlinit payload counts only when some line of it differs from the
 * defaults.
 */
#include "customization.h"

#include <QDebug>
#include <QRegularExpression>
#include <QString>

// Matching is exact and case-sensitive, so "Systemd" or " auto" give None.
Customization::InitFormat Customization::initFormatFromName(const QByteArray &name)
{
    if (name == "auto")
        return InitFormat::Auto;
    if (name == "systemd")
        return InitFormat::Systemd;
    if (name == "cloudinit")
        return InitFormat::CloudInit;
    if (name == "orlinit")
        return InitFormat::OrlInit;
    return InitFormat::None;
}

QByteArray Customization::initFormatName(InitFormat format)
{
    // None maps to an empty name, which initFormatFromName maps back to None.
    switch (format) {
    case InitFormat::Auto:
        return "auto";
    case InitFormat::Systemd:
        return "systemd";
    case InitFormat::CloudInit:
        return "cloudinit";
    case InitFormat::OrlInit:
        return "orlinit";
    case InitFormat::None:
        break;
    }
    return QByteArray();
}

bool Customization::writesToImage() const
{
    // config.txt and cmdline.txt count under every format, None included.
    if (!config.isEmpty() || !cmdline.isEmpty()) {
        qDebug() << "Customizing: config.txt/cmdline.txt content is set";
        return true;
    }
    const bool isAuto = initFormat == InitFormat::Auto;
    // firstrun.sh counts only under Auto or Systemd; under CloudInit it is ignored.
    if ((isAuto || initFormat == InitFormat::Systemd) && !firstrun.isEmpty()) {
        qDebug() << "Customizing: firstrun.sh is set";
        return true;
    }
    if ((isAuto || initFormat == InitFormat::CloudInit) &&
        (!cloudinit.isEmpty() || !cloudinitNetwork.isEmpty())) {
        qDebug() << "Customizing: cloud-init content is set";
        return true;
    }
    // Auto never selects orlinit: config.ini counts only when OrlInit is chosen.
    return initFormat == InitFormat::OrlInit && _orlinitSetsSomething();
}

// "firstboot=1" and switches set to 0 are what the service assumes anyway.
bool Customization::_orlinitSetsSomething() const
{
    // The whole trimmed line must be one identifier set to 0: "ssh=0" and "firstboot=0" are
    // skipped, while "ssh=1", "ssh = 0" and "hostname=pi" count.
    static const QRegularExpression featureOff(QStringLiteral("^[A-Za-z0-9_]+=0$"));
    for (const QByteArray &raw : orlinit.split('\n')) {
        const QString line = QString::fromUtf8(raw.trimmed());
        if (line.isEmpty() || line == QLatin1String("firstboot=1") ||
            featureOff.match(line).hasMatch())
            continue;
        qDebug() << "Customizing: orlinit carries" << line;
        return true;
    }
    return false;
}
