/*
 * Plays one question of the colour-box game by reading the placing model and tapping the matching
 * boxes.
 */
#include "tests/minigames/memory/tapthecolor/TapTheColorSolver.h"

#include "minigames/memory/tapthecolor/MG_tapTheColor.h"

using Mindolo::MiniGamesCollection::TapTheColor::MG_tapTheColor;

bool AnswerTapTheColor(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<MG_tapTheColor>();
    if (!game || !game->MG_answerOpen()) return false;
    // The stamp tells this question from the next, so no tap is spent on a question that follows.
    const uint64_t stamp = game->MG_questionStamp();
    if (!game->canClickAnswer) {
        if (!play.Until([&] { return game->memorizeItBtn && game->memorizeItBtn->activeSelf(); }, 3))
            return false;
        if (!play.Tap(game->memorizeItBtn.get()) || !game->canClickAnswer) return false;
        play.Seconds(0.25);
    }
    for (int taps = 0; taps < 50; ++taps) {
        const auto* placing = game->placing();
        // If the question closes midway, for instance because time ran out, it counts as answered
        // once at least one box was tapped.
        if (!placing || game->MG_questionStamp() != stamp || !game->MG_answerOpen()) return taps > 0;
        if (placing->Done()) return true;
        // The number of dots already placed is also the index of the dot that comes next.
        const int want = placing->question.dots[static_cast<size_t>(placing->totalCorrectColors)];
        int box = -1;
        // Used boxes are no longer live and are passed over.
        for (size_t k = 0; k < placing->live.size() && box < 0; ++k)
            if (placing->live[k] && (placing->question.boxes[k] == want) == right) box = static_cast<int>(k);
        if (box < 0) return false;
        if (!play.Tap(game->bottomPallete[static_cast<size_t>(box)].get())) return false;
        if (!right) return true;
    }
    return false;
}
