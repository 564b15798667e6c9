#pragma once

#include <QDialog>
#include <QString>

#include <sstream>
#include <string>

#include <appimage/update.h>

namespace Ui {
class UpdateDialog;
}

namespace appimage {
namespace update {
namespace qt {
class QtUpdater;
}
} // namespace update
} // namespace appimage

// Checks one AppImage for an update while a spinner shows (on the worker of the updater
// library's interface), then hands over to that interface, or explains why no update is
// possible.
class UpdateDialog : public QDialog {
    Q_OBJECT

public:
    explicit UpdateDialog(const QString& pathToAppImage);
    ~UpdateDialog() override;

    // The updater's status messages, one per line, decoded from UTF-8.
    QString statusMessages() const;
    void clearStatusMessages();

    // Every way of closing the error page ends with its code: QtUpdater::AlreadyUpToDate
    // after "No updates found", QtUpdater::UpdateFailed otherwise; the codes of the
    // embedded updater pass unchanged.
    void done(int result) override;

private:
    // The new version is in place: it takes the old one's place among the integrated
    // AppImages, then the "done" page shows.
    void placeUpdate(const QString& newFilePath, const QString& keptOldPath);
    void buildDonePage();
    void buildHeader();
    // "Notepad 1.0", or the name alone when no version is known.
    QString nameWithVersion(const QString& pathToAppImage) const;
    void showDonePage(const QString& title, const QString& message, bool offerRollback);
    void rollBack();
    void collectStatusMessage(const std::string& message);
    void showCheckResult(const appimage::update::Updater::CheckResult& result);

    const QString _pathToAppImage;
    Ui::UpdateDialog* _ui;
    appimage::update::qt::QtUpdater* _updater;
    std::ostringstream _updaterStatusMessages;
    // The code the error page closes with; none while it is not shown.
    int _errorPageResult = -1;
    // Where the updated AppImage is once the update is done.
    QString _updatedPath;
    // The name the menu shows for the AppImage.
    QString _applicationName;
    class QWidget* _donePage = nullptr;
    class QLabel* _doneTitleLabel = nullptr;
    class QLabel* _doneMessageLabel = nullptr;
    class QPushButton* _rollbackButton = nullptr;
    class QPushButton* _doneCloseButton = nullptr;
};
