/*
 * Runs a dialog whose stacked pages follow one AppImage from the check to its outcome. The
 * embedded updater checks on its worker thread; its result either switches to the updater's own
 * page and starts the update, or fills the error page. After an installation the new file is put
 * in place and the done page shows, from where the previous version can be restored. The status
 * text collected from the updater and the path of the file now in place are shared between these
 * steps, and the exit code depends on the page the dialog is closed from.
 */
#include "updatedialog.h"

#include <QAbstractButton>
#include <QColor>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMetaType>
#include <QPixmap>
#include <QPushButton>
#include <QQuickWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QtDebug>

#include <appimage/update/qt-ui.h>

#include "appimageinfo.h"
#include "appimagelabel.h"
#include "caches.h"
#include "releasesources.h"
#include "titlelabel.h"
#include "ui_updatedialog.h"
#include "updateplacement.h"

using appimage::update::Updater;
using appimage::update::qt::QtUpdater;

// The order matters: argument types are registered and signals connected before the check starts,
// as its messages and result would otherwise be lost. The header is built before that too, because
// it sets the application name that the failure text uses.
UpdateDialog::UpdateDialog(const QString& pathToAppImage)
    : QDialog(nullptr), _pathToAppImage(pathToAppImage), _ui(new Ui::UpdateDialog),
      _updater(new QtUpdater(pathToAppImage)) {
    // Status messages and the result are emitted on the updater's worker thread and cross
    // to this thread queued, which needs the argument types known by name.
    qRegisterMetaType<std::string>("std::string");
    appimage::update::registerOutcomeTypes();
    _updater->setExternalUpdateInformation(externalUpdateInformationFor(pathToAppImage));

    _ui->setupUi(this);
    _ui->stackedWidget->setCurrentIndex(0);

    auto* spinner = _ui->spinnerQuickWidget;
    spinner->setAttribute(Qt::WA_AlwaysStackOnTop);
    spinner->setAttribute(Qt::WA_TranslucentBackground);
    spinner->setClearColor(Qt::transparent);
    spinner->setSource(QUrl::fromLocalFile(":/update_spinner.qml"));

    // Adding the updater to the layout makes it a child of that page, embedded rather than a
    // window of its own.
    _ui->updaterPage->layout()->addWidget(_updater);

    // The dialog always takes the size of the page it shows.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The updater's exit code goes through the override of done, which passes it on unchanged as
    // long as no error page has set a code.
    connect(_updater, &QDialog::finished, this, &QDialog::done);
    buildHeader();
    buildDonePage();
    connect(_updater, &QtUpdater::updateInstalled, this, &UpdateDialog::placeUpdate);

    _updater->enableRunUpdatedAppImageButton(false);

    connect(_updater, &QtUpdater::newStatusMessage, this, &UpdateDialog::collectStatusMessage);
    connect(_updater, &QtUpdater::checkFinished, this, &UpdateDialog::showCheckResult);

    _updater->startCheck();
}

UpdateDialog::~UpdateDialog() {
    // The updater cancels a check still running on its worker and joins it.
    delete _updater;
    delete _ui;
}

QString UpdateDialog::statusMessages() const {
    return QString::fromStdString(_updaterStatusMessages.str());
}

void UpdateDialog::clearStatusMessages() {
    // Both calls are needed: str replaces the text, while clear only resets the stream's error
    // flags. The write position returns to 0, so the next message gets no leading line break.
    _updaterStatusMessages.str({});
    _updaterStatusMessages.clear();
}

// accept, reject and the window's close button end up here with a generic code. Once an error page
// has been chosen its code replaces that one, so pressing Escape after a failed check ends with
// UpdateFailed. The codes kept must not be negative, as a negative value means none.
void UpdateDialog::done(int result) {
    QDialog::done(_errorPageResult >= 0 ? _errorPageResult : result);
}

void UpdateDialog::collectStatusMessage(const std::string& message) {
    // The separator is written before each message but the first: "a" and "b" give two lines with
    // no line break at the end.
    if (_updaterStatusMessages.tellp() > 0) {
        _updaterStatusMessages << '\n';
        _updaterStatusMessages.flush();
    }
    _updaterStatusMessages << message;
}

