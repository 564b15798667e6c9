#pragma once

// The outcome of a check or an update for Qt programs (windows, the daemon, the CLI): the
// library's results as types that cross threads in queued signals, and the one place where
// they become words for people, translated in the context "UpdateOutcome". Needs Qt Core only.
// The fixed words of machine-readable output are the library's own (keyword, toString).

#include "appimage/update.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QString>

Q_DECLARE_METATYPE(appimage::update::Updater::CheckResult)
Q_DECLARE_METATYPE(appimage::update::Updater::UpdateResult)
Q_DECLARE_METATYPE(appimage::update::Signature)

namespace appimage {
namespace update {

// Once before results travel in queued signals.
inline void registerOutcomeTypes() {
    qRegisterMetaType<Updater::CheckResult>();
    qRegisterMetaType<Updater::UpdateResult>();
    qRegisterMetaType<Signature>();
}

// The state a check left, short, for a table cell: "update available", "up to date", ... With
// newVersion, an available update names it.
inline QString checkPhrase(Updater::CheckStatus status, const QString& newVersion = {}) {
    switch (status) {
        case Updater::CheckStatus::UpdateAvailable:
            return newVersion.isEmpty()
                       ? QCoreApplication::translate("UpdateOutcome", "update available")
                       : QCoreApplication::translate("UpdateOutcome", "update available: %1").arg(newVersion);
        case Updater::CheckStatus::UpToDate:
            return QCoreApplication::translate("UpdateOutcome", "up to date");
        case Updater::CheckStatus::NoUpdateInformation:
            return QCoreApplication::translate("UpdateOutcome", "no update information");
        case Updater::CheckStatus::Unsupported:
            return QCoreApplication::translate("UpdateOutcome", "unsupported update information");
        case Updater::CheckStatus::Cancelled:
            return QCoreApplication::translate("UpdateOutcome", "cancelled");
        case Updater::CheckStatus::Failed:
            break;
    }
    return QCoreApplication::translate("UpdateOutcome", "check failed");
}

// The state an update left, short, for a table cell: "updated to 2.0", "update failed", ...
inline QString updatePhrase(const Updater::UpdateResult& result) {
    switch (result.status) {
        case Updater::UpdateStatus::Updated:
            return result.newVersion.empty()
                       ? QCoreApplication::translate("UpdateOutcome", "updated")
                       : QCoreApplication::translate("UpdateOutcome", "updated to %1")
                             .arg(QString::fromStdString(result.newVersion));
        case Updater::UpdateStatus::UpToDate:
            return checkPhrase(Updater::CheckStatus::UpToDate);
        case Updater::UpdateStatus::NoUpdateInformation:
            return checkPhrase(Updater::CheckStatus::NoUpdateInformation);
        case Updater::UpdateStatus::Unsupported:
            return checkPhrase(Updater::CheckStatus::Unsupported);
        case Updater::UpdateStatus::Cancelled:
            return QCoreApplication::translate("UpdateOutcome", "update cancelled");
        case Updater::UpdateStatus::Failed:
            break;
    }
    return result.keyChangeRefused
               ? QCoreApplication::translate("UpdateOutcome", "update refused: signed by another key")
               : QCoreApplication::translate("UpdateOutcome", "update failed");
}

// "signed by <fingerprint>", "signature invalid" or "unsigned". fingerprintDigits: only the
// fingerprint's last digits (16, gpg's long key ID, tell keys apart where space is short);
// 0: all of it.
inline QString signaturePhrase(const Signature& signature, int fingerprintDigits = 0) {
    switch (signature.state) {
        case Signature::State::Signed:
            return QCoreApplication::translate("UpdateOutcome", "signed by %1")
                .arg(fingerprintDigits > 0 ? QString::fromStdString(signature.fingerprint).right(fingerprintDigits)
                                           : QString::fromStdString(signature.fingerprint));
        case Signature::State::Invalid:
            return QCoreApplication::translate("UpdateOutcome", "signature invalid");
        case Signature::State::Unsigned:
            break;
    }
    return QCoreApplication::translate("UpdateOutcome", "unsigned");
}

} // namespace update
} // namespace appimage
