#pragma once

#include <QMetaType>

// Where a job is: readying the source and the destination, writing the image, reading it back,
// or finishing (customization, the held-back first block, eject).
enum class JobPhase { Preparing, Writing, Verifying, Finishing };

Q_DECLARE_METATYPE(JobPhase)
