// How smoothly the update dialog's spinner runs while a check waits for a slow server,
// against the same spinner with no check running, measured in one run:
//   frames drawn per second, and the longest gap between ticks of a 10 ms GUI timer.
// Usage: update-benchmark [milliseconds per measurement, default 3000]

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <memory>

#include "updatedialog.h"
#include "updatescenario.h"

namespace {

struct Figures {
    double framesPerSecond = 0;
    qint64 longestTimerGapMs = 0;
};

Figures measure(QQuickWindow* quickWindow, int milliseconds) {
    int frames = 0;
    const auto frameConnection =
        QObject::connect(quickWindow, &QQuickWindow::afterRendering, [&frames]() { ++frames; });

    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&]() { longestGap = std::max(longestGap, sinceTick.restart()); });

    QElapsedTimer clock;
    clock.start();
    sinceTick.start();
    ticker.start();
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(frameConnection);
    return {frames * 1000.0 / clock.elapsed(), longestGap};
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int milliseconds = argc > 1 ? QString(argv[1]).toInt() : 3000;

    // Baseline: the spinner alone.
    QQuickWidget spinner;
    spinner.setResizeMode(QQuickWidget::SizeRootObjectToView);
    spinner.setSource(QUrl::fromLocalFile(":/update_spinner.qml"));
    spinner.resize(400, 120);
    spinner.show();
    measure(spinner.quickWindow(), 200); // warm-up
    const auto idle = measure(spinner.quickWindow(), milliseconds);
    spinner.hide();

    // The dialog while its check waits for a server that never sends the description.
    UpdateScenario scenario(UpdateScenario::SERVER_STALLS);
    if (!scenario.error().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(scenario.error()));
        return 1;
    }
    auto dialog = std::make_unique<UpdateDialog>(scenario.appImagePath());
    dialog->show();
    auto* dialogSpinner = dialog->findChild<QQuickWidget*>("spinnerQuickWidget");
    measure(dialogSpinner->quickWindow(), 200);
    const auto checking = measure(dialogSpinner->quickWindow(), milliseconds);
    dialog.reset();

    std::printf("spinner frames/s: idle %.1f, during check %.1f, ratio %.2f\n", idle.framesPerSecond,
                checking.framesPerSecond, checking.framesPerSecond / idle.framesPerSecond);
    std::printf("longest 10 ms timer gap: idle %lld ms, during check %lld ms, ratio %.2f\n",
                static_cast<long long>(idle.longestTimerGapMs), static_cast<long long>(checking.longestTimerGapMs),
                double(checking.longestTimerGapMs) / double(std::max<qint64>(idle.longestTimerGapMs, 1)));
    return 0;
}
