#pragma once

// Public interface of libappimageupdate-qt: the update dialog, embeddable as a child widget.

#include "appimage/update/qt-outcome.h"

#include <QDialog>
#include <QString>
#include <memory>
#include <optional>
#include <string>

namespace appimage {
namespace update {
namespace qt {

class QtUpdater : public QDialog {
    Q_OBJECT

public:
    // The codes the dialog finishes with (QDialog::finished, done).
    enum Result {
        Closed = QDialog::Rejected,  // closed or cancelled; the AppImage was not changed
        Updated = QDialog::Accepted, // the new version is in place
        AlreadyUpToDate = 2,         // the update found nothing to do
        UpdateFailed = 3,            // the update failed; the AppImage was not changed
    };

    explicit QtUpdater(const QString& pathToAppImage, QWidget* parent = nullptr);
    // Cancels a running check or download and waits for it, so no thread uses the object
    // once it is gone.
    ~QtUpdater() override;

    // Whether the final page offers to start the updated AppImage.
    void enableRunUpdatedAppImageButton(bool enabled);
    // See Updater::setExternalUpdateInformation; call before checking.
    void setExternalUpdateInformation(const std::string& updateInformation);

    // The name the application is known by (its menu's), shown instead of the file name.
    void setApplicationName(const QString& name);

    // Checks on the dialog's one worker thread (Updater::check); checkFinished follows. Does
    // nothing while the worker runs. Destroying the dialog cancels the check and waits for it.
    void startCheck();
    // The result of the last check, as the library keeps it; empty before one has ended.
    std::optional<Updater::CheckResult> lastCheck() const;

    // While a download runs, cancels it and closes once the old file is safe.
    void reject() override;

    // Asks whether a new version of applicationName signed by another key may replace the
    // installed one, showing both fingerprints; No is the default. Every window that
    // updates asks with these words.
    static bool askToAllowKeyChange(QWidget* parent, const QString& applicationName,
                                    const QString& installedFingerprint, const QString& offeredFingerprint);

signals:
    // One line of status text per emission.
    void newStatusMessage(const std::string& message);
    // Emitted on the worker thread once a check has ended, also when it was cancelled; a
    // receiver on the GUI thread gets it queued, after the status messages of the check.
    void checkFinished(const appimage::update::Updater::CheckResult& result);
    // On the GUI thread, once the new version is in place and before the final page shows:
    // where the new version is, and where the old one was kept (empty when it was not).
    // A program that moves them (or shows a final page of its own) does it here.
    void updateInstalled(const QString& newFilePath, const QString& keptOldPath);

private:
    void showCheckResult(const Updater::CheckResult& check);
    void startUpdate();
    void showProgress(qint64 bytesDone, qint64 bytesTotal);
    void updateFinished(const Updater::UpdateResult& result);
    void endWorker();
    void runUpdatedAppImage();

    class Private;
    std::unique_ptr<Private> d;
};

} // namespace qt
} // namespace update
} // namespace appimage
