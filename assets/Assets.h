// The built-in text resources: "defaultConfig", "BuildInfo" and the localisation table.
#pragma once

#include <string_view>
#include <vector>

namespace eng {
class Engine;
}

namespace quorvel::assets {

struct BuiltinText {
    std::string_view name;
    std::string_view text;
};

const std::vector<BuiltinText>& BuiltinTexts();

// Adds every built-in text to the engine's resources.
void RegisterBuiltins(eng::Engine& engine);

}  // namespace quorvel::assets
