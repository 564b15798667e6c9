#pragma once

// The question the launcher asks before it runs an AppImage that is not integrated yet.

#include <QDialog>

#include <memory>

#include "appimageinfo.h"

namespace Ui {
class LauncherDialog;
}
class SignatureLabel;

class LauncherDialog : public QDialog {
    Q_OBJECT

public:
    enum Choice {
        CANCEL = 0,
        INTEGRATE_AND_RUN = 1,
        RUN_ONCE = 2,
    };

    LauncherDialog(const QString& pathToAppImage, const AppImageInfo& info, const QString& integratedPath,
                   QWidget* parent = nullptr);
    ~LauncherDialog() override;

    // Shows the dialog and waits; closing the window counts as Cancel.
    Choice ask();

private:
    std::unique_ptr<Ui::LauncherDialog> _ui;
    SignatureLabel* _signature = nullptr;
};
