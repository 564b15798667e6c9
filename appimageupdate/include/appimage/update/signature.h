#pragma once

// The OpenPGP signature a type-2 AppImage may carry in its ".sha256_sig" section, with the
// signer's public key in ".sig_key". What is signed is the lowercase hex SHA-256 digest of
// the file with both sections read as zeros.

#include <atomic>
#include <string>

namespace appimage {
namespace update {

struct Signature {
    enum class State {
        Unsigned, // no signature (or no such sections)
        Signed,   // a valid signature by the key with this fingerprint
        Invalid,  // a signature that does not verify (problem says why)
    };
    State state = State::Unsigned;
    std::string fingerprint; // for Signed: the primary key's fingerprint, uppercase hex
    std::string problem;     // for Invalid: a sentence a user understands
};

// Verifies the AppImage's signature with GnuPG in a temporary home of its own, never the
// user's keyring. Reads the whole file once; a set cancel flag stops the reading soon (the
// result then says nothing and is to be dropped).
Signature readSignature(const std::string& pathToAppImage, const std::atomic<bool>* cancel = nullptr);

// "signed by <fingerprint>", "unsigned" or "signature invalid", untranslated.
std::string toString(const Signature& signature);

} // namespace update
} // namespace appimage
