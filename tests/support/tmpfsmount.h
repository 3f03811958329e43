#pragma once
// A small tmpfs of the test's own, mounted in a temporary directory and unmounted again by the
// destructor: a volume that holds only so much. Needs root.

#include "testenv.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace q5test
{

class TmpfsMount
{
public:
    explicit TmpfsMount(qint64 sizeBytes)
    {
        _mounted = _dir.isValid() &&
                   run(QStringLiteral("mount"),
                       {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                        QStringLiteral("size=%1,mode=0755").arg(sizeBytes),
                        QStringLiteral("q5test"), _dir.path()})
                       .ok();
    }
    ~TmpfsMount()
    {
        if (_mounted)
            run(QStringLiteral("umount"), {_dir.path()});
    }
    TmpfsMount(const TmpfsMount &) = delete;
    TmpfsMount &operator=(const TmpfsMount &) = delete;

    bool isValid() const { return _mounted; }
    QString path() const { return _dir.path(); }

private:
    QTemporaryDir _dir;
    bool _mounted = false;
};

} // namespace q5test
