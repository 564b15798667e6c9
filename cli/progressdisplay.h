#pragma once

// Progress bars for running updates on a terminal: one line per running job, redrawn in
// place; lines about finished jobs are printed above them and stay.

#include <QString>

#include <memory>
#include <vector>

struct UpdateJob;

class ProgressDisplay {
public:
    // Redraws the bars of the running jobs.
    void draw(const std::vector<std::unique_ptr<UpdateJob>>& jobs);
    // Prints a line above the bars.
    void printAbove(const QString& line, bool toStderr = false);
    // Removes the bars.
    void finish();

private:
    void clearBars();

    int _drawnLines = 0;
};

// "[=====>    ]  45%  12.3 MB/27.1 MB  2.1 MB/s  0:07 left  60% reused" for one job, fitted
// into width columns.
QString progressLine(const UpdateJob& job, int width);
