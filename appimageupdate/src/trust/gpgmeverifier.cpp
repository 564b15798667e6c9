// The module that links GPGME: checking an embedded signature (signatureverifier_p.h).

#include "trust/signatureverifier_p.h"
#include "io/unixfile.h"

#include "common/loadablemodule.h"
#include "common/noncopyable.h"
#include "common/releasewith.h"

#include <gpgme.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

namespace appimage {
namespace update {

namespace {

// A GnuPG home that exists as long as this object: nothing is read from or written to the
// user's keyring, and nothing stays behind.
class TemporaryGnupgHome : skiffmate::NonCopyable {
public:
    TemporaryGnupgHome() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/skiffmate-gpg-XXXXXX";
        // mkdtemp replaces the X characters in the buffer it is given, so it needs a writable,
        // NUL-terminated copy of the pattern.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (::mkdtemp(name.data()))
            _path = name.data();
        // Keys come from the AppImage only, never from a key server or a directory lookup;
        // no agent is started (a key section holding a secret key would want one).
        if (!_path.empty()) {
            const std::string conf = "no-auto-key-retrieve\nauto-key-locate local\nno-autostart\n";
            // The descriptor closes at the end of this block, so the options are in place before
            // verify() points GnuPG at the directory.
            const FileDescriptor fd(::open((_path + "/gpg.conf").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
            if (!fd.valid() || !writeAll(fd.get(), conf.data(), conf.size()))
                _path.clear();
        }
    }
    // The overload taking an error code reports failure without throwing a filesystem error, which
    // must not leave a destructor.
    ~TemporaryGnupgHome() {
        if (!_path.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(_path, ignored);
        }
    }

    const std::string& path() const { return _path; }

private:
    std::string _path;
};

using Context = std::unique_ptr<gpgme_context, skiffmate::ReleaseWith<gpgme_release>>;
using Data = std::unique_ptr<gpgme_data, skiffmate::ReleaseWith<gpgme_data_release>>;
using Key = std::unique_ptr<_gpgme_key, skiffmate::ReleaseWith<gpgme_key_unref>>;

// The last argument, 1, makes GPGME copy the bytes, so the result does not depend on how long text
// lives. Null means the buffer could not be created.
Data dataOf(const std::string& text) {
    gpgme_data_t data = nullptr;
    if (gpgme_data_new_from_mem(&data, text.data(), text.size(), 1) != GPG_ERR_NO_ERROR)
        return nullptr;
    return Data(data);
}

std::string errorText(gpgme_error_t error) {
    return gpgme_strerror(error);
}

// Verifies signature over text with the keys in key only; the signer's primary fingerprint
// or an empty string with problem set.
std::string verify(const std::string& key, const std::string& signature, const std::string& text,
                   std::string& problem) {
    // GPGME requires gpgme_check_version before its other calls, as that call also initialises the
    // library. The once flag keeps concurrent first verifications from running it twice.
    static std::once_flag initialised;
    std::call_once(initialised, [] { gpgme_check_version(nullptr); });
    if (gpgme_engine_check_version(GPGME_PROTOCOL_OpenPGP) != GPG_ERR_NO_ERROR) {
        problem = "GnuPG is not available to check it";
        return {};
    }
    // Declared before the context, so it is destroyed after it: the context is released first and
    // only then is its home directory deleted.
    TemporaryGnupgHome home;
    if (home.path().empty()) {
        problem = "no temporary directory for checking it: " + systemErrorText(errno);
        return {};
    }
    gpgme_ctx_t raw = nullptr;
    if (gpgme_new(&raw) != GPG_ERR_NO_ERROR) {
        problem = "GnuPG could not be started";
        return {};
    }
    const Context ctx(raw);
    gpgme_set_protocol(ctx.get(), GPGME_PROTOCOL_OpenPGP);
    gpgme_set_offline(ctx.get(), 1);
    // The null file name keeps the default gpg program; only the home directory changes. This must
    // come before the import, or the key would go into the user's own keyring.
    if (gpgme_ctx_set_engine_info(ctx.get(), GPGME_PROTOCOL_OpenPGP, nullptr, home.path().c_str()) !=
        GPG_ERR_NO_ERROR) {
        problem = "GnuPG could not be started";
        return {};
    }

    const Data keyData = dataOf(key);
    if (!keyData || gpgme_op_import(ctx.get(), keyData.get()) != GPG_ERR_NO_ERROR) {
        problem = "the key it carries cannot be read";
        return {};
    }
    const gpgme_import_result_t imported = gpgme_op_import_result(ctx.get());
    // An import can succeed as an operation and still yield no key, for example from text without
    // key data, so the counts are checked as well.
    if (!imported || imported->imported + imported->unchanged == 0) {
        problem = "the key it carries cannot be read";
        return {};
    }

    const Data signatureData = dataOf(signature);
    const Data textData = dataOf(text);
    if (!signatureData || !textData) {
        problem = "out of memory";
        return {};
    }
    // The signature is detached: the signed text goes in as the third argument and no plain text
    // output is asked for. A successful return only means that the check ran; whether the
    // signature holds is in the status of each signature. The result belongs to the context and is
    // not freed here.
    const gpgme_error_t error = gpgme_op_verify(ctx.get(), signatureData.get(), textData.get(), nullptr);
    const gpgme_verify_result_t result = gpgme_op_verify_result(ctx.get());
    if (error != GPG_ERR_NO_ERROR || !result || !result->signatures) {
        problem = "the signature cannot be read";
        return {};
    }
    // One signature, made by a key the AppImage carries, over exactly this digest.
    const gpgme_signature_t sig = result->signatures;
    // The signatures form a linked list. Judging the first alone would leave the others
    // unexamined, so a second one ends the check.
    if (sig->next) {
        problem = "it holds more than one signature";
        return {};
    }
    if (gpgme_err_code(sig->status) == GPG_ERR_NO_PUBKEY) {
        problem = "it was made by another key than the one the AppImage carries";
        return {};
    }
    // An expired signature or key has a status of its own and is refused here too. Only the red
    // flag is tested, since a key just imported into a fresh home has no owner trust that could
    // turn the summary green. readSignature in signaturecheck.cpp compares the sentence about the
    // file's contents word for word to decide on a second attempt, so change both together.
    if (gpgme_err_code(sig->status) != GPG_ERR_NO_ERROR || (sig->summary & GPGME_SIGSUM_RED)) {
        problem = gpgme_err_code(sig->status) == GPG_ERR_BAD_SIGNATURE ? "it does not match the file's contents"
                                                                       : errorText(sig->status);
        return {};
    }
    gpgme_key_t rawKey = nullptr;
    // The signature may name a signing subkey. Looking up its key and returning that key's own
    // fingerprint gives the primary one, so a change of subkey under the same primary key does not
    // look like a change of signer.
    if (!sig->fpr || gpgme_get_key(ctx.get(), sig->fpr, &rawKey, 0) != GPG_ERR_NO_ERROR || !rawKey) {
        problem = "it was made by another key than the one the AppImage carries";
        return {};
    }
    const Key signer(rawKey);
    return signer->fpr ? signer->fpr : std::string();
}

const VerifierTable verifierTable{&verify};

} // namespace
} // namespace update
} // namespace appimage

// Exposes the table to the loader in signaturecheck.cpp, which asks for the same
// VERIFIER_TABLE_VERSION.
SKIFFMATE_MODULE_ENTRY(skiffmate_signature_verifier, appimage::update::VerifierTable, appimage::update::verifierTable,
                       appimage::update::VERIFIER_TABLE_VERSION)
