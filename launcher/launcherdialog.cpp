#include "launcherdialog.h"

#include "naming.h"
#include "signaturelabel.h"
#include "ui_launcherdialog.h"

#include <QFileInfo>
#include <QIcon>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int ICON_SIZE = 64;

QPixmap iconPixmap(const AppImageInfo& info) {
    if (!info.icon.isNull())
        return QPixmap::fromImage(
            info.icon.scaled(ICON_SIZE, ICON_SIZE, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return QIcon::fromTheme("application-x-executable", QIcon(":/Skiffmate.svg")).pixmap(ICON_SIZE, ICON_SIZE);
}

} // namespace

LauncherDialog::LauncherDialog(const QString& pathToAppImage, const AppImageInfo& info, QWidget* parent)
    : QDialog(parent), _ui(std::make_unique<Ui::LauncherDialog>()), _pathToAppImage(pathToAppImage) {
    _ui->setupUi(this);

    _ui->iconLabel->setPixmap(iconPixmap(info));
    _ui->nameLabel->setText(info.name);
    _ui->versionLabel->setText(info.version.isEmpty() ? tr("Version unknown") : tr("Version %1").arg(info.version));
    _ui->versionLabel->setVisible(true);
    _ui->pathLabel->setText(QFileInfo(pathToAppImage).absoluteFilePath());
    // Filled in once the window is drawn: checking it reads the whole file.
    _signature = new SignatureLabel(pathToAppImage, this);
    _ui->titleLayout->insertWidget(_ui->titleLayout->indexOf(_ui->versionLabel) + 1, _signature);
    _ui->explanationLabel->setText(
        tr("This AppImage has not been integrated into your system yet. Integrating moves it to the "
           "folder below and adds it to your application menu."));
    // A digest the AppImage does not store is computed from the whole file: once the window is
    // drawn, the place of the digest in the name showing "…" until then.
    if (const auto stored = storedAppImageDigestMd5(pathToAppImage)) {
        showIntegratedPath(*stored);
    } else {
        _ui->destinationLabel->setText(buildPathToIntegratedAppImage(pathToAppImage, QStringLiteral("\u2026")));
        _ui->destinationLabel->installEventFilter(this);
    }
    connect(this, &LauncherDialog::digestComputed, this, &LauncherDialog::showIntegratedPath, Qt::QueuedConnection);

    _ui->integrateButton->setDefault(true);
    _ui->integrateButton->setFocus();
    connect(_ui->integrateButton, &QPushButton::clicked, this, &LauncherDialog::integrate);
    connect(_ui->runOnceButton, &QPushButton::clicked, this, [this]() { done(RUN_ONCE); });
    connect(_ui->cancelButton, &QPushButton::clicked, this, [this]() { done(CANCEL); });
}

LauncherDialog::~LauncherDialog() {
    _digest.stop();
}

bool LauncherDialog::eventFilter(QObject* watched, QEvent* event) {
    // Room for the lines the name will take with its digest, so that nothing moves then.
    if (watched == _ui->destinationLabel && event->type() == QEvent::Resize && _integratedPath.isEmpty()) {
        const auto metrics = _ui->destinationLabel->fontMetrics();
        QChar widest('0');
        for (const QChar digit : QStringLiteral("0123456789abcdef")) {
            if (metrics.horizontalAdvance(digit) > metrics.horizontalAdvance(widest))
                widest = digit;
        }
        const auto longest = buildPathToIntegratedAppImage(_pathToAppImage, QString(32, widest));
        const QRect room(0, 0, _ui->destinationLabel->contentsRect().width(), QWIDGETSIZE_MAX);
        _ui->destinationLabel->setMinimumHeight(
            metrics.boundingRect(room, Qt::AlignLeft | Qt::TextWordWrap, longest).height());
    }
    return QDialog::eventFilter(watched, event);
}

void LauncherDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // Started after the first paint has been handed on, not before it.
    if (_integratedPath.isEmpty() && !_digest.started())
        QTimer::singleShot(0, this, &LauncherDialog::computeDigest);
}

void LauncherDialog::computeDigest() {
    _digest.start([this](const std::atomic<bool>& stopped) {
        const auto digest = getAppImageDigestMd5(_pathToAppImage, &stopped);
        if (!stopped)
            emit digestComputed(digest);
    });
}

void LauncherDialog::showIntegratedPath(const QString& digest) {
    _integratedPath = buildPathToIntegratedAppImage(_pathToAppImage, digest);
    _ui->destinationLabel->setText(_integratedPath);
    _ui->destinationLabel->removeEventFilter(this);
    if (_integrateWhenKnown)
        done(INTEGRATE_AND_RUN);
}

void LauncherDialog::integrate() {
    if (!_integratedPath.isEmpty()) {
        done(INTEGRATE_AND_RUN);
        return;
    }
    // The name is not known yet: the answer is given when it is, Cancel still stops it.
    _integrateWhenKnown = true;
    _ui->integrateButton->setEnabled(false);
    _ui->runOnceButton->setEnabled(false);
    setCursor(Qt::BusyCursor);
    computeDigest();
}

LauncherDialog::Choice LauncherDialog::ask() {
    const int answer = exec();
    // The AppImage runs in this process's place next: the checks must be over by then.
    _signature->stop();
    _digest.stop();
    switch (answer) {
        case INTEGRATE_AND_RUN:
            return INTEGRATE_AND_RUN;
        case RUN_ONCE:
            return RUN_ONCE;
        default:
            return CANCEL;
    }
}
