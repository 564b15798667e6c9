#pragma once

// Checking an OpenPGP signature with GPGME, as the module that links GPGME hands it over.
// The updater loads the module only when a file carries a signature (signaturecheck.cpp),
// so that unsigned AppImages and programs that check none never map GPGME and GnuPG's
// libraries.

#include <string>

namespace appimage {
namespace update {

// Raised with every change of the table, so that a module of another build is refused.
constexpr unsigned VERIFIER_TABLE_VERSION = 1;

// The entry point the module exports: the table when version is the module's own, else null.
#define SKIFFMATE_SIGNATURE_VERIFIER_ENTRY "skiffmate_signature_verifier"

struct VerifierTable {
    // Verifies signature over text with the keys in key only, in a temporary GnuPG home:
    // the signer's primary fingerprint, or an empty string with problem set.
    std::string (*verify)(const std::string& key, const std::string& signature, const std::string& text,
                          std::string& problem);
};

} // namespace update
} // namespace appimage
