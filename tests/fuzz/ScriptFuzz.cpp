// The headless script parser on any text: it parses or refuses with a line that quotes no raw
// control byte, and every command it keeps has a known verb.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<app::ScriptCommand> commands;
    std::string error;
    if (!app::ParseScript(text, commands, error)) {
        if (error.empty() || error.size() > 1200) std::abort();
        for (char ch : error)
            if (static_cast<unsigned char>(ch) < 0x20) std::abort();
        return 0;
    }
    for (const auto& c : commands)
        if (c.verb.empty() || c.words.size() != c.quoted.size()) std::abort();
    return 0;
}
