#pragma once

#include "customization.h"
#include "destination.h"
#include "imagesource.h"
#include "joboptions.h"

// Everything a job needs, built once where the user chose it and handed down whole.
struct JobRequest {
    ImageSource source;
    Destination destination;
    JobOptions options;
    Customization customization;
};
