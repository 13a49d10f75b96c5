// Pictures of a play for looking at by eye: written only when QUORVEL_SHOT_DIR names a folder.
#pragma once

#include <cstdlib>
#include <string>

#include "platform/render/Renderer.h"
#include "tests/minigames/support/PlayFixture.h"

namespace maze_test {

inline void Shot(minigame_test::PlayFixture& play, const std::string& name) {
    const char* dir = std::getenv("QUORVEL_SHOT_DIR");
    if (!dir || !*dir) return;
    std::string error;
    if (!render::SaveScreenshot(play.h.engine(), 750, 1334, std::string(dir) + "/" + name + ".png", error))
        ADD_FAILURE() << error;
}

}  // namespace maze_test
