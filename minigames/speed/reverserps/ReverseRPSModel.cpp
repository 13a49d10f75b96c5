/*
 * Holds the rules as plain functions without screen state: Beats is the base, Verdict turns it
 * round for a red ring, and CorrectAnswerIndex searches the tiles with Verdict.
 */
#include "minigames/speed/reverserps/ReverseRPSModel.h"

#include <algorithm>

namespace Mindolo::MiniGamesCollection::ReverseRPS {

bool Beats(RPS a, RPS b) {
    return (a == RPS::Rock && b == RPS::Scissor) || (a == RPS::Scissor && b == RPS::Paper) ||
           (a == RPS::Paper && b == RPS::Rock);
}

bool Verdict(RPS tapped, RPS shape, bool reversed) {
    // Equal shapes are wrong in both rings, since Beats is false for them.
    return reversed ? Beats(shape, tapped) : Beats(tapped, shape);
}

// Rock in a blue ring gives 1 (Paper), in a red ring 0 (Scissor).
int CorrectAnswerIndex(RPS shape, bool reversed) {
    for (int k = 0; k < 3; ++k)
        if (Verdict(kTileOrder[k], shape, reversed)) return k;
    return 0;
}

Question Make(eng::Random& random, int i, bool tutorial) {
    Question q;
    q.shape = static_cast<RPS>(random.Range(0, 3));
    q.reversed = random.Range(0, 2) == 0;
    if (tutorial && i >= 0 && i < kScriptedQuestions) {
        const Question script[kScriptedQuestions] = {
            {RPS::Rock, false}, {RPS::Paper, false}, {RPS::Scissor, false}, {RPS::Rock, true}};
        q = script[i];
    }
    return q;
}

bool TilesMove(eng::Random& random, int difficulty) {
    if (difficulty == 2) return random.Range(0, 3) == 0;
    return difficulty >= 3;
}

std::array<int, 3> Permutation(eng::Random& random) {
    std::array<int, 3> p = {0, 1, 2};
    std::array<uint32_t, 3> keys = {random.NextU32(), random.NextU32(), random.NextU32()};
    // Sorts the indices by random keys: keys 50, 10, 30 give {1, 2, 0}. The unchanged order can
    // come up too.
    std::sort(p.begin(), p.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    return p;
}

}  // namespace Mindolo::MiniGamesCollection::ReverseRPS
