// The screen of the equation board, registered under "MiniGames/MG_puzzle3x3".
#pragma once

#include "platform/engine/Object.h"

namespace Quorvel {

// Builds the controller with its board, grids, intro panel, prompts and listeners under
// parent, and returns its root (inactive until its parent tree is).
eng::Object* BuildPuzzle3x3Template(eng::Object* parent);

}  // namespace Quorvel
