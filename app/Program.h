// The quorvel program: Main parses the command line and runs the window or the headless run.
// The pieces are separate so that tests and benchmarks can start the same program.
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/MainScene.h"
#include "app/Options.h"
#include "platform/engine/Engine.h"

namespace app {

// The exit code of a run refused because another run holds its data folder.
inline constexpr int kFolderInUse = 3;

// An engine on the system clocks (window) or on manual clocks stepped by 1/64 s (headless),
// seeded from --seed, else from the clock (window) or with 1 (headless).
std::unique_ptr<eng::Engine> MakeEngine(const Options& options, Mode mode);

// The headless run: --frames frames (1 when there is neither frames nor a script), then the
// script, then the --screenshot. Returns the exit code.
int RunHeadless(const Options& options, const std::optional<std::string>& script, std::ostream& out,
                std::ostream& err);
// The window's frame loop until it closes (or --frames frames). Returns the exit code.
int RunWindow(const Options& options, std::ostream& err);

// The whole program: 0 done, 1 a failed script check, 2 a bad option or an unreadable script.
int Main(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace app
