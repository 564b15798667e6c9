// The configuration file's reader and writer on any text: a value written into it is read
// back byte for byte, every other key keeps its value, and writing it again changes nothing.

#include "common/configfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace config = skiffmate::config;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // the input: a value, a NUL byte, then the file's text
    const std::string input(reinterpret_cast<const char*>(data), size);
    const auto split = input.find('\0');
    const auto value = input.substr(0, split);
    const auto text = split == std::string::npos ? std::string() : input.substr(split + 1);

    const config::Settings before(config::parse(text));
    const auto edited = config::edit(text, {{"Skiffmate", "destination", value}});
    const config::Settings after(config::parse(edited));
    if (after.value("Skiffmate", "destination") != value)
        std::abort();
    for (const auto& setting : before.all()) {
        if (setting.section == "Skiffmate" && setting.key == "destination")
            continue;
        if (after.value(setting.section, setting.key) != before.value(setting.section, setting.key))
            std::abort();
    }
    if (config::edit(edited, {{"Skiffmate", "destination", value}}) != edited)
        std::abort();
    const auto removed = config::edit(edited, {{"Skiffmate", "destination", std::nullopt}});
    if (config::Settings(config::parse(removed)).value("Skiffmate", "destination").has_value())
        std::abort();
    return 0;
}
