// The boot-partition customization over an image of arbitrary bytes: partition lookup, config.txt
// merge, detection of the first-boot method, the method's files, uEnv.txt and cmdline.txt, all
// through the write job's own code. The first byte picks the init format and the target.

#include "downloadthread.h"
#include "fuzzinput.h"

namespace
{
constexpr quint64 ImageSize = 64ull * 1024 * 1024;
const QByteArray InitFormats[] = {"auto", "systemd", "cloudinit", "orlinit"};

class Customizer : public DownloadThread
{
public:
    Customizer() : DownloadThread(QByteArray()) { _ejectAfterWrite = false; }

    void customize(int fd, quint8 choice)
    {
        if (!_targetFile.open(fd, QIODevice::ReadWrite))
            return;
        setImageCustomization("dtoverlay=vc4-kms-v3d\n#gpu_mem=64\ngpu_mem=64", " quiet",
                              "#!/bin/sh\necho first boot\n", "hostname: board\n", "version: 2\n",
                              "HOSTNAME=board\n", InitFormats[choice & 3],
                              choice & 4 ? "uniflash" : "sdcard");
        _customizeImage();
        _targetFile.close();
    }
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    q5fuzz::initialize(argc, argv);
    // Holds the download library's global set-up, which every job otherwise repeats.
    static Customizer keeper;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    q5fuzz::MemoryFile image(data, size, ImageSize);
    Customizer customizer;
    customizer.customize(image.fd(), data[0]);
    return 0;
}
