#include "launcherdialog.h"

#include "signaturelabel.h"
#include "ui_launcherdialog.h"

#include <QFileInfo>
#include <QIcon>
#include <QPushButton>

namespace {

constexpr int ICON_SIZE = 64;

QPixmap iconPixmap(const AppImageInfo& info) {
    if (!info.icon.isNull())
        return QPixmap::fromImage(
            info.icon.scaled(ICON_SIZE, ICON_SIZE, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return QIcon::fromTheme("application-x-executable", QIcon(":/Skiffmate.svg")).pixmap(ICON_SIZE, ICON_SIZE);
}

} // namespace

LauncherDialog::LauncherDialog(const QString& pathToAppImage, const AppImageInfo& info, const QString& integratedPath,
                               QWidget* parent)
    : QDialog(parent), _ui(std::make_unique<Ui::LauncherDialog>()) {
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
    _ui->destinationLabel->setText(integratedPath);

    _ui->integrateButton->setDefault(true);
    _ui->integrateButton->setFocus();
    connect(_ui->integrateButton, &QPushButton::clicked, this, [this]() { done(INTEGRATE_AND_RUN); });
    connect(_ui->runOnceButton, &QPushButton::clicked, this, [this]() { done(RUN_ONCE); });
    connect(_ui->cancelButton, &QPushButton::clicked, this, [this]() { done(CANCEL); });
}

LauncherDialog::~LauncherDialog() = default;

LauncherDialog::Choice LauncherDialog::ask() {
    const int answer = exec();
    // The AppImage runs in this process's place next: the check must be over by then.
    _signature->stop();
    switch (answer) {
        case INTEGRATE_AND_RUN:
            return INTEGRATE_AND_RUN;
        case RUN_ONCE:
            return RUN_ONCE;
        default:
            return CANCEL;
    }
}
