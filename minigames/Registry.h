// The one list of mini-games: each row is a catalogue key and the factory of its screen
// template. The program, the tests and the benchmarks all iterate this list.
#pragma once

#include <span>
#include <string_view>

#include "platform/engine/Engine.h"

namespace Quorvel {

struct MiniGameEntry {
    std::string_view key;
    // Builds the mini-game's screen under parent and returns its root.
    eng::Object* (*buildTemplate)(eng::Object* parent);
};

std::span<const MiniGameEntry> AllMiniGames();

// The key "dontbelong" plays Don't Belong, or Unique while this stored setting is 1.
inline constexpr const char* kPlaysUniquePreference = "dontbelongPlaysUnique";

// Registers every template under "MiniGames/MG_" + key.
void RegisterMiniGameTemplates(eng::Engine& engine);

}  // namespace Quorvel
