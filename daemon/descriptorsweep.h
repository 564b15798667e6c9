#pragma once

// libappimage's registration of an AppImage leaves several descriptors of the AppImage
// open for good. A daemon integrates without end, so these would pile up until it could
// open nothing more, and they keep a removable disk busy, which can then not be unmounted.
// The sweep notes the descriptors open before such a call and afterwards closes the new
// ones that lead to the given file.
//
// Only sound while no other thread of the process opens that file meanwhile: the daemon's
// update checks, which read AppImages too, take appImageAccessMutex() for each file.

#include <QMutex>
#include <QSet>
#include <QString>

#include <sys/types.h>

class DescriptorSweep {
public:
    explicit DescriptorSweep(const QString& path);
    // Closes the descriptors opened since construction that refer to the file: the one at
    // the path now or at construction (it may have been replaced or deleted meanwhile).
    int closeNewDescriptors() const;

private:
    QString _path;
    dev_t _device = 0;
    ino_t _inode = 0;
    QSet<int> _before;
};

QMutex& appImageAccessMutex();
