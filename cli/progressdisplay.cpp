/*
 * Keeps a block of lines, one per running job, at the bottom of the terminal. draw() erases the
 * block it drew last, whose height is kept in _drawnLines, and writes a new one; printAbove()
 * erases it to print a lasting line, and the next draw() brings it back. The count holds only
 * while each line fills a single terminal row, so lines are built to the width.
 */
#include "progressdisplay.h"

#include "terminal.h"
#include "updaterunner.h"

#include <QFileInfo>
#include <QObject>

#include <iostream>

namespace {

// width includes the brackets. For 50 of 100 at width 12, inner is 10 and filled 5, giving
// "[=====>    ]"; a full bar has no arrowhead, and an unknown total draws an empty one.
QString bar(quint64 done, quint64 total, int width) {
    if (width < 3)
        return {};
    const int inner = width - 2;
    const int filled = total > 0 ? int(done * quint64(inner) / total) : 0;
    QString text = "[" + QString(filled, '=');
    if (filled < inner)
        text += ">" + QString(inner - filled - 1, ' ');
    return text + "]";
}

} // namespace

QString progressLine(const UpdateJob& job, int width) {
    // Held until the line is built, so its figures belong together. The caller must not hold this
    // mutex, which is not recursive.
    const std::lock_guard<std::mutex> lock(job.mutex);
    QString name = QFileInfo(job.path).fileName();
    if (!job.downloading) {
        const QString state = job.started ? QObject::tr("checking...") : QObject::tr("waiting");
        return (name + "  " + state).left(width);
    }
    const auto& p = job.progress;
    const int percent = p.bytesTotal > 0 ? int(p.bytesDone * 100 / p.bytesTotal) : 0;
    const qint64 elapsedMs = job.downloadTimer.elapsed();
    // Bytes per second from milliseconds: 3000000 bytes in 1500 ms give 2000000.
    const quint64 speed = elapsedMs > 0 ? p.bytesDownloaded * 1000 / quint64(elapsedMs) : 0;
    QString details = QString("%1%  %2/%3").arg(percent, 3).arg(formatBytes(p.bytesDone), formatBytes(p.bytesTotal));
    details += "  " + QObject::tr("%1/s").arg(formatBytes(speed));
    if (speed > 0 && p.bytesDone < p.bytesTotal)
        details += "  " + QObject::tr("%1 left").arg(formatDuration(qint64((p.bytesTotal - p.bytesDone) / speed)));
    if (p.bytesTotal > 0)
        details += "  " + QObject::tr("%1% reused").arg(p.bytesReused * 100 / p.bytesTotal);
    // The name gets what the details leave, at most a third of the line.
    const int nameWidth = qMax(8, qMin(name.size(), width / 3));
    // At width 99 the name gets at most 33 columns, so one of 40 characters keeps 32 and the
    // ellipsis.
    if (name.size() > nameWidth)
        name = name.left(nameWidth - 1) + QString::fromUtf8("…");
    // The 4 stands for the two gaps of two spaces.
    const int barWidth = width - nameWidth - details.size() - 4;
    return name.leftJustified(nameWidth) + "  " +
           (barWidth >= 10 ? bar(p.bytesDone, p.bytesTotal, qMin(barWidth, 40)) + "  " : QString()) + details;
}

void ProgressDisplay::clearBars() {
    // Moves up to the block's first line and erases from there down. With nothing drawn it must be
    // skipped, since terminals take a move of 0 as 1.
    if (_drawnLines > 0)
        standardOutput() << "\033[" << _drawnLines << "A\r\033[J";
    _drawnLines = 0;
}

void ProgressDisplay::draw(const std::vector<std::unique_ptr<UpdateJob>>& jobs) {
    // One column stays free so that a full line does not wrap.
    const int width = terminalColumns() - 1;
    QStringList lines;
    for (const auto& job : jobs) {
        bool running;
        {
            const std::lock_guard<std::mutex> lock(job->mutex);
            running = job->started && !job->finished;
        }
        if (running)
            lines << progressLine(*job, width);
    }
    clearBars();
    for (const auto& line : lines)
        standardOutput() << line.toLocal8Bit().constData() << "\n";
    standardOutput() << std::flush;
    _drawnLines = lines.size();
}

void ProgressDisplay::printAbove(const QString& line, bool toStderr) {
    clearBars();
    standardOutput() << std::flush;
    if (toStderr)
        printError(line);
    else
        printLine(line);
}

void ProgressDisplay::finish() {
    clearBars();
    standardOutput() << std::flush;
}
