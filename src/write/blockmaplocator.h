#pragma once

#include "blockmap.h"
#include "joberror.h"

#include <QCoreApplication>
#include <atomic>
#include <optional>

class ImageSource;
struct JobOptions;

// Finds an image's block map: the file the user named, else a ".bmap" with the image's name
// (with or without its compression suffix) beside a local image or at the image's URL. A map
// that is not there is no error; one the user named that cannot be read, or any map that does
// not parse, is.
class BlockMapLocator
{
    Q_DECLARE_TR_FUNCTIONS(BlockMapLocator)
public:
    static constexpr long FETCH_TIMEOUT_SECONDS = 30;

    static JobError locate(const ImageSource &source, const JobOptions &options,
                           const std::atomic<bool> &cancelled, std::optional<BlockMap> *map);

private:
    static QStringList _candidateNames(const QString &image);
    static JobError _parse(const QByteArray &xml, const QString &name,
                           std::optional<BlockMap> *map);
    // The body at `url`, empty when there is none (not found, too large, the network failed).
    static QByteArray _fetch(const QByteArray &url, const JobOptions &options,
                             const std::atomic<bool> &cancelled);
};
