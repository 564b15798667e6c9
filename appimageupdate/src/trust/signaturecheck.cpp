#include "trust/signaturecheck.h"
#include "io/elfsection.h"
#include "io/sha256.h"
#include "io/unixfile.h"

#include <gpgme.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

namespace appimage {
namespace update {

namespace {

struct Section {
    bool present = false;
    uint64_t offset = 0;
    uint64_t size = 0;
    std::string text; // up to the first NUL
};

// A section's text; damaged when it cannot be read or is larger than any runtime's.
bool readSection(int fd, const char* name, Section& section) {
    const auto found = findElfSection(fd, name);
    if (!found)
        return true;
    section.present = true;
    section.offset = found->offset;
    section.size = found->size;
    if (found->size > MAX_SIGNATURE_SECTION_BYTES)
        return false;
    std::vector<char> data(found->size);
    if (preadRetrying(fd, data.data(), data.size(), off_t(found->offset)) != ssize_t(data.size()))
        return false;
    section.text.assign(data.data(), strnlen(data.data(), data.size()));
    return true;
}

Signature invalid(const std::string& problem) {
    Signature signature;
    signature.state = Signature::State::Invalid;
    signature.problem = problem;
    return signature;
}

// A GnuPG home that exists as long as this object: nothing is read from or written to the
// user's keyring, and nothing stays behind.
class TemporaryGnupgHome {
public:
    TemporaryGnupgHome() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/skiffmate-gpg-XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (::mkdtemp(name.data()))
            _path = name.data();
        // Keys come from the AppImage only, never from a key server or a directory lookup;
        // no agent is started (a key section holding a secret key would want one).
        if (!_path.empty()) {
            const std::string conf = "no-auto-key-retrieve\nauto-key-locate local\nno-autostart\n";
            const FileDescriptor fd(::open((_path + "/gpg.conf").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
            if (!fd.valid() || !writeAll(fd.get(), conf.data(), conf.size()))
                _path.clear();
        }
    }
    ~TemporaryGnupgHome() {
        if (!_path.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(_path, ignored);
        }
    }
    TemporaryGnupgHome(const TemporaryGnupgHome&) = delete;
    TemporaryGnupgHome& operator=(const TemporaryGnupgHome&) = delete;

    const std::string& path() const { return _path; }

private:
    std::string _path;
};

struct ContextDeleter {
    void operator()(gpgme_ctx_t ctx) const { gpgme_release(ctx); }
};
struct DataDeleter {
    void operator()(gpgme_data_t data) const { gpgme_data_release(data); }
};
struct KeyDeleter {
    void operator()(gpgme_key_t key) const { gpgme_key_unref(key); }
};
using Context = std::unique_ptr<gpgme_context, ContextDeleter>;
using Data = std::unique_ptr<gpgme_data, DataDeleter>;
using Key = std::unique_ptr<_gpgme_key, KeyDeleter>;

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
    static std::once_flag initialised;
    std::call_once(initialised, [] { gpgme_check_version(nullptr); });
    if (gpgme_engine_check_version(GPGME_PROTOCOL_OpenPGP) != GPG_ERR_NO_ERROR) {
        problem = "GnuPG is not available to check it";
        return {};
    }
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
    const gpgme_error_t error = gpgme_op_verify(ctx.get(), signatureData.get(), textData.get(), nullptr);
    const gpgme_verify_result_t result = gpgme_op_verify_result(ctx.get());
    if (error != GPG_ERR_NO_ERROR || !result || !result->signatures) {
        problem = "the signature cannot be read";
        return {};
    }
    // One signature, made by a key the AppImage carries, over exactly this digest.
    const gpgme_signature_t sig = result->signatures;
    if (sig->next) {
        problem = "it holds more than one signature";
        return {};
    }
    if (gpgme_err_code(sig->status) == GPG_ERR_NO_PUBKEY) {
        problem = "it was made by another key than the one the AppImage carries";
        return {};
    }
    if (gpgme_err_code(sig->status) != GPG_ERR_NO_ERROR || (sig->summary & GPGME_SIGSUM_RED)) {
        problem = gpgme_err_code(sig->status) == GPG_ERR_BAD_SIGNATURE ? "it does not match the file's contents"
                                                                       : errorText(sig->status);
        return {};
    }
    gpgme_key_t rawKey = nullptr;
    if (!sig->fpr || gpgme_get_key(ctx.get(), sig->fpr, &rawKey, 0) != GPG_ERR_NO_ERROR || !rawKey) {
        problem = "it was made by another key than the one the AppImage carries";
        return {};
    }
    const Key signer(rawKey);
    return signer->fpr ? signer->fpr : std::string();
}

} // namespace

Signature readSignature(int fd, const std::atomic<bool>* cancel) {
    Section signatureSection, keySection, updateSection;
    if (!readSection(fd, ".sha256_sig", signatureSection) || !readSection(fd, ".sig_key", keySection))
        return invalid("its signature sections are damaged");
    if (signatureSection.text.empty())
        return {};
    if (keySection.text.empty())
        return invalid("it carries no key to check the signature with");

    // The digest the signing tool in common use signs: both signature sections zeroed.
    // Some files follow the older wording, with ".upd_info" zeroed instead of ".sig_key".
    std::vector<std::vector<ByteRange>> variants{
        {{signatureSection.offset, signatureSection.size}, {keySection.offset, keySection.size}}};
    if (readSection(fd, ".upd_info", updateSection) && updateSection.present)
        variants.push_back(
            {{signatureSection.offset, signatureSection.size}, {updateSection.offset, updateSection.size}});
    std::string firstProblem;
    for (const auto& zeroed : variants) {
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
        if (firstProblem.empty())
            firstProblem = problem;
        // Only a signature that does not match the digest is worth the second reading.
        if (problem != "it does not match the file's contents")
            break;
    }
    return invalid(firstProblem);
}

Signature readSignature(const std::string& pathToAppImage) {
    const FileDescriptor fd = openRegularFile(pathToAppImage);
    if (!fd.valid())
        return invalid("the file cannot be read");
    return readSignature(fd.get());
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

std::optional<std::string> signatureRefusal(const Signature& installed, const Signature& offered, bool allowKeyChange,
                                            bool* keyChangeRefused) {
    if (keyChangeRefused)
        *keyChangeRefused = false;
    // A signature that does not verify is never taken, whatever the installed version is.
    if (offered.state == Signature::State::Invalid)
        return "The new version's signature is invalid (" + offered.problem + "); the update was refused.";
    if (installed.state != Signature::State::Signed)
        return std::nullopt;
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

std::string signatureAcceptance(const Signature& installed, const Signature& offered) {
    if (offered.state != Signature::State::Signed)
        return "The new version is not signed.";
    if (installed.state == Signature::State::Signed && installed.fingerprint == offered.fingerprint)
        return "The new version is signed by " + offered.fingerprint + ", the key of the installed version.";
    if (installed.state == Signature::State::Signed)
        return "The new version is signed by another key (" + offered.fingerprint + "); the key change was allowed.";
    return "The new version is signed by " + offered.fingerprint + ".";
}

} // namespace update
} // namespace appimage
