// The one-pass reader of a desktop entry's main "Name" against GKeyFile on arbitrary bytes:
// whatever it decides itself must be what GKeyFile gives after loading the whole file.

#include "desktopentryname_p.h"
#include "glibhandles_p.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

std::optional<std::string> keyFileName(std::string_view data) {
    const std::unique_ptr<GKeyFile, gKeyFileDeleter> keyFile(g_key_file_new());
    if (!g_key_file_load_from_data(keyFile.get(), data.data(), data.size(), G_KEY_FILE_KEEP_TRANSLATIONS, nullptr))
        return std::nullopt;
    const GCharHandle name(
        g_key_file_get_string(keyFile.get(), G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_NAME, nullptr));
    if (name == nullptr)
        return std::nullopt;
    return std::string(name.get());
}

void mustAgree(const char* what, const std::optional<std::string>& ours, const std::optional<std::string>& theirs) {
    if (ours == theirs)
        return;
    std::fprintf(stderr, "%s: ours %s \"%s\", GKeyFile's %s \"%s\"\n", what, ours ? "found" : "none",
                 ours ? ours->c_str() : "", theirs ? "found" : "none", theirs ? theirs->c_str() : "");
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto theirs = keyFileName(text);

    const auto quick = quickDesktopEntryName(text);
    if (quick.outcome == NameOutcome::Found)
        mustAgree("one-pass reader", quick.name, theirs);
    else if (quick.outcome == NameOutcome::NoName)
        mustAgree("one-pass reader", std::nullopt, theirs);
    mustAgree("desktopEntryName", desktopEntryName(text), theirs);
    // Several keys at once: each as GKeyFile gives it.
    const auto values = desktopEntryValues(text, {"Exec", "Name"});
    mustAgree("desktopEntryValues", values ? values->back() : std::nullopt, theirs);
    return 0;
}
