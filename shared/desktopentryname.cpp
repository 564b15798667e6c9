// Values of a desktop entry's main group ("Name" and others), read in one pass over the
// file's bytes.
//
// Scanning many entries for a few keys, a full GKeyFile per file (every key of every group and
// translation copied into hash tables) costs several times reading the files. This reader
// follows GKeyFile's line rules instead: a file with a line GKeyFile refuses has no values,
// the last value of a key in the [Desktop Entry] group wins, and the value is decoded as
// g_key_file_get_string decodes it. What it does not decide itself (NUL bytes, non-ASCII
// locale names) goes to GKeyFile.

#include "desktopentryname_p.h"

#include "glibhandles_p.h"

#include <cstring>
#include <optional>
#include <vector>

namespace {

constexpr std::string_view mainGroup = "Desktop Entry";

// g_ascii_isspace, which leaves out the vertical tab (0x0B)
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isControl(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

bool isAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

enum class LineKind { Comment, Group, KeyValue, Invalid, Undecided };

bool isUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xc0) == 0x80;
}

// "[name]" with only blanks after it; the name may not hold brackets or control characters.
// GKeyFile steps over the "]" and each blank as a UTF-8 character, so continuation bytes
// after either are passed over too.
bool isGroupLine(std::string_view line, std::string_view& name) {
    if (line.empty() || line.front() != '[')
        return false;
    const auto close = line.find(']');
    if (close == std::string_view::npos)
        return false;
    for (auto i = close + 1; i < line.size(); ++i) {
        if (line[i] != ' ' && line[i] != '\t' && !isUtf8Continuation(line[i]))
            return false;
    }
    name = line.substr(1, close - 1);
    return true;
}

bool isGroupName(std::string_view name) {
    if (name.empty())
        return false;
    for (const char c : name) {
        if (c == '[' || c == ']' || isControl(c))
            return false;
    }
    return true;
}

// A key as GKeyFile accepts it: no brackets or "=" in the name, no blank at either end, and
// an optional "[locale]" of letters, digits and "-_.@" at the very end.
LineKind checkKey(std::string_view key) {
    std::size_t q = 0;
    while (q < key.size() && key[q] != '=' && key[q] != '[' && key[q] != ']')
        ++q;
    if (q == 0 || key.front() == ' ' || key[q - 1] == ' ')
        return LineKind::Invalid;
    if (q < key.size() && key[q] == '[') {
        ++q;
        while (q < key.size() && key[q] != ']') {
            const char c = key[q];
            if (static_cast<unsigned char>(c) >= 0x80)
                return LineKind::Undecided; // GLib's Unicode letter classes
            if (!isAsciiAlnum(c) && c != '-' && c != '_' && c != '.' && c != '@')
                return LineKind::Invalid;
            ++q;
        }
        if (q >= key.size())
            return LineKind::Invalid;
        ++q;
    }
    return q < key.size() ? LineKind::Invalid : LineKind::KeyValue;
}

// What g_key_file_get_string makes of a raw value: nothing when it is not UTF-8; unknown
// escapes are kept as they stand and a lone backslash at the end is dropped.
std::optional<std::string> decodeValue(std::string_view raw) {
    if (!g_utf8_validate(raw.data(), static_cast<gssize>(raw.size()), nullptr))
        return std::nullopt;
    std::string value;
    value.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            value += raw[i];
            continue;
        }
        if (++i == raw.size())
            break;
        switch (raw[i]) {
            case 's':
                value += ' ';
                break;
            case 'n':
                value += '\n';
                break;
            case 't':
                value += '\t';
                break;
            case 'r':
                value += '\r';
                break;
            case '\\':
                value += '\\';
                break;
            default:
                value += '\\';
                value += raw[i];
        }
    }
    return value;
}

struct Parser {
    explicit Parser(const std::vector<std::string_view>& wanted) : keys(wanted), raw(wanted.size()) {}

    const std::vector<std::string_view>& keys;
    std::vector<std::optional<std::string_view>> raw; // the last raw value of each key
    std::string_view startGroup;
    std::string_view currentGroup;
    bool inGroup = false; // false before the first group line

