#pragma once

// The binfmt_misc handlers the kernel has registered (Documentation/admin-guide/binfmt-misc.rst).

#include <QList>
#include <QString>

struct BinfmtHandler {
    QString name;
    bool enabled = false;
    QString interpreter;
    QString flags;
    int offset = 0;
    QString magic; // hexadecimal, as the kernel prints it
    QString mask;
    // Whether the magic matches AppImages: "AI" and a type byte at file offset 8.
    bool handlesAppImages() const;
};

// The handlers below directory (normally /proc/sys/fs/binfmt_misc); empty when it cannot
// be read. available tells whether binfmt_misc is mounted there at all.
QList<BinfmtHandler> binfmtHandlers(const QString& directory, bool* available = nullptr);
