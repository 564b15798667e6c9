#pragma once

// The daemon's application object: an error thrown while one event is handled (one file that
// cannot be integrated, a library that throws) is logged, and the daemon goes on with the
// next event instead of ending.

#include <QCoreApplication>

class DaemonApplication : public QCoreApplication {
public:
    DaemonApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
