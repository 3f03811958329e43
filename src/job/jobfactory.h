#pragma once

#include "jobrequest.h"

class Job;
class QObject;

// Builds the job a request needs: a drive gets the image (or, for a zip of several files, a
// fresh FAT file system with the files on it), an erase formats the drive, a board on USB is
// flashed over DFU and one on the network through its serial console and netfeeder.
class JobFactory
{
public:
    static Job *create(const JobRequest &request, QObject *parent = nullptr);
};