    LineKind line(std::string_view text) {
        std::size_t start = 0;
        while (start < text.size() && isSpace(text[start]))
            ++start;
        text.remove_prefix(start);
        if (text.empty() || text.front() == '#')
            return LineKind::Comment;

        std::string_view group;
        if (isGroupLine(text, group)) {
            if (!isGroupName(group))
                return LineKind::Invalid;
            if (startGroup.empty())
                startGroup = group;
            currentGroup = group;
            inGroup = true;
            return LineKind::Group;
        }

        const auto equals = text.find('=');
        if (equals == std::string_view::npos || equals == 0 || !inGroup)
            return LineKind::Invalid;
        auto keyEnd = equals;
        while (keyEnd > 0 && isSpace(text[keyEnd - 1]))
            --keyEnd;
        const auto key = text.substr(0, keyEnd);
        const auto kind = checkKey(key);
        if (kind != LineKind::KeyValue)
            return kind;

        auto valueStart = equals + 1;
        while (valueStart < text.size() && isSpace(text[valueStart]))
            ++valueStart;
        const auto value = text.substr(valueStart);

        // GKeyFile refuses a file whose first group declares another encoding.
        if (key == "Encoding" && currentGroup == startGroup &&
            (value.size() != 5 || g_ascii_strncasecmp(value.data(), "UTF-8", 5) != 0))
            return LineKind::Invalid;
        if (currentGroup == mainGroup) {
            for (std::size_t i = 0; i < keys.size(); ++i) {
                if (key == keys[i])
                    raw[i] = value;
            }
        }
        return LineKind::KeyValue;
    }
};

} // namespace

QuickValues quickDesktopEntryValues(std::string_view data, const std::vector<std::string_view>& keys) {
    if (std::memchr(data.data(), '\0', data.size()) != nullptr)
        return {ValuesOutcome::Undecided, {}};

    Parser parser(keys);
    while (!data.empty()) {
        const auto newline = data.find('\n');
        auto text = data.substr(0, newline);
        // GKeyFile drops one carriage return before a line feed, not at the very end.
        if (newline != std::string_view::npos && !text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        data.remove_prefix(newline == std::string_view::npos ? data.size() : newline + 1);

        switch (parser.line(text)) {
            case LineKind::Invalid:
                return {ValuesOutcome::NotLoaded, {}};
            case LineKind::Undecided:
                return {ValuesOutcome::Undecided, {}};
            default:
                break;
        }
    }

    QuickValues result{ValuesOutcome::Loaded, std::vector<std::optional<std::string>>(keys.size())};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (parser.raw[i])
            result.values[i] = decodeValue(*parser.raw[i]);
    }
    return result;
}

std::optional<std::vector<std::optional<std::string>>> desktopEntryValues(std::string_view data,
                                                                          const std::vector<std::string_view>& keys) {
    auto quick = quickDesktopEntryValues(data, keys);
    if (quick.outcome == ValuesOutcome::Loaded)
        return std::move(quick.values);
    if (quick.outcome == ValuesOutcome::NotLoaded)
        return std::nullopt;

    const auto keyFile = makeKeyFile();
    if (!g_key_file_load_from_data(keyFile.get(), data.data(), data.size(), G_KEY_FILE_KEEP_TRANSLATIONS, nullptr))
        return std::nullopt;
    std::vector<std::optional<std::string>> values(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto value = keyFileString(keyFile.get(), G_KEY_FILE_DESKTOP_GROUP, std::string(keys[i]).c_str());
        if (value)
            values[i] = std::string(value.get());
    }
    return values;
}

QuickName quickDesktopEntryName(std::string_view data) {
    const auto quick = quickDesktopEntryValues(data, {"Name"});
    if (quick.outcome == ValuesOutcome::Undecided)
        return {NameOutcome::Undecided, {}};
    if (quick.outcome == ValuesOutcome::NotLoaded || !quick.values.front())
        return {NameOutcome::NoName, {}};
    return {NameOutcome::Found, *quick.values.front()};
}

std::optional<std::string> desktopEntryName(std::string_view data) {
    auto values = desktopEntryValues(data, {"Name"});
    if (!values)
        return std::nullopt;
    return std::move(values->front());
}
