// A screenshot of the headless screen, written only when QUORVEL_SHOTS names a folder, so that
// a developer can look at a question as a player sees it.
#pragma once

#include <cstdlib>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"

inline void ShotOnRequest(eng::Engine& engine, const std::string& name) {
    const char* dir = std::getenv("QUORVEL_SHOTS");
    if (!dir || !*dir) return;
    std::string error;
    render::SaveScreenshot(engine, 750, 1334, std::string(dir) + "/" + name + ".png", error);
}