// A dialog that was never shown counts as hidden too, so it has to be shown before the result is
// delivered, or the result is dropped.
void UpdateDialog::showCheckResult(const Updater::CheckResult& result) {
    // A window the user has closed stays closed, whatever the check found.
    if (isHidden())
        return;

    if (result.status == Updater::CheckStatus::UpdateAvailable) {
        // Drops what the check said, so that the collected text covers the update alone. The error
        // code is left at -1 on this path, which lets the updater's own code through.
        clearStatusMessages();
        _ui->stackedWidget->setCurrentWidget(_ui->updaterPage);
        _updater->update();
        return;
    }

    QString title;
    QString message;
    bool closeAccepts = false;
    // Failure is the starting value; only the up-to-date case replaces it. It is set before the
    // page shows, so every way of closing that page finds it.
    _errorPageResult = QtUpdater::UpdateFailed;

    switch (result.status) {
        case Updater::CheckStatus::UpToDate:
            title = tr("No updates found");
            message = tr("%1 is up to date.").arg(nameWithVersion(_pathToAppImage));
            closeAccepts = true;
            _errorPageResult = QtUpdater::AlreadyUpToDate;
            break;
        case Updater::CheckStatus::NoUpdateInformation:
            title = tr("No update information found");
            message = tr("Could not find update information in AppImage:\n%1\n\n"
                         "The AppImage doesn't support updating. Please ask the authors to "
                         "embed update information to allow for easy updating.")
                          .arg(_pathToAppImage);
            break;
        default: {
            title = tr("Update check failed");
            // The updater's reason, else what it said on the way.
            QString reason = QString::fromStdString(result.message);
            // The collected messages stand in when the result carries no text of its own.
            if (reason.isEmpty())
                reason = statusMessages();
            // Addresses are long words: let the label break them after each "/".
            reason.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
            // The updater's words are English: laid out left to right also in a
            // right-to-left window, as one embedded run.
            if (layoutDirection() == Qt::RightToLeft)
                reason = QChar(0x202A) + reason + QChar(0x202C);
            // Both values go in with one call, which substitutes in a single pass: a "%2" inside
            // the application name stays as it is.
            message = tr("Could not check for updates of %1:\n%2").arg(_applicationName, reason);
            break;
        }
    }

    _ui->errorTitleLabel->setText(title);
    _ui->errorMessageLabel->setText(message);
    // Either slot leads to done, which puts the error page's code in place of the one from accept
    // or reject.
    if (closeAccepts)
        connect(_ui->errorButtonBox, &QDialogButtonBox::clicked, this, &QDialog::accept);
    else
        connect(_ui->errorButtonBox, &QDialogButtonBox::clicked, this, &QDialog::reject);
    _ui->stackedWidget->setCurrentWidget(_ui->errorPage);

    // Logs the messages as collected, without the break points added to the text on the page;
    // noquote keeps their line breaks from being escaped.
    qCritical().noquote() << statusMessages();
}

// Built once, before any result is known. The same labels and buttons are filled again for an
// installed update, a restored version and a failed restore.
void UpdateDialog::buildDonePage() {
    _donePage = new QWidget(_ui->stackedWidget);
    _donePage->setObjectName(QStringLiteral("donePage"));
    auto* layout = new QVBoxLayout(_donePage);
    _doneTitleLabel = newTitleLabel(_donePage, QStringLiteral("doneTitleLabel"));
    _doneMessageLabel = new QLabel(_donePage);
    _doneMessageLabel->setObjectName(QStringLiteral("doneMessageLabel"));
    _doneMessageLabel->setWordWrap(true);
    // Names and paths come from the AppImage and the file system: text, never markup.
    _doneTitleLabel->setTextFormat(Qt::PlainText);
    _doneMessageLabel->setTextFormat(Qt::PlainText);
    _doneMessageLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    _doneMessageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    _doneMessageLabel->setMinimumWidth(420);
    auto* buttons = new QDialogButtonBox(_donePage);
    buttons->setObjectName(QStringLiteral("doneButtonBox"));
    _rollbackButton = buttons->addButton(tr("Restore previous version"), QDialogButtonBox::ActionRole);
    _rollbackButton->setObjectName(QStringLiteral("rollbackButton"));
    auto* closeButton = buttons->addButton(QDialogButtonBox::Close);
    _doneCloseButton = closeButton;
    layout->addWidget(_doneTitleLabel);
    layout->addWidget(_doneMessageLabel, 1);
    layout->addWidget(buttons);
    _ui->stackedWidget->addWidget(_donePage);
    connect(_rollbackButton, &QPushButton::clicked, this, &UpdateDialog::rollBack);
    // Calls the base class directly, past the override, so the code is always Updated here, also
    // after a rollback.
    connect(closeButton, &QPushButton::clicked, this, [this] { QDialog::done(QtUpdater::Updated); });
}

