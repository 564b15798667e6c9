// Bringing an AppImage to its integrated path, and the queries around its registration.

#include "workflow.h"

#include "atomicfile.h"
#include "common/appimagetype.h"
#include "configuration.h"
#include "desktopentry.h"
#include "imagecompleteness.h"
#include "integrationchecks_p.h"
#include "integrationfiles_p.h"
#include "libappimage_p.h"
#include "messagepresenter_p.h"
#include "mounts.h"
#include "notifications.h"
#include "outsidefiles.h"
#include "registrationprobe_p.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <functional>
#include <memory>
#include <optional>

#include "common/desktopregistration.h"
#include "common/regularfile.h"

namespace {

// The same file reached through different paths (a symbolic link on the way): it already
// lies at its target, and "overwriting" it would delete the AppImage itself.
bool isSameFile(const QString& a, const QString& b) {
    const auto canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

} // namespace

IntegrationState integrateAppImage(const QString& pathToAppImage, const QString& pathToIntegratedAppImage) {
    // What would make the desktop entry fail is found before the AppImage leaves its place.
    // One after the other: the entry of a cut-off AppImage is not read.
    const std::function<std::optional<QString>()> checks[] = {
        [&] { return fileNameProblem(pathToAppImage); },
        [&] { return fileNameProblem(pathToIntegratedAppImage); },
        [&] { return incompleteAppImageProblem(pathToAppImage); },
        [&] { return embeddedDesktopEntryProblem(pathToAppImage); },
    };
    for (const auto& check : checks) {
        if (const auto problem = check()) {
            displayError(*problem);
            return INTEGRATION_FAILED;
        }
    }

    const QFileInfo source(pathToAppImage);
    const QFileInfo target(pathToIntegratedAppImage);

    QDir().mkdir(target.absolutePath());

    const auto inPlace =
        source.absoluteFilePath() == target.absoluteFilePath() || isSameFile(pathToAppImage, pathToIntegratedAppImage);

    enum { STAYED, MOVED, COPIED } placement = STAYED;
    if (!inPlace) {
        if (QFile::exists(pathToIntegratedAppImage)) {
            const auto answer =
                askQuestion(MessageIcon::Warning, QObject::tr("Warning"),
                            QObject::tr("AppImage with same filename has already been integrated.") + "\n\n" +
                                QObject::tr("Do you wish to overwrite the existing AppImage?") + "\n" +
                                QObject::tr("Choosing No will run the AppImage once, and leave the system in "
                                            "its current state."),
                            MessageButton::Yes | MessageButton::No, MessageButton::No);
            if (answer != MessageButton::Yes)
                return INTEGRATION_ABORTED;

            QFile::remove(pathToIntegratedAppImage);
        }

        // Across file systems the move copies through a temporary file beside the target, so
        // an interruption never leaves a cut-off AppImage under the integrated name.
        if (moveFileAtomically(pathToAppImage, pathToIntegratedAppImage)) {
            placement = MOVED;
        } else {
            const auto answer = askQuestion(MessageIcon::Critical, QObject::tr("Error"),
                                            QObject::tr("Failed to move AppImage to target location.\n"
                                                        "Try to copy AppImage instead?"),
                                            MessageButton::Ok | MessageButton::Cancel, MessageButton::Ok);
            if (answer != MessageButton::Ok)
                return INTEGRATION_FAILED;

            if (!copyFileAtomically(pathToAppImage, pathToIntegratedAppImage)) {
                displayError("Failed to copy AppImage to target location");
                return INTEGRATION_FAILED;
            }
            placement = COPIED;
        }
    }

    if (installDesktopFileAndIcons(pathToIntegratedAppImage, true))
        return INTEGRATION_SUCCESSFUL;

    // The file goes back where the user put it, and what the registration wrote goes too.
    removeIntegrationFiles(integrationIdOf(pathToIntegratedAppImage));
    if (placement == MOVED && moveFileAtomically(pathToIntegratedAppImage, pathToAppImage))
        displayWarning(
            QObject::tr("The AppImage was not integrated and has been moved back to %1.").arg(pathToAppImage));
    else if (placement == COPIED)
        QFile::remove(pathToIntegratedAppImage);
    return INTEGRATION_FAILED;
}

bool hasAlreadyBeenIntegrated(const QString& pathToAppImage) {
    // Only an entry that may exist needs looking for, with libappimage's rule but without
    // loading it.
    const auto path = pathToAppImage.toUtf8();
    return registrationMayExist(path) && skiffmate::isRegisteredInSystem(path.toStdString());
}

bool isInDirectory(const QString& pathToAppImage, const QDir& directory) {
    return directory == QFileInfo(pathToAppImage).absoluteDir();
}

bool liesInDestinationOrWatchedDirectory(const QString& pathToAppImage) {
    if (isInDirectory(pathToAppImage, integratedAppImagesDestination()))
        return true;
    const std::unique_ptr<QSettings> config(getConfig());
    for (const auto& directory : daemonDirectoriesToWatch(config.get())) {
        if (isInDirectory(pathToAppImage, directory))
            return true;
    }
    return false;
}

bool isAppImage(const QString& path) {
    // Opened without blocking: a FIFO in the file's place is no AppImage.
    const auto pathUtf8 = path.toUtf8();
    const auto file = skiffmate::openRegularFile(pathUtf8.constData());
    if (!file.valid())
        return false;
    return skiffmate::isAppImageFile(file.get(), pathUtf8.constData());
}

bool unregisterAppImage(const QString& pathToAppImage) {
    const auto unregistered = libappimage::unregisterInSystem(pathToAppImage.toUtf8().constData(), false) == 0;
    // libappimage leaves icons behind when an AppImage brought more than one.
    removeIntegrationFiles(integrationIdOf(pathToAppImage));
    return unregistered;
}
