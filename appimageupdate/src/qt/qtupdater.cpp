#include "appimage/update.h"
#include "appimage/update/qt-ui.h"
#include "appimage/update/versionname.h"
#include "appimage/update/updateworker.h"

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

    // The check and the update go through the library's one Updater, which keeps the result
    // of the check and reuses it when it found an update.
    Updater updater;

    // GUI thread only. The one thread that runs the check or the update.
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
    // Status messages and results are emitted on the worker thread and delivered queued.
    qRegisterMetaType<std::string>("std::string");
    registerOutcomeTypes();
    d->updater.setStatusCallback([this](const std::string& message) { emit newStatusMessage(message); });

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
    // The worker's check or download stops and ends before this object goes, so it never
    // touches it afterwards; a worker not yet inside the Updater finds it cancelled.
    d->updater.cancel();
    if (d->worker)
        d->worker->wait();
}

void QtUpdater::endWorker() {
    if (!d->worker)
        return;
    d->worker->wait();
    d->worker->deleteLater();
    d->worker = nullptr;
}

void QtUpdater::enableRunUpdatedAppImageButton(bool enabled) {
    d->runButtonEnabled = enabled;
}

void QtUpdater::setApplicationName(const QString& name) {
    d->applicationName = name;
    d->titleLabel->setText(tr("Update for %1").arg(name));
}

std::optional<Updater::CheckResult> QtUpdater::lastCheck() const {
    return d->updater.lastCheck();
}

void QtUpdater::startCheck() {
    if (d->worker)
        return;
    // The one worker runs the check; an update waits for its result.
    d->updateButton->setEnabled(false);
    d->worker = new UpdateWorker(d->updater, UpdateWorker::Task::Check, this);
    connect(d->worker, &UpdateWorker::statusMessage, this, &QtUpdater::newStatusMessage, Qt::DirectConnection);
    // Queued to this thread, and connected first, so that the worker is joined and the result
    // shown here before any receiver of checkFinished on this thread sees it.
    connect(d->worker, &UpdateWorker::checked, this, [this](const Updater::CheckResult& result) {
        endWorker();
        showCheckResult(result);
    });
    connect(d->worker, &UpdateWorker::checked, this, &QtUpdater::checkFinished, Qt::DirectConnection);
    d->worker->start();
}

void QtUpdater::showCheckResult(const Updater::CheckResult& check) {
    if (d->pages->currentIndex() != 0)
        return;
    const QFileInfo current(d->pathToAppImage);
    const QString currentVersion =
        check.currentVersion.empty()
            ? tr("%1, modified %2")
                  .arg(current.fileName(), QLocale().toString(current.lastModified(), QLocale::ShortFormat))
            : QString::fromStdString(check.currentVersion);
    QString versions = tr("Current version: %1").arg(currentVersion);
    if (check.status == Updater::CheckStatus::UpdateAvailable || check.status == Updater::CheckStatus::UpToDate) {
        const QString newFile = QString::fromStdString(check.newFileName);
        // "MTime" is an RFC 2822 date; shown in the user's short format when it parses.
        const QString mtime = QString::fromStdString(check.newFileDate);
        const QDateTime published = QDateTime::fromString(mtime, Qt::RFC2822Date);
        // The release's name, else the version in the file's name, else the file and its date.
        QString newVersion = QString::fromStdString(check.newVersion.empty() ? versionInFileName(check.newFileName)
                                                                              : releaseVersion(check.newVersion));
        if (newVersion.isEmpty())
            newVersion = tr("%1, published %2")
                             .arg(newFile, published.isValid()
                                               ? QLocale().toString(published.toLocalTime(), QLocale::ShortFormat)
                                               : mtime);
        versions += QLatin1Char('\n') + tr("New version: %1").arg(newVersion);
        // The key an update has to keep, so that users see what they trusted.
        versions += QLatin1Char('\n') + tr("Signature: %1").arg(signaturePhrase(check.signature));
    }
    d->versionLabel->setText(versions);
    switch (check.status) {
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
            d->statusLabel->setText(tr("The update check failed: %1").arg(QString::fromStdString(check.message)));
            // Updating checks again.
            d->updateButton->setEnabled(true);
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

    d->worker = new UpdateWorker(d->updater, UpdateWorker::Task::Update, this);
    connect(d->worker, &UpdateWorker::progress, this, &QtUpdater::showProgress);
    connect(d->worker, &UpdateWorker::updated, this, &QtUpdater::updateFinished);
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

bool QtUpdater::askToAllowKeyChange(QWidget* parent, const QString& applicationName,
                                    const QString& installedFingerprint, const QString& offeredFingerprint) {
    QMessageBox box(QMessageBox::Warning, tr("Update AppImage"),
                    tr("The new version of %1 is signed by another key than the version you have.\n\n"
                       "Your version is signed by:\n%2\n\nThe new version is signed by:\n%3\n\n"
                       "Only update if you know that its publisher has changed keys. Update anyway?")
                        .arg(applicationName, installedFingerprint, offeredFingerprint),
                    QMessageBox::Yes | QMessageBox::No, parent);
    // Names and fingerprints are text, never markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void QtUpdater::updateFinished(const Updater::UpdateResult& result) {
    endWorker();

    // A deliberate key change is the user's call; anything else than Yes keeps the file.
    if (result.status != Updater::UpdateStatus::Updated && result.keyChangeRefused) {
        const auto check = d->updater.lastCheck();
        const QString installedFingerprint =
            check ? QString::fromStdString(check->signature.fingerprint) : QString();
        if (askToAllowKeyChange(this, d->applicationName, installedFingerprint,
                                QString::fromStdString(result.newSignature.fingerprint))) {
            d->updater.setAllowKeyChange(true);
            startUpdate();
            return;
        }
    }

    if (result.status == Updater::UpdateStatus::Cancelled) {
        QDialog::done(Closed);
        return;
    }
    const QString newFilePath = QString::fromStdString(result.newFilePath);
    const QString backupPath = QString::fromStdString(result.oldFilePath);
    d->succeeded = result.status == Updater::UpdateStatus::Updated;
    d->result = d->succeeded                                         ? Updated
                : result.status == Updater::UpdateStatus::UpToDate ? AlreadyUpToDate
                                                                   : UpdateFailed;
    d->newFilePath = newFilePath;
    if (d->succeeded)
        emit updateInstalled(newFilePath, backupPath);
    switch (result.status) {
        case Updater::UpdateStatus::Updated: {
            QString text = tr("The new version was saved as:\n%1").arg(newFilePath);
            if (!result.newVersion.empty())
                text += QStringLiteral("\n\n") +
                        tr("The AppImage is now at version %1.").arg(QString::fromStdString(result.newVersion));
            if (!backupPath.isEmpty())
                text += QStringLiteral("\n\n") + tr("The previous version was kept as:\n%1").arg(backupPath);
            d->resultTitleLabel->setText(tr("Update successful"));
            d->resultMessageLabel->setText(text);
            break;
        }
        case Updater::UpdateStatus::UpToDate:
            d->resultTitleLabel->setText(tr("No update available"));
            d->resultMessageLabel->setText(tr("The AppImage is already up to date."));
            break;
        default:
            d->resultTitleLabel->setText(tr("Update failed"));
            d->resultMessageLabel->setText(
                tr("The AppImage was not changed.\n\n%1").arg(QString::fromStdString(result.message)));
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
