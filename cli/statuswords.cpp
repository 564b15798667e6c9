/*
 * Turns the library's check and signature results into words, in pairs: the keyword functions
 * return text that bypasses tr(), the phrase functions text that goes through it. Each function
 * depends only on its argument, so they can be called in any order.
 */
#include "statuswords.h"

#include <QObject>

using Status = appimage::update::Updater::CheckStatus;

// Scripts may compare these strings, so changing one can break them, while the wording in
// checkPhrase() is free to change.
QString checkKeyword(Status status) {
    switch (status) {
        case Status::UpdateAvailable:
            return "update-available";
        case Status::UpToDate:
            return "up-to-date";
        case Status::NoUpdateInformation:
            return "no-update-information";
        case Status::Unsupported:
            return "unsupported";
        case Status::Failed:
            return "failed";
        case Status::Cancelled:
            return "cancelled";
    }
    // Reached only by a value outside the cases above. The switch has no default, so a compiler
    // can warn when a new status is not handled.
    return "failed";
}

QString checkPhrase(Status status) {
    switch (status) {
        case Status::UpdateAvailable:
            return QObject::tr("update available");
        case Status::UpToDate:
            return QObject::tr("up to date");
        case Status::NoUpdateInformation:
            return QObject::tr("no update information");
        case Status::Unsupported:
            return QObject::tr("unsupported update information");
        case Status::Failed:
            return QObject::tr("check failed");
        case Status::Cancelled:
            return QObject::tr("cancelled");
    }
    return QObject::tr("check failed");
}

QString signatureKeyword(const appimage::update::Signature& signature) {
    return QString::fromStdString(appimage::update::toString(signature));
}

QString signaturePhrase(const appimage::update::Signature& signature) {
    switch (signature.state) {
        case appimage::update::Signature::State::Signed:
            return QObject::tr("signed by %1").arg(QString::fromStdString(signature.fingerprint));
        case appimage::update::Signature::State::Invalid:
            return QObject::tr("signature invalid");
        // Leaves for the return below, which also serves a state not named here.
        case appimage::update::Signature::State::Unsigned:
            break;
    }
    return QObject::tr("unsigned");
}
