/*
 * Plays the two strand games through simulated taps and drags, reading the game's state to decide
 * on the next input. The primase solver repeats a cycle of measuring, dragging and waiting until
 * the strand stands as wanted, then taps once. The polymerase solver taps one letter per open pair
 * and waits for the next pair to show. Both compare the question stamp while waiting, so a change
 * of question ends the wait, and both limit their loops so that a stuck game cannot hang a test.
 */
#include "tests/minigames/memory/dna/DnaSolver.h"

#include <cmath>
#include <cstdlib>

#include "minigames/memory/dna/MG_DNApolymerase.h"
#include "minigames/memory/dna/MG_DNAprimase.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

using namespace Mindolo::MiniGamesCollection::MG_DNA;

namespace {

// The question's widgets have moved in and no lock-out holds input.
bool Settle(minigame_test::PlayFixture& play, MG_DNAprimase& game) {
    const uint64_t stamp = game.MG_questionStamp();
    // The wait also succeeds when answering closes or the question changes, so success does not
    // prove that the strand is in place. The caller checks MG_answerOpen again before it acts.
    return play.Until(
        [&] {
            const auto* area = game.scrollAreaWG.get();
            const bool placed = area && std::fabs(area->object().localPosition().y) < 0.01f;
            return (placed && !game.lockedOut()) || !game.MG_answerOpen() || game.MG_questionStamp() != stamp;
        },
        3);
}

// The start of the pairing segment whose level offset is nearest the strand's offset now.
int NearestSegment(const MG_DNAprimase& game) {
    // The -1 means that no segment has been found, and bestDistance counts only once best has been
    // set. Starts too near the end for the whole primer are turned down by SegmentMatches, so the
    // loop may run over the full strand.
    int best = -1;
    float bestDistance = 0;
    for (int i = 0; i < game.dnaLength(); ++i) {
        if (!primase::SegmentMatches(game.DNAacids(), game.primerAcids(), i)) continue;
        const float d = std::fabs(primase::LevelOffset(i, game.AreaHeight()) - game.dnaY());
        if (best < 0 || d < bestDistance) best = i, bestDistance = d;
    }
    return best;
}

}  // namespace

void DragStrand(minigame_test::PlayFixture& play, float dy) {
    auto* game = play.game<MG_DNAprimase>();
    if (!game || !game->scrollAreaWG) return;
    const eng::Vec2 from = play.WindowOf(game->scrollAreaWG->object());
    std::vector<eng::Vec2> path;
    eng::Vec2 at = from;
    const float step = 40, tail = 0.5f;
    // The drag is split into equal steps of at most 40 units and a last one of 0.5. For dy = 100
    // the body is 99.5, made in 3 steps of about 33.2. copysign gives the tail the direction of
    // dy, so a downward drag also ends slowly.
    const float body = dy - std::copysign(tail, dy);
    const int n = std::max(1, static_cast<int>(std::ceil(std::fabs(body) / step)));
    for (int k = 1; k <= n; ++k) {
        const eng::Vec2 d = play.WindowDelta({0, body / static_cast<float>(n)});
        at = {at.x + d.x, at.y + d.y};
        path.push_back(at);
    }
    const eng::Vec2 d = play.WindowDelta({0, dy - body});
    path.push_back({at.x + d.x, at.y + d.y});
    play.Drag(from, path);
}

bool AnswerDNAprimase(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<MG_DNAprimase>();
    if (!game || !game->scrollAreaWG) return false;
    eng::Object* area = &game->scrollAreaWG->object();
    // With answering closed the tap is still sent, so a test can see that it has no effect, and
    // the result is false.
    if (!game->MG_answerOpen()) {
        play.Tap(area);
        return false;
    }
    if (!Settle(play, *game)) return false;
    for (int tries = 0; tries < 300 && game->MG_answerOpen(); ++tries) {
        const bool level = game->currentAcid1() != nullptr;
        // A right dock needs a level segment and a wrong one needs none, so one comparison serves
        // both. A wrong dock returns false because it does not end the question.
        if (level == right) {
            play.Tap(area);
            return right;
        }
        if (!right) {
            DragStrand(play, static_cast<float>(kBaseHeight));
            continue;
        }
        // The target is looked up afresh on each pass, since after a clamped drag another segment
        // may be the nearest.
        const int target = NearestSegment(*game);
        if (target < 0) return false;
        const float need = primase::LevelOffset(target, game->AreaHeight()) - game->dnaY();
        // One drag stays on screen; farther segments take several.
        DragStrand(play, std::clamp(need, -500.0f, 500.0f));
        // A strand that still coasts would make the next measurement of dnaY stale.
        play.Until([&] { return std::fabs(game->dnaYmomentum()) < 1; }, 1);
    }
    return false;
}

bool AnswerDNApolymerase(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<MG_DNApolymerase>();
    if (!game) return false;
    auto button = [&](int k) { return game->answerButtons[static_cast<size_t>(k)].get(); };
    if (!game->MG_answerOpen()) {
        play.Tap(button(0));
        return false;
    }
    for (int taps = 0; taps < 300; ++taps) {
        const uint64_t stamp = game->MG_questionStamp();
        play.Until(
            [&] {
                return (game->currentPoolPair() && !game->lockedOut()) || !game->MG_answerOpen() ||
                       game->MG_questionStamp() != stamp;
            },
            3);
        // The result of the wait is not used. Checking the state here covers a timeout as well as
        // a question that closed.
        if (!game->MG_answerOpen() || !game->currentPoolPair()) return false;
        const int i = game->currentPairI();
        const int b = polymerase::ButtonFor(game->entireDNApairs()[static_cast<size_t>(2 * i)]);
        if (b < 0) return false;
        if (!right) {
            // The next button, wrapping from 3 to 0, always differs from b and so carries a letter
            // that does not pair.
            play.Tap(button((b + 1) % 4));
            return false;
        }
        play.Tap(button(b));
        // The index was read before the tap, so i is the pair just completed. When it is the last
        // one, the strand is whole.
        if (i + 1 >= game->dnaLength()) return true;
    }
    return false;
}
