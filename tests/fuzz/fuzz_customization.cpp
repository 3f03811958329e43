// The boot-partition customization over an image of arbitrary bytes: partition lookup, config.txt
// merge, detection of the first-boot method, the method's files, uEnv.txt and cmdline.txt, all
// through the write pipeline's own customizer. The first byte picks the init format and whether
// uEnv.txt is pointed at the eMMC.

#include "bootpartitioncustomizer.h"
#include "fuzzinput.h"

#include <QFile>

namespace
{
constexpr quint64 ImageSize = 64ull * 1024 * 1024;
const Customization::InitFormat InitFormats[] = {
    Customization::InitFormat::Auto, Customization::InitFormat::Systemd,
    Customization::InitFormat::CloudInit, Customization::InitFormat::OrlInit};

void customize(int fd, quint8 choice)
{
    QFile image;
    if (!image.open(fd, QIODevice::ReadWrite))
        return;
    Customization c;
    c.config = "dtoverlay=vc4-kms-v3d\n#gpu_mem=64\ngpu_mem=64";
    c.cmdline = " quiet";
    c.firstrun = "#!/bin/sh\necho first boot\n";
    c.cloudinit = "hostname: board\n";
    c.cloudinitNetwork = "version: 2\n";
    c.orlinit = "HOSTNAME=board\n";
    c.initFormat = InitFormats[choice & 3];
    BootPartitionCustomizer(c,
                            choice & 4 ? BootPartitionCustomizer::UEnv::PointAtEmmc
                                       : BootPartitionCustomizer::UEnv::Keep,
                            [](const QString &) {})
        .apply(image);
    image.close();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    q5fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    q5fuzz::MemoryFile image(data, size, ImageSize);
    customize(image.fd(), data[0]);
    return 0;
}
