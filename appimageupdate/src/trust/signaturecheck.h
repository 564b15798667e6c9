#pragma once

// Verifying an AppImage's embedded signature (appimage/update/signature.h) and the rule an
// update follows: a signed AppImage is only replaced by a version signed by the same key.

#include "appimage/update/signature.h"

#include <atomic>
#include <optional>
#include <string>

namespace appimage {
namespace update {

// Sections larger than this are no signature or key of the runtimes in use (1024 and
// 8192 bytes) and are refused unread.
constexpr std::size_t MAX_SIGNATURE_SECTION_BYTES = 64 * 1024;

Signature readSignature(int fd, const std::atomic<bool>* cancel = nullptr);

// Why the new version may not replace the installed one, or nothing when it may.
// keyChangeRefused is set when only another (valid) key stands in the way.
std::optional<std::string> signatureRefusal(const Signature& installed, const Signature& offered, bool allowKeyChange,
                                            bool* keyChangeRefused = nullptr);

// What the update says about the new version's signature once it is accepted.
std::string signatureAcceptance(const Signature& installed, const Signature& offered);

} // namespace update
} // namespace appimage
