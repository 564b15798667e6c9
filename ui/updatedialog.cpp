#include "updatedialog.h"

#include <QAbstractButton>
#include <QColor>
#include <QLayout>
#include <QMetaObject>
#include <QMetaType>
#include <QQuickWidget>
#include <QUrl>
#include <QtDebug>

#include <exception>
#include <utility>

#include <appimage/update/qt-ui.h>

#include "releasesources.h"

#include "ui_updatedialog.h"

using appimage::update::qt::QtUpdater;

namespace {

// Result codes of QtUpdater::checkForUpdates; everything else means the check failed.
constexpr int UPDATE_AVAILABLE = 1;
constexpr int NO_UPDATE_AVAILABLE = 0;
constexpr int NO_UPDATE_INFORMATION = -1;
// Reported when the check ends with an exception instead of a result.
constexpr int CHECK_RAISED_EXCEPTION = 2;

} // namespace

UpdateDialog::UpdateDialog(const QString& pathToAppImage)
    : QDialog(nullptr), _pathToAppImage(pathToAppImage), _ui(new Ui::UpdateDialog),
      _updater(new QtUpdater(pathToAppImage)) {
    // Status messages may be emitted on the worker thread and then cross to this thread
    // queued, which needs the argument type known by name.
    qRegisterMetaType<std::string>("std::string");
    _updater->setExternalUpdateInformation(externalUpdateInformationFor(pathToAppImage));

    _ui->setupUi(this);
    _ui->stackedWidget->setCurrentIndex(0);

    auto* spinner = _ui->spinnerQuickWidget;
    spinner->setAttribute(Qt::WA_AlwaysStackOnTop);
    spinner->setAttribute(Qt::WA_TranslucentBackground);
    spinner->setClearColor(Qt::transparent);
    spinner->setSource(QUrl::fromLocalFile(":/update_spinner.qml"));

    _ui->updaterPage->layout()->addWidget(_updater);

    // The dialog always takes the size of the page it shows.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(_updater, &QDialog::finished, this, &QDialog::done);

    _updater->enableRunUpdatedAppImageButton(false);

    connect(_updater, &QtUpdater::newStatusMessage, this, &UpdateDialog::collectStatusMessage);
    // Runs on the emitting thread, so it tells the destructor at once that the check is on.
    connect(
        _updater, &QtUpdater::newStatusMessage, this, [this](const std::string&) { markCheckBegun(); },
        Qt::DirectConnection);
    connect(this, &UpdateDialog::updateCheckFinished, this, &UpdateDialog::showCheckResult);

    asyncCheckForUpdate();
}

UpdateDialog::~UpdateDialog() {
    // The updater's destructor cancels a check still running on the worker and waits for
    // it, but it cannot know of a check the worker is only about to begin: deleted then, the
    // worker would call into a destroyed updater. So wait until the check has begun.
    if (_checkThread && _checkThread->isRunning()) {
        std::unique_lock<std::mutex> lock(_checkMutex);
        _checkBegunChanged.wait(lock, [this] { return _checkBegun; });
    }
    // After that the worker only reports to this object, so it is joined before the object
    // goes away.
    delete _updater;
    if (_checkThread)
        _checkThread->wait();
    delete _ui;
}

QString UpdateDialog::statusMessages() const {
    return QString::fromStdString(_updaterStatusMessages.str());
}

void UpdateDialog::clearStatusMessages() {
    _updaterStatusMessages.str({});
    _updaterStatusMessages.clear();
}

void UpdateDialog::asyncCheckForUpdate() {
    _checkThread = QThread::create([this]() {
        int checkResult = CHECK_RAISED_EXCEPTION;
        std::string failure;
        try {
            checkResult = _updater->checkForUpdates(false);
        } catch (const std::exception& e) {
            failure = std::string("Update check ended with an exception: ") + e.what();
        } catch (...) {
            failure = "Update check ended with an unknown exception";
        }
        markCheckBegun();

        // The collector belongs to the GUI thread; this call is queued ahead of the
        // result, so the text is collected before the result is shown.
        if (!failure.empty()) {
            QMetaObject::invokeMethod(
                this, [this, failure = std::move(failure)]() { collectStatusMessage(failure); }, Qt::QueuedConnection);
        }

        emit updateCheckFinished(checkResult);
    });
    // The thread object has no parent; it goes away on the GUI thread once it has run.
    connect(_checkThread.data(), &QThread::finished, _checkThread.data(), &QObject::deleteLater);
    _checkThread->start();
}

void UpdateDialog::done(int result) {
    QDialog::done(_errorPageResult >= 0 ? _errorPageResult : result);
}

void UpdateDialog::markCheckBegun() {
    std::lock_guard<std::mutex> lock(_checkMutex);
    _checkBegun = true;
    _checkBegunChanged.notify_all();
}

void UpdateDialog::collectStatusMessage(const std::string& message) {
    if (_updaterStatusMessages.tellp() > 0) {
        _updaterStatusMessages << '\n';
        _updaterStatusMessages.flush();
    }
    _updaterStatusMessages << message;
}

void UpdateDialog::showCheckResult(int checkResult) {
    // A window the user has closed stays closed, whatever the check found.
    if (isHidden())
        return;

    if (checkResult == UPDATE_AVAILABLE) {
        clearStatusMessages();
        _ui->stackedWidget->setCurrentWidget(_ui->updaterPage);
        _updater->update();
        return;
    }

    QString title;
    QString message;
    bool closeAccepts = false;
    _errorPageResult = QtUpdater::UpdateFailed;

    switch (checkResult) {
        case NO_UPDATE_AVAILABLE:
            title = tr("No updates found");
            message = tr("Could not find updates for AppImage %1").arg(_pathToAppImage);
            closeAccepts = true;
            _errorPageResult = QtUpdater::AlreadyUpToDate;
            break;
        case NO_UPDATE_INFORMATION:
            title = tr("No update information found");
            message = tr("Could not find update information in AppImage:\n%1\n\n"
                         "The AppImage doesn't support updating. Please ask the authors to "
                         "embed update information to allow for easy updating.")
                          .arg(_pathToAppImage);
            break;
        default:
            title = tr("Update check failed");
            message = tr("Failed to check for updates:\n%1").arg(_pathToAppImage);
            break;
    }

    _ui->errorTitleLabel->setText(title);
    _ui->errorMessageLabel->setText(message);
    if (closeAccepts)
        connect(_ui->errorButtonBox, &QDialogButtonBox::clicked, this, &QDialog::accept);
    else
        connect(_ui->errorButtonBox, &QDialogButtonBox::clicked, this, &QDialog::reject);
    _ui->stackedWidget->setCurrentWidget(_ui->errorPage);

    qCritical().noquote() << statusMessages();
}
