/*
 * Runs a tap game in which a shape and its ring decide which of three tiles is right. Preparing a
 * question starts generateQuestion, which shows the shape and then opens the tiles; a tap runs
 * animateBtn, which ends the wait for an answer, and MG_processAnswer gives the verdict. The flag
 * wrongAnswerDelay links one question to the next: showCorrentAnswer holds it while the right tile
 * is lit, and the next generateQuestion waits until it drops.
 */
#include "minigames/speed/reverserps/MG_reverseRPS.h"

#include "core/widgets/Breathe.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Sprite.h"

namespace Mindolo::MiniGamesCollection::ReverseRPS {

namespace {
constexpr float kSwapSeconds = 0.2f, kGrowSeconds = 1.2f, kShowSeconds = 0.5f, kHintDelay = 2;
const char* Ring(bool reversed) {
    return reversed ? "box_2" : "box_1";
}
}  // namespace

MiniGame MG_reverseRPS::MG_basicConfig() {
    MiniGame record;
    record.title = std::string(kTitle);
    record.key = std::string(kKey);
    record.category = MiniGameCategory::Speed;
    record.timer = {-1, 10};
    record.penalty = {-1};
    record.questions = {4, 10};
    return record;
}

void MG_reverseRPS::MG_initGame() {
    MG_tutorialText(kTutorialText);
    // The click handlers are added once for the life of the component; adding them at each init
    // would make one tap call OnCellClicked several times.
    if (!m_isInitialized) {
        m_isInitialized = true;
        for (auto& tile : RPSBtns) {
            if (!tile) continue;
            tile->SetActive(true);
            eng::Ref<MG_reverseRPS> self(this);
            ui::Events::Of(*tile).click.Add([self](eng::Object* go) {
                if (self) self->OnCellClicked(go);
            });
        }
        isNewGame = true;
    }
    // Whatever a left play was showing or evaluating ended with it.
    inEvaluationProcess = wrongAnswerDelay = false;
    currentSelectedAnswer = nullptr;
    for (auto& ring : RPSRings)
        if (ring) ring->SetSpriteName("box_3");
    MG_waitForQuestion = false;
}

// Disabling alone could leave a tile at whatever scale it had reached, so the scale is put back to
// one as well.
void MG_reverseRPS::StopBreathing() {
    for (int k = 0; k < 3; ++k) {
        if (RPSBtnsBreath[k]) RPSBtnsBreath[k]->SetEnabled(false);
        if (RPSBtns[k]) RPSBtns[k]->SetLocalScale(eng::Vec3::One());
    }
}

void MG_reverseRPS::MG_prepareQuestion(int index) {
    currentSelectedAnswer = nullptr;
    StopBreathing();
    // The clock waits while the last question's right tile is still lit.
    MG_waitForQuestion = wrongAnswerDelay;
    MG_scope().Start(generateQuestion(index));
    if (MG_isTutorial()) {
        eng::Ref<MG_reverseRPS> self(this);
        // The hint's delay counts from here, so it grows by the time the last right tile stays
        // lit: 2 s, or 2.5 s after a miss. correctIndex() is read when the delay ends, as the new
        // shape is not yet drawn while generateQuestion waits.
        MG_scope().After(kHintDelay + (wrongAnswerDelay ? kShowSeconds : 0), [self] {
            if (self && self->RPSBtnsBreath[self->correctIndex()])
                self->RPSBtnsBreath[self->correctIndex()]->SetEnabled(true);
        });
    }
}

eng::Routine MG_reverseRPS::generateQuestion(int index) {
    while (wrongAnswerDelay) co_await eng::wait::NextFrame{};
    const Question q = Make(engine().random(), index, MG_isTutorial());
    currentRPS = q.shape;
    isReversed = q.reversed;
    if (mainRPSShape) {
        mainRPSShape->SetSpriteName(std::string(kNames[static_cast<int>(currentRPS)]));
        mainRPSShape->SetAlpha(1);
        // The growth starts from scale 1 for each question; without the reset the shape would
        // still be at the 2 it reached before.
        mainRPSShape->object().SetLocalScale(eng::Vec3::One());
        MG_scope().Keep(
            tw::Scale(mainRPSShape->object(), 2.0f, kGrowSeconds).SetEase(tw::Ease::OutElastic, 0.1f));
    }
    if (mainRPSCircle) mainRPSCircle->SetSpriteName(Ring(isReversed));
    if (isNewGame) {
        for (int k = 0; k < 3; ++k)
            if (RPSBtns[k]) RPSBtns[k]->SetLocalPosition(answerSwapPositions[k]);
        isNewGame = false;
    } else if (TilesMove(engine().random(), MG_difficulty)) {
        // Tile k goes to place p[k]. Only positions change: the tile keeps its index and name, so
        // correctIndex() and ValueOf() hold wherever it stands.
        const auto p = Permutation(engine().random());
        for (int k = 0; k < 3; ++k)
            if (RPSBtns[k])
                MG_scope().Keep(tw::LocalMove(*RPSBtns[k], answerSwapPositions[p[k]], kSwapSeconds)
                                    .SetEase(tw::Ease::Linear));
    }
    MG_waitForQuestion = false;
}

// Reads the shape from the object's name, so a tile must bear one of kNames exactly; any other
// name counts as Rock.
RPS MG_reverseRPS::ValueOf(const eng::Object& tile) const {
    for (int k = 0; k < 3; ++k)
        if (tile.name() == kNames[k]) return static_cast<RPS>(k);
    return RPS::Rock;
}

void MG_reverseRPS::OnCellClicked(eng::Object* cellGo) {
    // MG_takeAnswer() stands last so that it is not called for a tap that the other checks refuse.
    if (!cellGo || inEvaluationProcess || !isActiveAndEnabled() || MG_waitForQuestion || !MG_takeAnswer())
        return;
    currentSelectedAnswer = cellGo;
    inEvaluationProcess = true;
    MG_scope().Start(animateBtn(Verdict(ValueOf(*cellGo), currentRPS, isReversed)));
}

eng::Routine MG_reverseRPS::animateBtn(bool right) {
    if (right) {
        co_await eng::wait::NextFrame{};
    } else {
        // Runs in the play's scope, not the question's, because the lit tile has to outlast this
        // question.
        MG_playScope().Start(showCorrentAnswer());
        co_await eng::wait::Seconds{0.06};
        // Each step hides the shape for waits[n] and shows it for waits[n + 1], so the blinking
        // speeds up. With the first 0.06 s it takes about 0.4 s, less than the 0.5 s the ring
        // stays lit.
        const float waits[5] = {0.06f, 0.05f, 0.04f, 0.03f, 0.02f};
        for (int n = 0; n < 5; ++n) {
            if (mainRPSShape) mainRPSShape->SetAlpha(0);
            co_await eng::wait::Seconds{waits[n]};
            if (mainRPSShape) mainRPSShape->SetAlpha(1);
            if (n + 1 < 5) co_await eng::wait::Seconds{waits[n + 1]};
        }
    }
    inEvaluationProcess = false;
    MG_waitForAnswer = false;
}

eng::Routine MG_reverseRPS::showCorrentAnswer() {
    inEvaluationProcess = wrongAnswerDelay = true;
    co_await eng::wait::NextFrame{};
    ui::Sprite* ring = RPSRings[correctIndex()].get();
    if (ring) ring->SetSpriteName(Ring(isReversed));
    co_await eng::wait::Seconds{kShowSeconds};
    if (ring) ring->SetSpriteName("box_3");
    inEvaluationProcess = wrongAnswerDelay = false;
}

bool MG_reverseRPS::MG_processAnswer() {
    eng::Object* tapped = currentSelectedAnswer.get();
    // No tap means animateBtn never ran, so the right tile is lit from here. After a wrong tap it
    // has already been started.
    if (!tapped) {
        MG_playScope().Start(showCorrentAnswer());
        return false;
    }
    return Verdict(ValueOf(*tapped), currentRPS, isReversed);
}

}  // namespace Mindolo::MiniGamesCollection::ReverseRPS
