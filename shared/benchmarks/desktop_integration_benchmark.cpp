// Time of integrating one AppImage end to end (move, registration, rewrite, signal) with many
// other desktop entries installed, and of the steps it is made of, against a baseline run
// with no other entries. Prints a table; asserts nothing.
//
// Usage: desktop_integration_benchmark [--entries N] [--iterations K]
// Needs the fixture environment (FIXTURE_RUNTIME_STATIC64, FIXTURE_MAKE_APPIMAGE, PYTHON3,
// DESKTOP_FIXTURE_SCRIPT) and, for the signal, a session bus.

#include "desktoptestsupport.h"
#include "shared.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QFile>

#include <appimage/appimage.h>
#include <appimage/update.h>
#include <glib.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <vector>

using namespace desktoptest;

namespace {

// The labels double as keys of the timing map, and measure() picks them by index, so the order
// here must match its calls to add(). The indented rows are steps timed separately, so they need
// not add up to the first row.
const char* const STEPS[] = {
    "integrateAppImage (end to end)", "  move (rename)",      "  register (libappimage)", "  collision scan",
    "  action name translations",     "  update information", "  key file load + save",   "  iconChanged signal"};

using Timings = std::map<std::string, double>; // step -> mean milliseconds

// Returns milliseconds with the fraction kept: 2,500,000 ns divided by 1e6 gives 2.5.
double timeIt(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

void installOtherEntries(const QString& applicationsDir, int count) {
    for (int i = 0; i < count; ++i) {
        writeFile(QString("%1/benchmark-app-%2.desktop").arg(applicationsDir).arg(i),
                  QString("[Desktop Entry]\nType=Application\nName=Benchmark Application %1\nExec=/usr/bin/true %%U\n"
                          "Icon=benchmark-%1\nCategories=Utility;\nActions=New;\n\n[Desktop Action New]\n"
                          "Name=New window\nExec=/usr/bin/true --new\n")
                      .arg(i)
                      .toUtf8());
    }
}

// Sets up its own home and work directory on each call, then times the whole integration and the
// single steps in every iteration. AppImages registered in earlier iterations stay in place, so
// even a run with no other entries does not remain at zero.
Timings measure(const QString& fixture, int otherEntries, int iterations) {
    ThrowawayHome home;
    installOtherEntries(home.applicationsDir(), otherEntries);
    QTemporaryDir work;
    QDir(work.path()).mkpath("Downloads");
    QDir(work.path()).mkpath("Applications");

    std::map<std::string, double> total;
    const auto add = [&](const char* step, double ms) { total[step] += ms; };

    for (int i = 0; i < iterations; ++i) {
        // The index keeps each name new: QFile::copy refuses to overwrite, and the target must not
        // exist yet. Source and target share one temporary directory, so the move can be a plain
        // rename.
        const auto source = work.filePath(QString("Downloads/Bench-%1.AppImage").arg(i));
        const auto target = work.filePath(QString("Applications/Bench-%1_0123.AppImage").arg(i));
        QFile::copy(fixture, source);
        // A failed integration is reported on stderr but its time still counts towards the mean.
        add(STEPS[0], timeIt([&] {
                if (integrateAppImage(source, target) != INTEGRATION_SUCCESSFUL)
                    std::fprintf(stderr, "integration %d failed\n", i);
            }));

        // The steps alone, on a further copy of their own.
        const auto stepSource = work.filePath(QString("Downloads/Step-%1.AppImage").arg(i));
        // The first copy has been moved away by the integration above, so the steps need another.
        // They build on each other: the rename provides the file to register, and registering
        // provides the entry used below.
        const auto stepTarget = work.filePath(QString("Applications/Step-%1_0123.AppImage").arg(i));
        QFile::copy(fixture, stepSource);
        const auto path = stepTarget.toUtf8();
        add(STEPS[1], timeIt([&] { QFile::rename(stepSource, stepTarget); }));
        add(STEPS[2], timeIt([&] { appimage_register_in_system(path.constData(), false); }));
        // Looked up outside the timed steps. The returned string is allocated by the library and
        // must stay alive until the key file step is done, hence the free after it.
        char* entry = appimage_registered_desktop_file_path(path.constData(), nullptr, false);
        add(STEPS[3], timeIt([&] { resolveNameCollision("Bench (1.0)", entry); }));
        add(STEPS[4], timeIt([] { loadDesktopActionNameTranslations(); }));
        add(STEPS[5], timeIt([&] { appimage::update::Updater(path.toStdString(), false).updateInformation(); }));
        // Covers the full cycle from parsing to saving. The two flags keep comments and
        // translations, which the save would otherwise drop from the entry.
        add(STEPS[6], timeIt([&] {
                GKeyFile* keyFile = g_key_file_new();
                g_key_file_load_from_file(
                    keyFile, entry, GKeyFileFlags(G_KEY_FILE_KEEP_COMMENTS | G_KEY_FILE_KEEP_TRANSLATIONS), nullptr);
                g_key_file_set_string(keyFile, "Desktop Entry", "X-Benchmark", "1");
                g_key_file_save_to_file(keyFile, entry, nullptr);
                g_key_file_free(keyFile);
            }));
        std::free(entry);
        // Times building the signal and handing it over; send() waits for no receiver.
        add(STEPS[7], timeIt([] {
                auto message = QDBusMessage::createSignal("/KIconLoader", "org.kde.KIconLoader", "iconChanged");
                message.setArguments({QVariant(int(0))});
                QDBusConnection::sessionBus().send(message);
            }));
    }

    Timings mean;
    // Needs at least one iteration, which main ensures. A total of 125 ms over 10 iterations gives
    // 12.5.
    for (const auto& [step, ms] : total)
        mean[step] = ms / iterations;
    return mean;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("_FORCE_HEADLESS", "1");
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"entries", "Other desktop entries installed.", "N", "2000"});
    parser.addOption({"iterations", "Integrations measured per setting.", "K", "10"});
    parser.process(app);
    // Text that is no number becomes 0, which makes the second setting the same as the baseline.
    const auto entries = parser.value("entries").toInt();
    const auto iterations = std::max(1, parser.value("iterations").toInt());

    QTemporaryDir fixtures;
    const auto fixture = fixtures.filePath("Bench.AppImage");
    if (!buildFixture(fixture, {"--name", "Bench", "--update-info", "zsync|http://127.0.0.1/bench.zsync"})) {
        std::fprintf(stderr, "cannot build the fixture AppImage\n");
        return 1;
    }

    // One unmeasured round warms the caches of the file system and the libraries.
    measure(fixture, 0, 1);
    const auto baseline = measure(fixture, 0, iterations);
    const auto loaded = measure(fixture, entries, iterations);

    std::printf("%-34s %14s %16s %8s\n", "step (mean of iterations)", "0 entries [ms]",
                qPrintable(QString("%1 entries [ms]").arg(entries)), "ratio");
    // at() throws for a missing key, so every label in STEPS needs a matching add() in measure().
    for (const auto* step : STEPS) {
        const auto base = baseline.at(step);
        const auto with = loaded.at(step);
        // A baseline of 2 ms against 5 ms prints 2.50; a baseline of zero prints 0.00 instead of
        // dividing by it.
        std::printf("%-34s %14.3f %16.3f %8.2f\n", step, base, with, base > 0 ? with / base : 0.0);
    }
    return 0;
}
