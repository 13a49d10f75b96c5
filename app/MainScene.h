// The program's scene and services. BuildMainScene makes what the game shows (the UI root now;
// the screens join it as they are written). InstallServices wires the desktop services, or the
// headless ones (silent audio, no clipboard, no browser), into the engine.
#pragma once

#include "app/Options.h"
#include "platform/engine/Engine.h"

namespace render {
class Window;
}

namespace app {

enum class Mode { Window, Headless };

// The size of the headless screen (and of its screenshots): the reference resolution.
inline constexpr int kHeadlessWidth = 750, kHeadlessHeight = 1334;

// Provides the options, data folder, preferences, HTTP, analytics, advert, share, URL opener,
// vibration and audio. A window must be given in Window mode; it is added as a system and must
// outlive the engine.
void InstallServices(eng::Engine& engine, const Options& options, Mode mode,
                     render::Window* window = nullptr);

// Builds the main scene into the engine (call it through engine.LoadScene).
void BuildMainScene(eng::Engine& engine);

}  // namespace app
