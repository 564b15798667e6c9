#include "mounttablewatcher.h"

#include "common/fileio.h"

#include <fcntl.h>
#include <unistd.h>

MountTableWatcher::MountTableWatcher(QObject* parent)
    : QObject(parent), _fd(::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC)) {
    if (!_fd.valid())
        return;
    // The condition is armed by reading the table once.
    acknowledge();
    _notifier = std::make_unique<QSocketNotifier>(_fd.get(), QSocketNotifier::Exception);
    connect(_notifier.get(), &QSocketNotifier::activated, this, [this] {
        acknowledge();
        Q_EMIT changed();
    });
}

void MountTableWatcher::acknowledge() {
    // The kernel clears the condition once the file has been read from its start to the end.
    char buffer[16 * 1024];
    ::lseek(_fd.get(), 0, SEEK_SET);
    ssize_t n;
    while ((n = skiffmate::readRetrying(_fd.get(), buffer, sizeof buffer)) > 0) {
    }
}
