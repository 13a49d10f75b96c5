/*
 * Picks the word of a question and clamps the catalogue's sizes to the screen's limits.
 */
#include "minigames/speed/bluepink/BluePinkModel.h"

#include "minigames/kit/Catalogue.h"

namespace Mindolo::MiniGamesCollection::MG_BluePink {

int Draw(eng::Random& random, int qi, bool tutorial) {
    // Drawn even in a tutorial, which ignores it, so both modes move the random generator on by
    // the same amount.
    const int drawn = random.Range(0, 2);
    return tutorial ? qi % 2 : drawn;
}

std::string Word(int answer) {
    return answer == pink ? "Pink" : "Blue";
}

Sizes FromCatalogue(int x, int y, int z) {
    Sizes s;
    s.width = gamekit::ClampValue(kKey, "x", x, kMinButton, kMaxButtonWidth);
    s.height = gamekit::ClampValue(kKey, "y", y, kMinButton, kMaxButtonHeight);
    s.font = gamekit::ClampValue(kKey, "z", z, kMinFont, kMaxFont);
    return s;
}

}  // namespace Mindolo::MiniGamesCollection::MG_BluePink
