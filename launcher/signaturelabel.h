#pragma once

// The line of the launcher's question that tells whether the AppImage is signed and by whom.
// Checking hashes the whole file and runs GnuPG, so it starts once the window has been drawn,
// on a thread of its own, and fills the line in when done; the window stays usable meanwhile.

#include <QLabel>

#include "backgroundwork.h"

class SignatureLabel : public QLabel {
    Q_OBJECT

public:
    SignatureLabel(const QString& pathToAppImage, QWidget* parent = nullptr);
    ~SignatureLabel() override;

    // Stops the check and waits for it (the reading stops at once, GnuPG finishes its few
    // milliseconds), so nothing of it is left when the AppImage runs in this process's place.
    void stop();

signals:
    // From the checking thread; connected queued.
    void checked(int state, const QString& fingerprint, const QString& problem);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void startCheck();
    void showState(int state, const QString& fingerprint, const QString& problem);

    const QString _path;
    BackgroundWork _check;
};
