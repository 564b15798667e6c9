// skiffmated: integrates the AppImages in the watched directories as they come and go,
// and tells the user about updates.

#include "daemonapplication.h"
#include "daemonsettings.h"
#include "daemonversion.h"
#include "instancelock.h"
#include "integrationdaemon.h"
#include "log.h"
#include "signalpipe.h"
#include "updatechecks.h"
#include "updatenotifier.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSettings>

#include "common/filedescriptor.h"
#include "shared.h"
#include "translationmanager.h"

#include <csignal>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv) {
    return runProgramMain([&]() {
        // The daemon has no windows: the integration library's messages go to standard
        // error. Programs it starts for the user get the variable's original state back.
        const bool headlessRequested = qEnvironmentVariableIsSet("_FORCE_HEADLESS");
        qputenv("_FORCE_HEADLESS", "1");

        DaemonApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("skiffmated"));
        // Where the daemon's own files are, found while its binary is still in place: an
        // upgrade replaces it under the running daemon.
        getOwnBinaryPath();
        QCoreApplication::applicationDirPath();
        QCoreApplication::setApplicationVersion(QStringLiteral("version ") + SKIFFMATE_PRODUCT_VERSION);
        TranslationManager translationManager(app);

        QCommandLineParser parser;
        parser.setApplicationDescription(
            QObject::tr("Integrates the AppImages in the watched directories into the desktop as they arrive and "
                        "leave, and tells about their updates."));
        parser.addHelpOption();
        parser.addVersionOption();
        const QCommandLineOption verboseOption(QStringLiteral("verbose"), QObject::tr("Log every step."));
        const QCommandLineOption settleOption(
            "settle-time", QObject::tr("Wait until a new file has not changed for this long before integrating it."),
            QObject::tr("milliseconds"), QStringLiteral("2000"));
        parser.addOption(verboseOption);
        parser.addOption(settleOption);
        parser.process(app);

        daemonlog::setVerbose(parser.isSet(verboseOption));
        if (!daemonlog::isVerbose()) {
            // libappimage prints a line on standard output for every file it extracts.
            const skiffmate::FileDescriptor null(::open("/dev/null", O_WRONLY | O_CLOEXEC));
            if (null.valid())
                ::dup2(null.get(), STDOUT_FILENO);
        }
        // libappimage's own warnings in the daemon's form, its details only with --verbose.
        setVerboseDiagnostics(daemonlog::isVerbose());
        setDiagnosticSink([](DiagnosticLevel level, const std::string&, const std::string& message) {
            const auto text = QString::fromStdString(message).trimmed();
            if (level >= DiagnosticLevel::Warning)
                daemonlog::warning(text);
            else
                daemonlog::detail(text);
        });
        // libappimage's libraries would stay mapped for the daemon's whole life after its
        // first integration: a helper process does that part of each burst.
        runLibAppImageInHelperProcess();
        bool ok = false;
        const auto settleMs = parser.value(settleOption).toLongLong(&ok);
        if (!ok || settleMs < 0) {
            daemonlog::warning(QStringLiteral("--settle-time needs a number of milliseconds"));
            return 2;
        }

        const InstanceLock lock;
        switch (lock.state()) {
            case InstanceLock::State::HeldByOther:
                daemonlog::info(QStringLiteral("already running (process %1); this one ends").arg(lock.holderPid()));
                return 0;
            case InstanceLock::State::Failed:
                daemonlog::warning(QStringLiteral("cannot lock %1: %2").arg(lock.path(), lock.error()));
                return 1;
            case InstanceLock::State::Acquired:
                break;
        }

        // Ending in order takes milliseconds; a daemon stuck in a call that does not return
        // is ended after this grace, so that its unit can always stop it.
        SignalPipe signalPipe({SIGTERM, SIGINT}, 3000);
        QObject::connect(&signalPipe, &SignalPipe::received, &app, [](int signal) {
            daemonlog::detail(QStringLiteral("signal %1 received; ending").arg(signal));
            QCoreApplication::quit();
        });

        IntegrationDaemon daemon(settleMs);
        QObject::connect(&daemon, &IntegrationDaemon::disabled, &app, &QCoreApplication::quit);
        if (!daemon.start())
            return 0;
        daemonlog::detail(QStringLiteral("started (process %1)").arg(QCoreApplication::applicationPid()));

        UpdateNotifier notifier(headlessRequested);
        UpdateChecks updateChecks([&daemon] { return daemon.integratedAppImages(); }, &notifier);
        const auto configureChecks = [&updateChecks] {
            const std::unique_ptr<QSettings> config(getConfig());
            updateChecks.configure(readDaemonSettings(*config));
        };
        configureChecks();
        // Checks begin once the AppImages present at start are known.
        QObject::connect(&daemon, &IntegrationDaemon::initialScanFinished, &updateChecks, &UpdateChecks::begin);
        QObject::connect(&daemon, &IntegrationDaemon::configurationChanged, &updateChecks, configureChecks);

        return QCoreApplication::exec();
    });
}
