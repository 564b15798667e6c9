/*
 * Reads the entries of a binfmt_misc directory into BinfmtHandler values and tells from an entry's
 * offset, magic and mask whether it matches AppImages. The check works on the stored text alone
 * and opens no file.
 */
#include "binfmtstatus.h"

#include <QDir>
#include <QFile>

bool BinfmtHandler::handlesAppImages() const {
    // The magic's bytes start at offset; "AI" (41 49) must sit at file offset 8 and be
    // looked at (mask bits set).
    const int at = (8 - offset) * 2;
    // Each byte is two hex digits: offset 0 puts the pair at digit 16 and needs 20 digits of
    // magic. An offset of 9 gives -2, past the pair.
    if (at < 0 || magic.size() < at + 4 || magic.mid(at, 4).compare("4149", Qt::CaseInsensitive) != 0)
        return false;
    return mask.isEmpty() || mask.size() < at + 4 || mask.mid(at, 4).compare("ffff", Qt::CaseInsensitive) == 0;
}

QList<BinfmtHandler> binfmtHandlers(const QString& directory, bool* available) {
    QList<BinfmtHandler> handlers;
    const QDir dir(directory);
    // The kernel provides this file while binfmt_misc is mounted.
    if (available != nullptr)
        *available = QFile::exists(dir.filePath("register"));
    for (const auto& name : dir.entryList(QDir::Files, QDir::Name)) {
        if (name == "register" || name == "status")
            continue;
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        BinfmtHandler handler;
        handler.name = name;
        for (const auto& rawLine : file.readAll().split('\n')) {
            const QString line = QString::fromUtf8(rawLine);
            const QString key = line.section(' ', 0, 0);
            // Takes everything after the first space, so an interpreter path containing spaces
            // stays whole.
            const QString value = line.section(' ', 1);
            if (line == "enabled")
                handler.enabled = true;
            else if (key == "interpreter")
                handler.interpreter = value;
            else if (key == "flags:")
                handler.flags = value;
            else if (key == "offset")
                handler.offset = value.toInt();
            else if (key == "magic")
                handler.magic = value;
            else if (key == "mask")
                handler.mask = value;
        }
        handlers << handler;
    }
    return handlers;
}
