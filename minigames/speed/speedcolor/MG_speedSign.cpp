/*
 * Runs the Speed Sign questions: an equation drops in, four operator tiles fade in and one tap is
 * judged. MG_prepareQuestion clears what the last question left on the shared widgets before it
 * shows the new equation. TileClicked stores the tapped index and ends the wait, then
 * MG_processAnswer compares it with signIndex and fades the equation out. Tile indices and sign
 * values are the same numbers, so the order of answerButtons matters.
 */
#include "minigames/speed/speedcolor/MG_speedSign.h"

#include <algorithm>
#include <climits>

#include "core/play/GamesController.h"
#include "minigames/kit/Catalogue.h"
#include "minigames/kit/Fades.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace {

constexpr float kLabelFadeSeconds = 0.5f, kPulse = 0.2f;
constexpr float kShake = 40, kPointerSize = 200;
constexpr float kWrongFadeDelay = 1.3f, kWrongFadeSeconds = 0.2f;

// The child count is checked first because child(0) needs a child to exist; a tile without one is
// left uncoloured.
ui::Sprite* Background(const ui::Label* tile) {
    if (!tile || tile->object().childCount() == 0) return nullptr;
    return tile->object().child(0)->GetComponent<ui::Sprite>();
}

}  // namespace

MiniGame MG_speedSign::MG_basicConfig() {
    MiniGame record;
    record.title = std::string(SpeedSign::kTitle);
    record.key = std::string(SpeedSign::kKey);
    record.category = MiniGameCategory::Speed;
    record.timer = {-1, 8, 6, 5};
    record.penalty = {-1};
    record.questions = {4, 10};
    record.z = {8, 10, 15, 20};
    return record;
}

void MG_speedSign::MG_awake() {
    for (int k = 0; k < 4; ++k) {
        ui::Label* tile = answerButtons[k].get();
        if (!tile) continue;
        // Tiles are active while their clicks are connected; MG_initGame hides them again.
        tile->object().SetActive(true);
        eng::Ref<MG_speedSign> self(this);
        ui::Events::Of(tile->object()).click.Add([self, k](eng::Object*) {
            if (self) self->TileClicked(k);
        });
    }
}

void MG_speedSign::MG_initGame() {
    MG_setStagePopupY(-120);
    MG_defaultAnimationForCorrectAnswer = false;
    MG_tutorialText(SpeedSign::kTutorialText);
    for (auto& tile : answerButtons)
        if (tile) tile->object().SetActive(false);
    // Small ranges still deal a valid equation (the draws fall back to their lower ends).
    maxNumberRange = gamekit::CatalogueValue(MG_key(), "z", MG_z, std::min(MG_z, SpeedSign::kMaxRange));
    MG_correctAnswerDelay = 0.2f;
    // Matches the fade of a wrongly answered equation: 1.3 s of waiting plus 0.2 s of fading end
    // at 1.5 s. Change the three values together.
    MG_wrongAnswerDelay = 1.5f;
}

void MG_speedSign::MG_prepareQuestion(int i) {
    // -1 equals no sign, so a question without a tap is judged wrong.
    userAnswerButtonIndex = -1;
    question_ = SpeedSign::Make(engine().random(), i, MG_isTutorial(), maxNumberRange);
    signIndex = question_.sign;

    if (ui::Label* label = questionLBL.get()) {
        eng::Object& o = label->object();
        // Tweens may be bound to the label, as the alpha fade is, or to its object, as the drop
        // is, so both targets are cleared. A tween still running would overwrite the alpha,
        // position, scale and rotation set below.
        tw::Kill(engine(), tw::Target(*label));
        tw::Kill(engine(), tw::Target(o));
        label->SetAlpha(1);
        label->SetText(question_.Equation());
        o.SetActive(true);
        o.SetLocalPosition({0, kDropFromY, 0});
        o.SetLocalScale(eng::Vec3::One());
        o.SetLocalEuler({0, 0, 0});
        // The equation falls from 600 to 200 in 0.3 s, and InCirc makes it gather speed on the way
        // down.
        MG_scope().Keep(tw::LocalMoveY(o, kRestY, kDropSeconds).SetEase(tw::Ease::InCirc));
    }
    for (auto& ref : answerButtons) {
        ui::Label* tile = ref.get();
        if (!tile) continue;
        // Stops a pulse from the last tap before the scale is put back to one; otherwise it could
        // go on resizing the tile.
        tw::Kill(engine(), tw::Target(tile->object()));
        tile->SetAlpha(0);
        if (ui::Sprite* bg = Background(tile)) bg->SetColor(buttonColor);
        // Undoes the lock that MG_processAnswer puts on the touch areas; without it the tiles
        // would take no taps after the first question.
        if (auto* area = tile->object().GetComponent<ui::TouchArea>()) area->SetEnabled(true);
        tile->object().SetLocalScale(eng::Vec3::One());
        MG_scope().Keep(gamekit::FadeIn(tile->object(), kLabelFadeSeconds));
    }
    if (MG_isTutorial())
        if (ui::Label* right = answerButtons[signIndex].get())
            MG_showTutorialHand(&right->object(), 0, TutorialHandMode::click);
}

void MG_speedSign::TileClicked(int k) {
    // The answer is claimed before anything is stored, so a refused tap leaves the recorded index
    // alone.
    if (!isActiveAndEnabled() || !MG_takeAnswer()) return;
    GamesController* gc = MG_gamesController.get();
    if (gc) gc->PlaySound(gc->bubbleSound);
    userAnswerButtonIndex = k;
    MG_waitForAnswer = false;
    if (ui::Label* tile = answerButtons[k].get()) MG_pulseClickedButton(&tile->object(), kPulse, kPulse);
}

bool MG_speedSign::MG_processAnswer() {
    // Locks all four tiles while the result is shown, until the next question unlocks them.
    for (auto& tile : answerButtons)
        if (tile)
            if (auto* area = tile->object().GetComponent<ui::TouchArea>()) area->SetEnabled(false);
    const bool right = userAnswerButtonIndex == signIndex;
    if (ui::Label* target = answerButtons[signIndex].get())
        MG_showAnswerPointers(&target->object(), kPointerSize, right, !right);
    if (ui::Label* label = questionLBL.get()) {
        // Kept by the question, so the next equation never fades with this one.
        if (right) {
            // The fade lasts as long as the pause after a correct answer, 0.2 s, so the equation
            // is gone when the pause ends.
            MG_scope().Keep(gamekit::FadeOut(label->object(), MG_correctAnswerDelay));
        } else {
            MG_wrongAnswerShake(&label->object(), kShake);
            // The delay keeps the equation readable while it shakes and the pointers show the
            // right sign.
            MG_scope().Keep(gamekit::FadeTo(*label, 0, kWrongFadeSeconds, kWrongFadeDelay));
        }
    }
    return right;
}
