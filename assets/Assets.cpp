/*
 * Copies each built-in name and text into owning strings for the engine's resources.
 */
#include "assets/Assets.h"

#include <string>

#include "platform/engine/Engine.h"

namespace quorvel::assets {

void RegisterBuiltins(eng::Engine& engine) {
    for (auto& t : BuiltinTexts()) engine.resources().AddText(std::string(t.name), std::string(t.text));
}

}  // namespace quorvel::assets
