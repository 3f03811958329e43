/*
 * Picks the job class from the destination's kind and, for drives, from the source and any further
 * drives. Each job is created with the given parent, which owns it under Qt's rules.
 */
#include "jobfactory.h"

#include "dfuthread.h"
#include "erasejob.h"
#include "imagewritejob.h"
#include "multifilejob.h"
#include "writeinplacethread.h"

Job *JobFactory::create(const JobRequest &request, QObject *parent)
{
    switch (request.destination.kind()) {
    case Destination::Kind::Drive:
        // Several drives take an image only; the job refuses a zip of files for them.
        if (request.source.multipleFilesInZip && request.furtherDrives.isEmpty())
            return new MultiFileJob(request, parent);
        return new ImageWriteJob(request, parent);
    case Destination::Kind::Erase:
        return new EraseJob(request, parent);
    case Destination::Kind::UsbBoard:
        return new DfuThread(request, parent);
    case Destination::Kind::NetworkBoard:
        return new WriteInPlaceThread(request, parent);
    }
    // Reached only for a kind value outside the enum; the caller then gets nullptr.
    return nullptr;
}
