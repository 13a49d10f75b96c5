/*
 * Shows Speed Color questions on four tiles and judges the tap. MG_awake connects the labels'
 * clicks to TileClicked, MG_prepareQuestion draws a question and paints it onto the tiles, and
 * TileClicked stores the tapped index and ends the wait. MG_processAnswer compares that index with
 * the correct one, so it relies on both having been set for the current question.
 */
#include "minigames/speed/speedcolor/MG_speedColor.h"

#include "core/play/GamesController.h"
#include "minigames/kit/Fades.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace {

constexpr float kLabelFadeSeconds = 0.5f;
constexpr float kShake = 20, kPointerSize = 200;

// The label sits inside its tile, so the parent is the coloured background; a missing label gives
// null.
eng::Object* TileOf(const ui::Label* label) {
    return label ? label->object().parent() : nullptr;
}

}  // namespace

MiniGame MG_speedColor::MG_basicConfig() {
    MiniGame record;
    record.title = std::string(SpeedColor::kTitle);
    record.key = std::string(SpeedColor::kKey);
    record.category = MiniGameCategory::Speed;
    record.timer = {-1, 4, 3, 2};
    record.penalty = {-1};
    record.questions = {4, 12};
    return record;
}

void MG_speedColor::MG_awake() {
    for (int k = 0; k < SpeedColor::kTiles; ++k) {
        ui::Label* label = answerButtons[k].get();
        if (!label) continue;
        // The handler holds a reference and tests it before the call, so a click does nothing once
        // the reference is empty.
        eng::Ref<MG_speedColor> self(this);
        ui::Events::Of(label->object()).click.Add([self, k](eng::Object*) {
            if (self) self->TileClicked(k);
        });
    }
}

void MG_speedColor::MG_initGame() {
    // Tiles stay hidden until MG_prepareQuestion has given them a word and a colour.
    for (auto& label : answerButtons)
        if (eng::Object* tile = TileOf(label.get())) tile->SetActive(false);
    MG_correctAnswerDelay = 0.1f;
    MG_defaultAnimationForCorrectAnswer = false;
    MG_tutorialText(SpeedColor::kTutorialText);
}

void MG_speedColor::MG_prepareQuestion(int i) {
    // Without this reset a question left unanswered would be judged by the previous tap.
    userAnswerButtonIndex = SpeedColor::kNoTile;
    question_ = SpeedColor::Make(engine().random(), i, MG_isTutorial(), prevNumber);
    // The task is remembered so that the next draw can avoid it; the initial -999 matches no task,
    // which leaves the first draw free.
    newNumber = prevNumber = question_.task;
    correctButtonIndex = question_.correct;
    if (questionLBL) questionLBL->SetText(question_.Prompt());

    for (int k = 0; k < SpeedColor::kTiles; ++k) {
        ui::Label* label = answerButtons[k].get();
        eng::Object* tile = TileOf(label);
        if (!label || !tile) continue;
        tile->SetLocalScale(eng::Vec3::One());
        label->SetText(std::string(SpeedColor::kColorNames[question_.word[k]]));
        if (auto* bg = tile->GetComponent<ui::Sprite>()) bg->SetColor(colors[question_.colour[k]]);
        if (auto* area = label->object().GetComponent<ui::TouchArea>()) area->SetEnabled(true);
        // The label turns transparent before its tile is activated, so the new word does not flash
        // up ahead of the fade.
        label->SetAlpha(0);
        tile->SetActive(true);
        MG_scope().Keep(gamekit::FadeIn(label->object(), kLabelFadeSeconds));
    }
    if (MG_isTutorial()) {
        ui::Label* right = answerButtons[correctButtonIndex].get();
        // The hand points at what the prompt asks for: the word itself for Text, the whole tile
        // for Color.
        eng::Object* at = question_.asksText() ? (right ? &right->object() : nullptr) : TileOf(right);
        MG_showTutorialHand(at, 1, TutorialHandMode::click);
    }
}

void MG_speedColor::TileClicked(int k) {
    // Both checks come before any state changes, so a refused tap neither plays the sound nor
    // overwrites the stored answer.
    if (!isActiveAndEnabled() || !MG_takeAnswer()) return;
    if (GamesController* gc = MG_gamesController.get()) gc->PlaySound(gc->bubbleSound);
    userAnswerButtonIndex = k;
    MG_waitForAnswer = false;
    if (ui::Label* label = answerButtons[k].get()) label->SetAlpha(1);
}

bool MG_speedColor::MG_processAnswer() {
    const bool right = userAnswerButtonIndex == correctButtonIndex;
    // With no tap the index is -1: the answer is wrong, but there is no tile to shake and the
    // array must not be read.
    if (!right && userAnswerButtonIndex != SpeedColor::kNoTile) {
        ui::Label* tapped = answerButtons[userAnswerButtonIndex].get();
        eng::Object* shaken = question_.asksText() ? (tapped ? &tapped->object() : nullptr) : TileOf(tapped);
        MG_wrongAnswerShake(shaken, kShake);
    }
    if (ui::Label* target = answerButtons[correctButtonIndex].get())
        MG_showAnswerPointers(&target->object(), kPointerSize, right, !right);
    return right;
}
