#include "appimage/update.h"
#include "appimage/update/qt-ui.h"
#include "appimage/update/versionname.h"
#include "updateworker.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QMetaType>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <condition_variable>
#include <iostream>
#include <mutex>
#include <optional>

namespace appimage {
namespace update {
namespace qt {

class QtUpdater::Private {
public:
    explicit Private(const QString& path) : pathToAppImage(path), updater(path.toStdString()) {}

    const QString pathToAppImage;
    bool runButtonEnabled = false;
    // How the question about a key change names the application.
    QString applicationName = QFileInfo(pathToAppImage).fileName();

    // Checks and the update go through the library's one Updater; it reuses the result of
    // a check that found an update. Checks may run on other threads.
    Updater updater;
    mutable std::atomic<bool> writeToStderr{false};
    mutable std::mutex mutex;
    mutable std::condition_variable checksDone;
    mutable int checksRunning = 0;
    mutable std::optional<Updater::CheckResult> lastCheck;

    // GUI thread only.
    UpdateWorker* worker = nullptr;
    bool succeeded = false;
    int result = QtUpdater::Closed;
    QString newFilePath;
    QElapsedTimer downloadTimer;

    QStackedWidget* pages = nullptr;
    QLabel* titleLabel = nullptr;
    QLabel* versionLabel = nullptr;
    QLabel* statusLabel = nullptr;
    QProgressBar* progressBar = nullptr;
    QLabel* progressLabel = nullptr;
    QPushButton* updateButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QLabel* resultTitleLabel = nullptr;
    QLabel* resultMessageLabel = nullptr;
    QPushButton* closeButton = nullptr;
    QPushButton* runButton = nullptr;
};

namespace {

// File names, versions and what servers answer are shown as text, never read as markup.
QLabel* textLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* wrappingLabel(QWidget* parent) {
    auto* label = textLabel(parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

void QtUpdater::setExternalUpdateInformation(const std::string& updateInformation) {
    d->updater.setExternalUpdateInformation(updateInformation);
}

QtUpdater::QtUpdater(const QString& pathToAppImage, QWidget* parent)
    : QDialog(parent), d(std::make_unique<Private>(pathToAppImage)) {
    // Status messages may be emitted on a checking thread and delivered queued.
    qRegisterMetaType<std::string>("std::string");
    d->updater.setStatusCallback([this](const std::string& message) {
        if (d->writeToStderr)
            std::cerr << message << std::endl;
        emit newStatusMessage(message);
    });

    setObjectName(QStringLiteral("QtUpdater"));
    setWindowTitle(tr("Update AppImage"));
    // Wide enough for paths and status lines to wrap into a few lines, not a column.
    setMinimumWidth(480);
    auto* layout = new QVBoxLayout(this);
    // Grow with the texts that arrive later instead of clipping them.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    d->pages = new QStackedWidget(this);
    layout->addWidget(d->pages);

    auto* mainPage = new QWidget(d->pages);
    auto* mainLayout = new QVBoxLayout(mainPage);
    d->titleLabel = wrappingLabel(mainPage);
    QFont titleFont = d->titleLabel->font();
    titleFont.setPointSize(12);
    titleFont.setBold(true);
    d->titleLabel->setFont(titleFont);
    d->titleLabel->setText(tr("Update for %1").arg(QFileInfo(pathToAppImage).fileName()));
    // One short line per version; not wrapped, so the dialog is as wide as they need.
    d->versionLabel = textLabel(mainPage);
    d->versionLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    d->versionLabel->setText(tr("Current version: %1").arg(QFileInfo(pathToAppImage).fileName()));
    d->statusLabel = wrappingLabel(mainPage);
    d->progressBar = new QProgressBar(mainPage);
    d->progressBar->setRange(0, 1000);
    d->progressBar->setValue(0);
    d->progressBar->setVisible(false);
    d->progressLabel = textLabel(mainPage);
    d->progressLabel->setVisible(false);
    auto* mainButtons = new QDialogButtonBox(mainPage);
    d->updateButton = mainButtons->addButton(tr("Update"), QDialogButtonBox::AcceptRole);
    d->updateButton->setObjectName(QStringLiteral("updateButton"));
    d->cancelButton = mainButtons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    d->cancelButton->setObjectName(QStringLiteral("cancelButton"));
    mainLayout->addWidget(d->titleLabel);
    mainLayout->addWidget(d->versionLabel);
    mainLayout->addWidget(d->statusLabel, 1);
    mainLayout->addWidget(d->progressBar);
    mainLayout->addWidget(d->progressLabel);
    mainLayout->addWidget(mainButtons);
    d->pages->addWidget(mainPage);

    auto* resultPage = new QWidget(d->pages);
    auto* resultLayout = new QVBoxLayout(resultPage);
    d->resultTitleLabel = wrappingLabel(resultPage);
    d->resultTitleLabel->setObjectName(QStringLiteral("resultTitleLabel"));
    d->resultTitleLabel->setFont(titleFont);
    d->resultMessageLabel = wrappingLabel(resultPage);
    d->resultMessageLabel->setObjectName(QStringLiteral("resultMessageLabel"));
    auto* resultButtons = new QDialogButtonBox(resultPage);
    d->runButton = resultButtons->addButton(tr("Run updated AppImage"), QDialogButtonBox::ActionRole);
    d->runButton->setObjectName(QStringLiteral("runButton"));
    d->closeButton = resultButtons->addButton(tr("Close"), QDialogButtonBox::AcceptRole);
    d->closeButton->setObjectName(QStringLiteral("closeButton"));
    resultLayout->addWidget(d->resultTitleLabel);
    resultLayout->addWidget(d->resultMessageLabel, 1);
    resultLayout->addWidget(resultButtons);
    d->pages->addWidget(resultPage);

    d->pages->setCurrentIndex(0);
    d->progressBar->setObjectName(QStringLiteral("progressBar"));
    d->progressLabel->setObjectName(QStringLiteral("progressLabel"));
    d->statusLabel->setObjectName(QStringLiteral("statusLabel"));
    d->versionLabel->setObjectName(QStringLiteral("versionLabel"));
    d->pages->setObjectName(QStringLiteral("pages"));

    connect(d->updateButton, &QPushButton::clicked, this, &QtUpdater::startUpdate);
    connect(d->cancelButton, &QPushButton::clicked, this, &QtUpdater::reject);
    connect(d->closeButton, &QPushButton::clicked, this, [this] { QDialog::done(d->result); });
    connect(d->runButton, &QPushButton::clicked, this, &QtUpdater::runUpdatedAppImage);
    connect(this, &QtUpdater::newStatusMessage, this,
            [this](const std::string& message) { d->statusLabel->setText(QString::fromStdString(message)); });
}

QtUpdater::~QtUpdater() {
    // A check may be running on another thread and a download on ours: stop both and
    // wait, so neither touches this object once it is gone.
    d->updater.cancel();
    if (d->worker) {
        d->worker->cancel();
        d->worker->wait();
    }
    std::unique_lock<std::mutex> lock(d->mutex);
    d->checksDone.wait(lock, [this] { return d->checksRunning == 0; });
}

void QtUpdater::enableRunUpdatedAppImageButton(bool enabled) {
    d->runButtonEnabled = enabled;
}

void QtUpdater::setApplicationName(const QString& name) {
    d->applicationName = name;
    d->titleLabel->setText(tr("Update for %1").arg(name));
}

QString QtUpdater::checkMessage() const {
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->lastCheck ? QString::fromStdString(d->lastCheck->message) : QString();
}

int QtUpdater::checkForUpdates(bool writeToStderr) const {
    // Counts this check as running until it returns or throws, so the destructor waits
    // for it. The notification happens under the lock: once the count reaches zero the
    // destructor may free the condition variable.
    struct RunningCheck {
        Private& d;
        explicit RunningCheck(Private& d) : d(d) {
            std::lock_guard<std::mutex> lock(d.mutex);
            ++d.checksRunning;
        }
        ~RunningCheck() {
            std::lock_guard<std::mutex> lock(d.mutex);
            --d.checksRunning;
            d.checksDone.notify_all();
        }
    } running(*d);

    auto* self = const_cast<QtUpdater*>(this);
    d->writeToStderr = writeToStderr;
    const Updater::CheckResult result = d->updater.check();
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        d->lastCheck = result;
    }
    // The widgets show the result on the GUI thread; the call is dropped if this object
    // is destroyed before it runs.
    QMetaObject::invokeMethod(
        self, [self] { self->showCheckResult(); }, Qt::QueuedConnection);
    switch (result.status) {
        case Updater::CheckStatus::UpdateAvailable:
            return 1;
        case Updater::CheckStatus::UpToDate:
            return 0;
        case Updater::CheckStatus::NoUpdateInformation:
            return -1;
        case Updater::CheckStatus::Cancelled:
            return 3;
        case Updater::CheckStatus::Unsupported:
        case Updater::CheckStatus::Failed:
            break;
    }
    return 2;
}

void QtUpdater::showCheckResult() {
    std::optional<Updater::CheckResult> check;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        check = d->lastCheck;
    }
    if (!check || d->worker || d->pages->currentIndex() != 0)
        return;
    const QFileInfo current(d->pathToAppImage);
    const QString currentVersion =
        check->currentVersion.empty()
            ? tr("%1, modified %2")
                  .arg(current.fileName(), QLocale().toString(current.lastModified(), QLocale::ShortFormat))
            : QString::fromStdString(check->currentVersion);
    QString versions = tr("Current version: %1").arg(currentVersion);
    if (check->status == Updater::CheckStatus::UpdateAvailable || check->status == Updater::CheckStatus::UpToDate) {
        const QString newFile = QString::fromStdString(check->newFileName);
        // "MTime" is an RFC 2822 date; shown in the user's short format when it parses.
        const QString mtime = QString::fromStdString(check->newFileDate);
        const QDateTime published = QDateTime::fromString(mtime, Qt::RFC2822Date);
        // The release's name, else the version in the file's name, else the file and its date.
        QString newVersion = QString::fromStdString(check->newVersion.empty() ? versionInFileName(check->newFileName)
                                                                              : releaseVersion(check->newVersion));
        if (newVersion.isEmpty())
            newVersion = tr("%1, published %2")
                             .arg(newFile, published.isValid()
                                               ? QLocale().toString(published.toLocalTime(), QLocale::ShortFormat)
                                               : mtime);
        versions += QLatin1Char('\n') + tr("New version: %1").arg(newVersion);
        // The key an update has to keep, so that users see what they trusted.
        const Signature& signature = check->signature;
        const QString state = signature.state == Signature::State::Signed
                                  ? tr("signed by %1").arg(QString::fromStdString(signature.fingerprint))
                              : signature.state == Signature::State::Invalid ? tr("signature invalid")
                                                                             : tr("unsigned");
        versions += QLatin1Char('\n') + tr("Signature: %1").arg(state);
    }
    d->versionLabel->setText(versions);
    switch (check->status) {
        case Updater::CheckStatus::UpdateAvailable:
            d->statusLabel->setText(tr("An update is available."));
            d->updateButton->setEnabled(true);
            break;
        case Updater::CheckStatus::UpToDate:
            d->statusLabel->setText(tr("This AppImage is up to date."));
            d->updateButton->setEnabled(false);
            break;
        case Updater::CheckStatus::NoUpdateInformation:
            d->statusLabel->setText(tr("This AppImage carries no update information."));
            d->updateButton->setEnabled(false);
            break;
        case Updater::CheckStatus::Unsupported:
        case Updater::CheckStatus::Failed:
        case Updater::CheckStatus::Cancelled:
            d->statusLabel->setText(tr("The update check failed: %1").arg(QString::fromStdString(check->message)));
            break;
    }
}

void QtUpdater::startUpdate() {
    if (d->worker)
        return;
    d->updateButton->setEnabled(false);
    d->progressBar->setValue(0);
    d->progressBar->setVisible(true);
    d->progressLabel->setText(tr("Starting download..."));
    d->progressLabel->setVisible(true);
    d->downloadTimer.start();

    d->worker = new UpdateWorker(d->updater, this);
    connect(d->worker, &UpdateWorker::progress, this, &QtUpdater::showProgress);
    connect(d->worker, &UpdateWorker::finishedUpdate, this, &QtUpdater::updateFinished);
    d->worker->start();
}

void QtUpdater::showProgress(qint64 bytesDone, qint64 bytesTotal) {
    d->progressBar->setValue(bytesTotal > 0 ? static_cast<int>(bytesDone * 1000 / bytesTotal) : 0);
    const QLocale locale;
    const qint64 elapsedMs = d->downloadTimer.elapsed();
    const qint64 bytesPerSecond = elapsedMs > 0 ? bytesDone * 1000 / elapsedMs : 0;
    d->progressLabel->setText(tr("%1 of %2 (%3/s)")
                                  .arg(locale.formattedDataSize(bytesDone), locale.formattedDataSize(bytesTotal),
                                       locale.formattedDataSize(bytesPerSecond)));
}

bool QtUpdater::askToAllowKeyChange(const QString& offeredFingerprint) {
    QString installedFingerprint;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        if (d->lastCheck)
            installedFingerprint = QString::fromStdString(d->lastCheck->signature.fingerprint);
    }
    QMessageBox box(QMessageBox::Warning, tr("Update AppImage"),
                    tr("The new version of %1 is signed by another key than the version you have.\n\n"
                       "Your version is signed by:\n%2\n\nThe new version is signed by:\n%3\n\n"
                       "Only update if you know that its publisher has changed keys. Update anyway?")
                        .arg(d->applicationName, installedFingerprint, offeredFingerprint),
                    QMessageBox::Yes | QMessageBox::No, this);
    // Names and fingerprints are text, never markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void QtUpdater::updateFinished(int outcome, const QString& message, const QString& newFilePath,
                               const QString& backupPath) {
    d->worker->wait();
    const QString offeredFingerprint = d->worker->offeredFingerprint();
    d->worker->deleteLater();
    d->worker = nullptr;

    // A deliberate key change is the user's call; anything else than Yes keeps the file.
    if (outcome == UpdateWorker::KeyChangeRefused) {
        if (askToAllowKeyChange(offeredFingerprint)) {
            d->updater.setAllowKeyChange(true);
            startUpdate();
            return;
        }
        outcome = UpdateWorker::Failed;
    }

    if (outcome == UpdateWorker::Cancelled) {
        QDialog::done(Closed);
        return;
    }
    d->succeeded = outcome == UpdateWorker::Succeeded;
    d->result = outcome == UpdateWorker::Succeeded  ? Updated
                : outcome == UpdateWorker::UpToDate ? AlreadyUpToDate
                                                    : UpdateFailed;
    d->newFilePath = newFilePath;
    if (outcome == UpdateWorker::Succeeded)
        emit updateInstalled(newFilePath, backupPath);
    switch (outcome) {
        case UpdateWorker::Succeeded: {
            QString text = tr("The new version was saved as:\n%1").arg(newFilePath);
            if (!message.isEmpty())
                text += QStringLiteral("\n\n") + tr("The AppImage is now at version %1.").arg(message);
            if (!backupPath.isEmpty())
                text += QStringLiteral("\n\n") + tr("The previous version was kept as:\n%1").arg(backupPath);
            d->resultTitleLabel->setText(tr("Update successful"));
            d->resultMessageLabel->setText(text);
            break;
        }
        case UpdateWorker::UpToDate:
            d->resultTitleLabel->setText(tr("No update available"));
            d->resultMessageLabel->setText(tr("The AppImage is already up to date."));
            break;
        default:
            d->resultTitleLabel->setText(tr("Update failed"));
            d->resultMessageLabel->setText(tr("The AppImage was not changed.\n\n%1").arg(message));
            break;
    }
    d->runButton->setVisible(d->succeeded && d->runButtonEnabled);
    d->pages->setCurrentIndex(1);
    d->closeButton->setFocus();
}

void QtUpdater::runUpdatedAppImage() {
    if (!d->succeeded)
        return;
    // Started directly from its path with an empty argument list: no shell involved.
    QProcess::startDetached(d->newFilePath, {}, QFileInfo(d->newFilePath).absolutePath());
    QDialog::done(Updated);
}

void QtUpdater::reject() {
    if (d->worker) {
        // The old file stays as it is; the dialog closes once the download has stopped.
        d->worker->cancel();
        d->cancelButton->setEnabled(false);
        d->progressLabel->setText(tr("Cancelling..."));
        return;
    }
    QDialog::done(d->result);
}

} // namespace qt
} // namespace update
} // namespace appimage
