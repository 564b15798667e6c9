#include "unintegrated.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include <sys/stat.h>

namespace {

// One line per file: size, modification time in nanoseconds, percent-encoded path (a
// file name may hold any byte but "/" and NUL, a line break among them).
struct Mark {
    QByteArray path;
    qint64 size = -1;
    qint64 mtimeNs = -1;

    QByteArray line() const {
        return QByteArray::number(size) + '\t' + QByteArray::number(mtimeNs) + '\t' + path.toPercentEncoding("/") +
               '\n';
    }
};

// The file as it is now; size -1 when it is not there.
Mark markOf(const QByteArray& path) {
    Mark mark{path};
    struct stat status {};
    if (::stat(path.constData(), &status) == 0 && S_ISREG(status.st_mode)) {
        mark.size = status.st_size;
        mark.mtimeNs = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    }
    return mark;
}

QByteArray absolute(const QString& path) {
    return QFile::encodeName(QFileInfo(path).absoluteFilePath());
}

QList<Mark> readMarks() {
    QList<Mark> marks;
    QFile file(unintegratedListPath());
    if (!file.open(QIODevice::ReadOnly))
        return marks;
    // Written by the programs alone, small; a bound keeps a damaged one harmless.
    const auto lines = file.read(4 << 20).split('\n');
    for (const auto& line : lines) {
        const auto fields = line.split('\t');
        if (fields.size() != 3)
            continue;
        bool sizeOk = false, timeOk = false;
        Mark mark{QByteArray::fromPercentEncoding(fields[2]), fields[0].toLongLong(&sizeOk),
                  fields[1].toLongLong(&timeOk)};
        if (sizeOk && timeOk && !mark.path.isEmpty())
            marks.append(mark);
    }
    return marks;
}

bool holds(const Mark& mark) {
    const Mark now = markOf(mark.path);
    return now.size >= 0 && now.size == mark.size && now.mtimeNs == mark.mtimeNs;
}

// Keeps the marks that still hold, except for path, and adds "add" when given.
void rewrite(const QByteArray& path, const Mark* add) {
    QByteArray contents;
    for (const auto& mark : readMarks()) {
        if (mark.path != path && holds(mark))
            contents += mark.line();
    }
    if (add)
        contents += add->line();
    QDir().mkpath(QFileInfo(unintegratedListPath()).absolutePath());
    // Replaced, never rewritten in place: the daemon may read it at any moment.
    QSaveFile file(unintegratedListPath());
    if (file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size())
        file.commit();
}

} // namespace

QString unintegratedListPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/skiffmate/unintegrated");
}

void rememberUnintegrated(const QString& pathToAppImage) {
    const auto path = absolute(pathToAppImage);
    const Mark mark = markOf(path);
    rewrite(path, mark.size >= 0 ? &mark : nullptr);
}

void forgetUnintegrated(const QString& pathToAppImage) {
    if (!QFileInfo::exists(unintegratedListPath()))
        return;
    rewrite(absolute(pathToAppImage), nullptr);
}

bool isUnintegratedByUser(const QString& pathToAppImage) {
    const auto path = absolute(pathToAppImage);
    for (const auto& mark : readMarks()) {
        if (mark.path == path)
            return holds(mark);
    }
    return false;
}