void UpdateDialog::showDonePage(const QString& title, const QString& message, bool offerRollback) {
    _doneTitleLabel->setText(title);
    _doneMessageLabel->setText(message);
    _rollbackButton->setVisible(offerRollback);
    _ui->stackedWidget->setCurrentWidget(_donePage);
    // Return closes; going back is a choice made with the mouse or Tab.
    _rollbackButton->setAutoDefault(false);
    _doneCloseButton->setDefault(true);
    _doneCloseButton->setFocus();
}

void UpdateDialog::placeUpdate(const QString& newFilePath, const QString& keptOldPath) {
    // The placement may leave the file under another path than the updater reported, so everything
    // below uses the path it returns.
    const PlacedUpdate placed = placeUpdatedAppImage(_pathToAppImage, newFilePath, keptOldPath);
    if (placed.integrated)
        updateDesktopDatabaseAndIconCaches();
    // Kept for rollBack, which starts from this file.
    _updatedPath = placed.appImagePath;
    // Each piece is filled in before the pieces are joined, so a percent sign in a name or path
    // can't be taken for a placeholder of the next one.
    QString message = tr("%1 is installed.").arg(nameWithVersion(placed.appImagePath)) + QStringLiteral("\n\n") +
                      tr("The new version was saved as:\n%1").arg(placed.appImagePath);
    if (!placed.previousPath.isEmpty())
        message += QStringLiteral("\n\n") + tr("The previous version was kept as:\n%1").arg(placed.previousPath);
    // Added to the message without changing the title: the new version is installed even when part
    // of the placement failed.
    if (!placed.failure.isEmpty())
        message += QStringLiteral("\n\n") + placed.failure;
    // Going back is offered only when the update was integrated and an old file was kept; if
    // either is missing, the page has just its close button.
    showDonePage(tr("Update successful"), message, placed.integrated && !placed.previousPath.isEmpty());
}

void UpdateDialog::rollBack() {
    const PlacedUpdate restored = restorePreviousVersion(_updatedPath);
    // Tested before the failure, so the caches are refreshed also when a restore reports both.
    if (restored.integrated)
        updateDesktopDatabaseAndIconCaches();
    if (!restored.failure.isEmpty()) {
        // The stored path stays as it was, and the restore button is hidden, so the attempt can't
        // be repeated from this page.
        showDonePage(tr("The previous version could not be restored"), restored.failure, false);
        return;
    }
    _updatedPath = restored.appImagePath;
    showDonePage(tr("Previous version restored"),
                 tr("%1 is back.").arg(nameWithVersion(restored.appImagePath)) + QStringLiteral("\n\n") +
                     tr("The previous version is back as:\n%1").arg(restored.appImagePath),
                 false);
}

// Reads the label from the given file each time, so after an update or a rollback it names the
// version now at that path.
QString UpdateDialog::nameWithVersion(const QString& pathToAppImage) const {
    const AppImageLabel label = appImageLabel(pathToAppImage);
    return label.version.isEmpty() ? label.name
                                   : tr("%1 %2", "application name and version").arg(label.name, label.version);
}

void UpdateDialog::buildHeader() {
    // Which application this is about, on every page: its icon and the name its menu shows.
    const AppImageLabel label = appImageLabel(_pathToAppImage);
    _applicationName = label.name;
    _updater->setApplicationName(label.name);
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("applicationHeader"));
    auto* layout = new QHBoxLayout(header);
    auto* icon = new QLabel(header);
    icon->setObjectName(QStringLiteral("applicationIconLabel"));
    const QImage image = readAppImageInfo(_pathToAppImage).icon;
    // Without an icon in the AppImage the window's own is used. Scaling keeps the proportions, so
    // an image of 128 by 64 becomes 48 by 24.
    QPixmap pixmap = image.isNull() ? windowIcon().pixmap(48, 48) : QPixmap::fromImage(image);
    icon->setPixmap(pixmap.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto* name = new QLabel(label.name, header);
    name->setObjectName(QStringLiteral("applicationNameLabel"));
    // The name comes from the AppImage and is shown literally, even if it looks like markup.
    name->setTextFormat(Qt::PlainText);
    QFont font = name->font();
    font.setPointSize(14);
    font.setBold(true);
    name->setFont(font);
    layout->addWidget(icon);
    layout->addWidget(name, 1);
    _ui->verticalLayout->insertWidget(0, header);
}
