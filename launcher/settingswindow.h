#pragma once

// Skiffmate's settings: "Skiffmate" without arguments, and its own menu entry.

#include <QDialog>

#include <memory>

#include "settingsfile.h"

namespace Ui {
class SettingsWindow;
}

class SettingsWindow : public QDialog {
    Q_OBJECT

public:
    explicit SettingsWindow(QWidget* parent = nullptr);
    ~SettingsWindow() override;

private:
    void load();
    // Refuses a destination that cannot be created, then writes the file and closes.
    void save();
    void chooseDestination();
    void addDirectory();
    void removeSelectedDirectories();

    std::unique_ptr<Ui::SettingsWindow> _ui;
    LauncherSettings _loaded; // what the file held when the window opened
};
