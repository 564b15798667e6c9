#pragma once

// The messages between the integration library and its libappimage helper process
// (libappimagehelper_p.h) over a stream socket: a message is a count of fields, then each
// field as its length and its bytes (32-bit numbers in host order: both ends are programs of
// one build on one machine). Lengths and counts are bounded, so that a broken or hostile peer
// can neither make the reader allocate without end nor keep it reading.

#include "common/fileio.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <sys/types.h>

namespace libappimagewire {

using Message = std::vector<std::string>;

// The largest field (an icon or a desktop entry read out of an AppImage), the most fields (a
// list of the files in one) and the most bytes in one message.
constexpr std::uint32_t MAX_FIELD_BYTES = 64u << 20;
constexpr std::uint32_t MAX_FIELDS = 1u << 20;
constexpr std::size_t MAX_MESSAGE_BYTES = std::size_t(128) << 20;

inline void appendNumber(std::string& out, std::uint32_t value) {
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    out.append(bytes, sizeof bytes);
}

// Writes message to the socket fd: false when it is too large or the peer has gone. Never
// raises SIGPIPE.
inline bool send(int fd, const Message& message) {
    if (message.size() > MAX_FIELDS)
        return false;
    std::string out;
    appendNumber(out, static_cast<std::uint32_t>(message.size()));
    for (const auto& field : message) {
        if (field.size() > MAX_FIELD_BYTES || out.size() + field.size() > MAX_MESSAGE_BYTES)
            return false;
        appendNumber(out, static_cast<std::uint32_t>(field.size()));
        out += field;
    }
    std::size_t done = 0;
    while (done < out.size()) {
        const auto n = skiffmate::retryingInterrupted(
            [&] { return ::send(fd, out.data() + done, out.size() - done, MSG_NOSIGNAL); });
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

inline bool readNumber(int fd, std::uint32_t& value) {
    char bytes[sizeof value];
    if (skiffmate::readAll(fd, bytes, sizeof bytes) != static_cast<ssize_t>(sizeof bytes))
        return false;
    std::memcpy(&value, bytes, sizeof value);
    return true;
}

// Reads one message from fd: false at the end of the stream, on an error or when the message
// exceeds a bound.
inline bool receive(int fd, Message& message) {
    message.clear();
    std::uint32_t count = 0;
    if (!readNumber(fd, count) || count > MAX_FIELDS)
        return false;
    std::size_t total = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t length = 0;
        if (!readNumber(fd, length) || length > MAX_FIELD_BYTES || total + length > MAX_MESSAGE_BYTES)
            return false;
        total += length;
        std::string field(length, '\0');
        if (length > 0 && skiffmate::readAll(fd, field.data(), length) != static_cast<ssize_t>(length))
            return false;
        message.push_back(std::move(field));
    }
    return true;
}

// The helper's messages: log lines ("log", level, text) while an operation runs, then its
// result ("result", fields of the operation).
constexpr const char* LOG = "log";
constexpr const char* RESULT = "result";

} // namespace libappimagewire
