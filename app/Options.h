// The command line of the quorvel program, parsed into a record that the engine provides as a
// service, so that the configuration loader and the others can read --config-url and the rest.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    std::filesystem::path dataDir;  // empty: $XDG_DATA_HOME/quorvel
    std::string configUrl;          // empty: the configuration loader's own address
    std::optional<uint64_t> seed;   // empty: from the clock (windowed) or 1 (headless)
    bool headless = false;
    std::string script;      // a file, "-" for standard input, or empty
    std::string screenshot;  // a PNG taken when the run ends, or empty
    std::optional<int> frames;
    bool help = false;
};

struct ParseResult {
    bool ok = true;
    std::string error;  // what was wrong, for the user
};

ParseResult ParseOptions(const std::vector<std::string>& args, Options& out);
std::string UsageText();

}  // namespace app
