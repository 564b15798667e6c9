#include "signaturelabel.h"

#include <QTimer>

#include <appimage/update/signature.h>

#include <exception>

using Signature = appimage::update::Signature;

SignatureLabel::SignatureLabel(const QString& pathToAppImage, QWidget* parent)
    : QLabel(parent), _path(pathToAppImage) {
    setObjectName(QStringLiteral("signatureLabel"));
    // A fingerprint and the library's reason are text, never markup.
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    // One line now and one line later: the window keeps its size when the answer arrives.
    setText(tr("Signature: checking..."));
    connect(this, &SignatureLabel::checked, this, &SignatureLabel::showState, Qt::QueuedConnection);
}

SignatureLabel::~SignatureLabel() {
    stop();
}

void SignatureLabel::stop() {
    _check.stop();
}

void SignatureLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    // Started after the first paint has been handed on, not before it.
    if (!_check.started())
        QTimer::singleShot(0, this, &SignatureLabel::startCheck);
}

void SignatureLabel::startCheck() {
    _check.start([this](const std::atomic<bool>& stopped) {
        // An exception leaving the thread would end the program before the user answered.
        Signature signature;
        try {
            signature = appimage::update::readSignature(_path.toStdString(), &stopped);
        } catch (const std::exception& e) {
            signature.state = Signature::State::Invalid;
            signature.problem = e.what();
        }
        if (!stopped)
            emit checked(int(signature.state), QString::fromStdString(signature.fingerprint),
                         QString::fromStdString(signature.problem));
    });
}

void SignatureLabel::showState(int state, const QString& fingerprint, const QString& problem) {
    switch (Signature::State(state)) {
        case Signature::State::Signed:
            setText(tr("Signature: %1").arg(tr("signed by %1").arg(fingerprint)));
            break;
        case Signature::State::Invalid:
            setText(tr("Signature: %1").arg(tr("signature invalid")));
            setToolTip(problem);
            break;
        case Signature::State::Unsigned:
            setText(tr("Signature: %1").arg(tr("unsigned")));
            break;
    }
}
