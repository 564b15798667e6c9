#pragma once

// The HTTP operations as the module that links libcurl hands them over. libcurl brings some
// forty libraries (TLS, Kerberos, LDAP, SSH, ...) into every process that maps it, so the
// updater loads the module on the first request (http.cpp): programs and commands that make
// none, such as `skiffmate-cli --version`, `list` and `status`, never map them.

#include "io/http.h"

#include <string>

namespace appimage {
namespace update {
namespace http {

// Raised with every change of the table, so that a module of another build is refused.
constexpr unsigned TRANSPORT_TABLE_VERSION = 1;

// The entry point the module exports: the table when version is the module's own, else null.
#define SKIFFMATE_HTTP_TRANSPORT_ENTRY "skiffmate_http_transport"

// What the module uses of the library that loads it, handed over once after loading.
struct TransportHost {
    Limits& (*limits)();
    bool (*isDowngrade)(const std::string& from, const std::string& to);
    std::string (*downgradeRefusal)(const std::string& from, const std::string& to);
};

struct TransportTable {
    void (*connect)(const TransportHost& host);
    Response (*get)(const Request& request);
    std::string (*resolveUrl)(const std::string& base, const std::string& reference);
    // Empty when url cannot be parsed.
    std::string (*redactUrl)(const std::string& url);
};

} // namespace http
} // namespace update
} // namespace appimage
