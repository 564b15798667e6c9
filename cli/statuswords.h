#pragma once

// Words for check and update outcomes: stable keywords for JSON and piped output, and
// translated phrases for people.

#include <appimage/update.h>

#include <QString>

// "update-available", "up-to-date", "no-update-information", "unsupported", "failed", "cancelled".
QString checkKeyword(appimage::update::Updater::CheckStatus status);
QString checkPhrase(appimage::update::Updater::CheckStatus status);

// "signed by <fingerprint>", "unsigned", "signature invalid": as the library words them for
// JSON, translated for people.
QString signatureKeyword(const appimage::update::Signature& signature);
QString signaturePhrase(const appimage::update::Signature& signature);
