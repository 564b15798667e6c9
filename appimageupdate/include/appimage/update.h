#pragma once

// Public interface of libappimageupdate: reading an AppImage's update information,
// checking for a newer version and updating the file in place.
//
// Environment:
//   SKIFFMATE_GITHUB_API_URL  base URL of the GitHub REST API used for "gh-releases-zsync"
//                             update information (default https://api.github.com), for
//                             mirrors and tests
//   CURL_CA_BUNDLE, SSL_CERT_FILE, SSL_CERT_DIR
//                             trusted certificate authorities (certificates are always checked)
//   http_proxy, https_proxy, ALL_PROXY, no_proxy
//                             proxies, as libcurl reads them

#include <memory>
#include <string>

namespace appimage {
namespace update {

class Updater {
public:
    // overwrite is stored but not read: this class only reads update information. (An
    // update through the Qt interface always keeps the replaced file as "<name>.zs-old".)
    Updater(const std::string& pathToAppImage, bool overwrite = false);
    ~Updater();

    Updater(const Updater&) = delete;
    Updater& operator=(const Updater&) = delete;

    // The AppImage's update information, empty when it carries none.
    std::string updateInformation() const;

private:
    class Private;
    std::unique_ptr<Private> d;
};

} // namespace update
} // namespace appimage
