#pragma once

#include "customization.h"
#include "destination.h"
#include "imagesource.h"
#include "joboptions.h"

#include <QList>

// Everything a job needs, built once where the user chose it and handed down whole.
struct JobRequest {
    ImageSource source;
    Destination destination;
    JobOptions options;
    Customization customization;
    // More drives that get the same image from the same read and decode, each written, verified
    // and ended on its own; the destination above is the first drive.
    QList<Destination> furtherDrives;

    // The destination and the further drives, in order.
    QList<Destination> drives() const { return QList<Destination>{destination} + furtherDrives; }
};
