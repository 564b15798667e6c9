/*
 * Shows the settings in a dialog and saves them when the user accepts. Loading fills the widgets
 * and keeps the values read in _loaded, which saving uses to recognise an untouched destination
 * and to have only differences written. Until then edits live in the widgets alone, so rejecting
 * the dialog drops them.
 */
#include "settingswindow.h"

#include "ui_settingswindow.h"

#include "settingsfile.h"
#include "shared.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

SettingsWindow::SettingsWindow(QWidget* parent) : QDialog(parent), _ui(std::make_unique<Ui::SettingsWindow>()) {
    _ui->setupUi(this);
    _ui->destinationEdit->setPlaceholderText(DEFAULT_INTEGRATION_DESTINATION);

    connect(_ui->buttonBox, &QDialogButtonBox::accepted, this, &SettingsWindow::save);
    connect(_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(_ui->chooseDestinationButton, &QPushButton::clicked, this, &SettingsWindow::chooseDestination);
    connect(_ui->addDirectoryButton, &QPushButton::clicked, this, &SettingsWindow::addDirectory);
    connect(_ui->removeDirectoryButton, &QPushButton::clicked, this, &SettingsWindow::removeSelectedDirectories);
    // the watch settings only matter while the daemon runs
    connect(_ui->enableDaemonCheckBox, &QCheckBox::toggled, _ui->watchGroupBox, &QWidget::setEnabled);

    load();
}

// Defined here, where Ui::SettingsWindow is a complete type, as the unique_ptr needs to delete it.
SettingsWindow::~SettingsWindow() = default;

void SettingsWindow::load() {
    _loaded = loadLauncherSettings();
    const auto& settings = _loaded;
    _ui->destinationEdit->setText(settings.destination);
    _ui->askToMoveCheckBox->setChecked(settings.askToMove);
    _ui->enableDaemonCheckBox->setChecked(settings.enableDaemon);
    // Set directly as well, because toggled is emitted only when the check box changes its state.
    _ui->watchGroupBox->setEnabled(settings.enableDaemon);
    _ui->monitorMountedCheckBox->setChecked(settings.monitorMountedFilesystems);
    _ui->directoriesList->clear();
    _ui->directoriesList->addItems(settings.additionalDirectories);
}

void SettingsWindow::save() {
    LauncherSettings settings;
    // a destination left as it was keeps its exact text, outer blanks included
    const auto destinationText = _ui->destinationEdit->text();
    // If "/apps " was loaded, an untouched "/apps " stays, while a newly typed "/opt " becomes
    // "/opt".
    settings.destination = destinationText == _loaded.destination ? destinationText : destinationText.trimmed();
    settings.askToMove = _ui->askToMoveCheckBox->isChecked();
    settings.enableDaemon = _ui->enableDaemonCheckBox->isChecked();
    settings.monitorMountedFilesystems = _ui->monitorMountedCheckBox->isChecked();
    for (int row = 0; row < _ui->directoriesList->count(); ++row)
        settings.additionalDirectories << _ui->directoriesList->item(row)->text();

    // The default stands in for this check only; settings.destination stays empty, so that no
    // fixed path is written for it.
    const auto destination =
        expandTilde(settings.destination.isEmpty() ? DEFAULT_INTEGRATION_DESTINATION : settings.destination);
    // A relative path would depend on the working directory of the program reading it. mkpath also
    // succeeds for a folder that already exists.
    if (QDir::isRelativePath(destination) || !QDir().mkpath(destination)) {
        QMessageBox::critical(
            this, tr("Error"),
            tr("The destination %1 cannot be created. Please choose another folder.").arg(destination));
        return;
    }

    QString error;
    if (!saveLauncherSettings(settings, _loaded, &error)) {
        QMessageBox::critical(this, tr("Error"),
                              tr("Could not save the settings to %1: %2").arg(getConfigFilePath(), error));
        // The dialog stays open with the user's entries, and _loaded is unchanged, so another
        // attempt compares against the same values.
        return;
    }
    accept();
}

void SettingsWindow::chooseDestination() {
    // The file dialog needs a real path, so "~" is expanded first; an empty field starts it at the
    // default folder.
    const auto current = expandTilde(_ui->destinationEdit->text().trimmed());
    const auto chosen =
        QFileDialog::getExistingDirectory(this, tr("Choose the folder for integrated AppImages"),
                                          current.isEmpty() ? DEFAULT_INTEGRATION_DESTINATION : current);
    // A cancelled dialog returns an empty string, which must not wipe the field.
    if (!chosen.isEmpty())
        _ui->destinationEdit->setText(chosen);
}

void SettingsWindow::addDirectory() {
    const auto chosen = QFileDialog::getExistingDirectory(this, tr("Choose a folder to watch"), QDir::homePath());
    // A folder already in the list is not added a second time.
    if (!chosen.isEmpty() && _ui->directoriesList->findItems(chosen, Qt::MatchExactly).isEmpty())
        _ui->directoriesList->addItem(chosen);
}

void SettingsWindow::removeSelectedDirectories() {
    // Deleting an item also takes it out of its list widget. selectedItems() returns a separate
    // list, so the deletions do not disturb the loop.
    qDeleteAll(_ui->directoriesList->selectedItems());
}
