// The play screen laid out in code at the 750 x 1334 reference: chrome, dots, hand, pointers,
// labels, card template, surrender dialog and countdown, wired into a GamesController.
#pragma once

namespace eng {
class Object;
}
class GamesController;

// Builds the screen inactive under parent (the navigator shows it) and returns its controller.
GamesController* BuildGamesController(eng::Object* parent);
