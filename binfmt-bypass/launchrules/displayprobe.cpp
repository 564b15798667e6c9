/*
 * Decides whether there is certainly no display, by reading the environment and then trying to
 * connect to the local X server's socket. Doubt counts as a display: a DISPLAY that is not plainly
 * local is never probed.
 */
#include "displayprobe.h"

#include "common/filedescriptor.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>

namespace {

// The display number of a local DISPLAY (":0", ":0.0", "unix:1"); empty for any other form.
std::string localDisplayNumber(const std::string& display) {
    const auto colon = display.rfind(':');
    if (colon == std::string::npos)
        return {};
    // ":0.0" gives "0" and "unix:1" gives "1", but "localhost:10.0" gives nothing.
    const auto host = display.substr(0, colon);
    if (!host.empty() && host != "unix")
        return {};
    std::string number;
    for (auto i = colon + 1; i < display.size() && display[i] != '.'; ++i) {
        if (display[i] < '0' || display[i] > '9')
            return {};
        number += display[i];
    }
    return number;
}

// abstract: the name in the abstract namespace, where X servers on Linux listen first.
bool listens(const std::string& socketPath, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const auto offset = abstract ? 1 : 0;
    // Leaves room for the terminating zero of a path.
    if (socketPath.size() + offset >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path + offset, socketPath.data(), socketPath.size());
    // An abstract name starts with a zero byte and ends where the length says, so a counted
    // trailing zero would make it another name.
    const auto length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + socketPath.size() + (abstract ? 0 : 1));
    const skiffmate::FileDescriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    return fd.valid() && ::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), length) == 0;
}

} // namespace

bool surelyHeadless() {
    if (std::getenv("_FORCE_HEADLESS") != nullptr)
        return true;
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
        return true;
    const auto number = localDisplayNumber(display);
    if (number.empty())
        return false;
    const auto socketPath = "/tmp/.X11-unix/X" + number;
    // Headless only if neither socket accepts a connection.
    return !listens(socketPath, true) && !listens(socketPath, false);
}
