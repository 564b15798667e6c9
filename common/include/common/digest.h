#pragma once

// MD5, SHA-1 and SHA-256 of OpenSSL's libcrypto (its assembly is several times faster than
// plain C on large files), loaded on the first digest rather than linked: libcrypto's
// relocations alone cost a program 1.5 MB and a millisecond at every start, and most
// commands take no digest. The OpenSSL 3 series (Debian's libssl3, which libcurl4 also needs).

#include <dlfcn.h>

#include <cstddef>
#include <string>

#include "common/hex.h"
#include "common/noncopyable.h"

namespace skiffmate {

enum class DigestAlgorithm { Md5, Sha1, Sha256 };

namespace detail {

// libcrypto's functions of the same names (EVP_*), its types opaque here.
struct LibcryptoFunctions {
    void* (*mdCtxNew)();
    void (*mdCtxFree)(void* context);
    int (*digestInitEx)(void* context, const void* type, void* engine);
    int (*digestUpdate)(void* context, const void* data, std::size_t size);
    int (*digestFinalEx)(void* context, unsigned char* digest, unsigned int* size);
    const void* (*md5)();
    const void* (*sha1)();
    const void* (*sha256)();
};

template <typename Function>
bool resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

// Loaded once per process, by the first caller; null when libcrypto cannot be loaded.
inline const LibcryptoFunctions* libcrypto() {
    static const LibcryptoFunctions* const loaded = []() -> const LibcryptoFunctions* {
        // Never closed: other users in the process (libcurl's TLS) may share it.
        void* library = ::dlopen("libcrypto.so.3", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr)
            return nullptr;
        static LibcryptoFunctions functions{};
        const bool complete =
            resolve(library, "EVP_MD_CTX_new", functions.mdCtxNew) &&
            resolve(library, "EVP_MD_CTX_free", functions.mdCtxFree) &&
            resolve(library, "EVP_DigestInit_ex", functions.digestInitEx) &&
            resolve(library, "EVP_DigestUpdate", functions.digestUpdate) &&
            resolve(library, "EVP_DigestFinal_ex", functions.digestFinalEx) &&
            resolve(library, "EVP_md5", functions.md5) && resolve(library, "EVP_sha1", functions.sha1) &&
            resolve(library, "EVP_sha256", functions.sha256);
        return complete ? &functions : nullptr;
    }();
    return loaded;
}

} // namespace detail

// One digest computation. valid() is false when libcrypto or the algorithm is unavailable;
// add() and finish() then do nothing and finish() returns an empty string.
class Digest : skiffmate::NonCopyable {
public:
    explicit Digest(DigestAlgorithm algorithm) : _functions(detail::libcrypto()) {
        if (_functions == nullptr)
            return;
        _context = _functions->mdCtxNew();
        const void* type = algorithm == DigestAlgorithm::Md5    ? _functions->md5()
                           : algorithm == DigestAlgorithm::Sha1 ? _functions->sha1()
                                                                : _functions->sha256();
        _valid = _context != nullptr && type != nullptr && _functions->digestInitEx(_context, type, nullptr) == 1;
    }
    ~Digest() {
        if (_context != nullptr)
            _functions->mdCtxFree(_context);
    }

    bool valid() const { return _valid; }

    bool add(const void* data, std::size_t size) {
        _valid = _valid && _functions->digestUpdate(_context, data, size) == 1;
        return _valid;
    }

    // The digest's bytes; ends the computation. Empty when anything failed.
    std::string finish() {
        unsigned char digest[64];
        unsigned int length = 0;
        if (!_valid || _functions->digestFinalEx(_context, digest, &length) != 1)
            return {};
        _valid = false;
        return std::string(reinterpret_cast<const char*>(digest), length);
    }

    // The same in lowercase hexadecimal.
    std::string finishHex() {
        const auto digest = finish();
        return lowercaseHex(reinterpret_cast<const unsigned char*>(digest.data()), digest.size());
    }

private:
    const detail::LibcryptoFunctions* _functions;
    void* _context = nullptr;
    bool _valid = false;
};

} // namespace skiffmate
