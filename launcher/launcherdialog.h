#pragma once

// The question the launcher asks before it runs an AppImage that is not integrated yet.

#include <QDialog>

#include <memory>

#include "appimageinfo.h"
#include "backgroundwork.h"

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

    LauncherDialog(const QString& pathToAppImage, const AppImageInfo& info, QWidget* parent = nullptr);
    ~LauncherDialog() override;

    // Shows the dialog and waits; closing the window counts as Cancel.
    Choice ask();

    // Where "Integrate and run" puts the AppImage; known once ask() has answered so.
    QString integratedPath() const { return _integratedPath; }

signals:
    // From the digest's thread; connected queued.
    void digestComputed(const QString& digest);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void computeDigest();
    void showIntegratedPath(const QString& digest);
    void integrate();

    std::unique_ptr<Ui::LauncherDialog> _ui;
    SignatureLabel* _signature = nullptr;
    const QString _pathToAppImage;
    QString _integratedPath;
    bool _integrateWhenKnown = false;
    BackgroundWork _digest;
};
