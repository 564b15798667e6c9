#pragma once

// The launcher's first look at the file it was given.

#include <QString>

struct AppImageFileCheck {
    bool usable;
    QString message; // why the file cannot be run, translated
};

// The file exists, is a regular file and an AppImage of type 1 or 2. It is opened without
// blocking and examined with fstat before anything reads it, so a FIFO or a device given by
// mistake cannot hang the launcher; the type is read from that same open file.
AppImageFileCheck checkAppImageFile(const QString& path);
