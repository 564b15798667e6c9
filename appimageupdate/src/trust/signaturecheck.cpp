/*
 * Reads the signature embedded in an AppImage, has it verified, and decides whether an update may
 * replace the installed version. readSignature takes the signature and key from ELF sections,
 * hashes the file with certain sections zeroed and passes the digest to a verifier module loaded
 * on demand. The resulting Signature values, one for the installed file and one for the offered
 * file, then go to signatureRefusal. Where that returns nothing, signatureAcceptance words the
 * outcome for the user.
 */
#include "trust/signaturecheck.h"
#include "io/elfsection.h"
#include "io/sha256.h"
#include "io/unixfile.h"

#include "trust/signatureverifier_p.h"

#include "common/loadablemodule.h"

#include <cstring>
#include <vector>

namespace appimage {
namespace update {

namespace {

// The offset and size are kept beside the text because the section's whole range, not just its
// text, is zeroed when the file is hashed.
struct Section {
    bool present = false;
    uint64_t offset = 0;
    uint64_t size = 0;
    std::string text; // up to the first NUL
};

// A section's text; damaged when it cannot be read or is larger than any runtime's.
bool readSection(int fd, const char* name, Section& section) {
    // A missing section is no damage: the result is true, with present left false, so callers have
    // to look at present or at the text.
    const auto found = findElfSection(fd, name);
    if (!found)
        return true;
    section.present = true;
    section.offset = found->offset;
    section.size = found->size;
    // The size comes from the file itself, so it is bounded before memory is allocated for it.
    if (found->size > MAX_SIGNATURE_SECTION_BYTES)
        return false;
    std::vector<char> data(found->size);
    if (preadRetrying(fd, data.data(), data.size(), off_t(found->offset)) != ssize_t(data.size()))
        return false;
    // strnlen stops at the section's end, since the text may fill it without a NUL. Eight bytes
    // holding "abc" and five NULs give "abc"; a section of NULs gives an empty text.
    section.text.assign(data.data(), strnlen(data.data(), data.size()));
    return true;
}

Signature invalid(const std::string& problem) {
    Signature signature;
    signature.state = Signature::State::Invalid;
    signature.problem = problem;
    return signature;
}

// The module's verification, loaded on the first signature; "GnuPG is not available" when
// the module cannot be loaded.
std::string verify(const std::string& key, const std::string& signature, const std::string& text,
                   std::string& problem) {
    // Initialised once, even with several threads. A failed load is remembered too, so later calls
    // report the same problem without trying again.
    static const VerifierTable* const table = [] {
        std::string error;
        return skiffmate::loadModuleTable<VerifierTable>(reinterpret_cast<const void*>(&signatureAcceptance),
                                                         SKIFFMATE_SIGNATURE_VERIFIER_MODULE,
                                                         SKIFFMATE_SIGNATURE_VERIFIER_ENTRY, VERIFIER_TABLE_VERSION,
                                                         error);
    }();
    if (table == nullptr) {
        problem = "GnuPG is not available to check it";
        return {};
    }
    return table->verify(key, signature, text, problem);
}

} // namespace

Signature readSignature(int fd, const std::atomic<bool>* cancel) {
    Section signatureSection, keySection, updateSection;
    if (!readSection(fd, ".sha256_sig", signatureSection) || !readSection(fd, ".sig_key", keySection))
        return invalid("its signature sections are damaged");
    // A missing signature section and one reserved but left empty both end here, before the key is
    // looked at or the file is hashed.
    if (signatureSection.text.empty())
        return {};
    if (keySection.text.empty())
        return invalid("it carries no key to check the signature with");

    // The digest the signing tool in common use signs: both signature sections zeroed.
    // Some files follow the older wording, with ".upd_info" zeroed instead of ".sig_key".
    std::vector<std::vector<ByteRange>> variants{
        {{signatureSection.offset, signatureSection.size}, {keySection.offset, keySection.size}}};
    // The present test is needed because readSection also returns true for a missing section.
    // Damage to this section only drops the second variant and does not make the signature
    // invalid.
    if (readSection(fd, ".upd_info", updateSection) && updateSection.present)
        variants.push_back(
            {{signatureSection.offset, signatureSection.size}, {updateSection.offset, updateSection.size}});
    std::string firstProblem;
    for (const auto& zeroed : variants) {
        // The signature's own section has to be zeroed, since its contents did not exist when the
        // digest was made. What gets verified is the digest's text, not the file's bytes.
        const std::string digest = sha256OfDescriptor(fd, cancel, zeroed);
        if (digest.empty())
            return invalid("the file cannot be read");
        std::string problem;
        const std::string fingerprint = verify(keySection.text, signatureSection.text, digest, problem);
        if (!fingerprint.empty()) {
            Signature signature;
            signature.state = Signature::State::Signed;
            signature.fingerprint = fingerprint;
            return signature;
        }
        // The first variant's problem is the one reported if both fail. A mismatch followed by
        // another mismatch costs two full readings of the file; a foreign or unreadable key ends
        // the loop after one.
        if (firstProblem.empty())
            firstProblem = problem;
        // Only a signature that does not match the digest is worth the second reading.
        if (problem != "it does not match the file's contents")
            break;
    }
    return invalid(firstProblem);
}

// The descriptor stays owned here and is closed on return; the overload taking a descriptor only
// borrows it.
Signature readSignature(const std::string& pathToAppImage, const std::atomic<bool>* cancel) {
    const FileDescriptor fd = openRegularFile(pathToAppImage);
    if (!fd.valid())
        return invalid("the file cannot be read");
    return readSignature(fd.get(), cancel);
}

std::string toString(const Signature& signature) {
    switch (signature.state) {
        case Signature::State::Signed:
            return "signed by " + signature.fingerprint;
        case Signature::State::Invalid:
            return "signature invalid";
        case Signature::State::Unsigned:
            break;
    }
    return "unsigned";
}

// Returns the reason to refuse the update, or nothing when it may go ahead. The order of the tests
// matters: an invalid offer is refused first, then an installed version without a valid signature
// accepts whatever is left, signed or not. Only after that are fingerprints compared, so both are
// known to be set by a successful verification.
std::optional<std::string> signatureRefusal(const Signature& installed, const Signature& offered, bool allowKeyChange,
                                            bool* keyChangeRefused) {
    // Cleared up front so that the flag is true only for a changed key, the one refusal that
    // allowKeyChange can lift.
    if (keyChangeRefused)
        *keyChangeRefused = false;
    // A signature that does not verify is never taken, whatever the installed version is.
    if (offered.state == Signature::State::Invalid)
        return "The new version's signature is invalid (" + offered.problem + "); the update was refused.";
    if (installed.state != Signature::State::Signed)
        return std::nullopt;
    // allowKeyChange is not consulted here: permission to change the key does not extend to
    // dropping the signature.
    if (offered.state == Signature::State::Unsigned)
        return "The installed version is signed by " + installed.fingerprint +
               ", but the new version is not signed; the update was refused.";
    if (offered.fingerprint == installed.fingerprint || allowKeyChange)
        return std::nullopt;
    if (keyChangeRefused)
        *keyChangeRefused = true;
    return "The new version is signed by another key (" + offered.fingerprint + ") than the installed version (" +
           installed.fingerprint + "); the update was refused.";
}

// Meant for an offer that signatureRefusal let through. It words the result without deciding
// anything, and it does not tell an invalid offer from an unsigned one.
std::string signatureAcceptance(const Signature& installed, const Signature& offered) {
    if (offered.state != Signature::State::Signed)
        return "The new version is not signed.";
    if (installed.state == Signature::State::Signed && installed.fingerprint == offered.fingerprint)
        return "The new version is signed by " + offered.fingerprint + ", the key of the installed version.";
    // The fingerprints differ at this point, as equal ones returned above; signatureRefusal lets
    // such a pair through only with allowKeyChange.
    if (installed.state == Signature::State::Signed)
        return "The new version is signed by another key (" + offered.fingerprint + "); the key change was allowed.";
    return "The new version is signed by " + offered.fingerprint + ".";
}

} // namespace update
} // namespace appimage
