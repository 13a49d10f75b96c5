/*
 * Drives a two-button quiz from the listeners to the verdict. GenerateQuestion puts a pair on
 * screen and stores its right button in currentButtonState; Tapped compares the pressed button
 * with it and leaves Win or Lose in currentGameState; MG_processAnswer reads that state. The pair
 * must be in place before a tap is judged, so MG_initGame builds the first one and
 * MG_processAnswer builds each following one.
 */
#include "minigames/speed/brainshift/MG_brainShift.h"

#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"

namespace Mindolo::MiniGamesCollection::BrainShift {

MiniGame MG_brainShift::MG_basicConfig() {
    MiniGame record;
    record.title = std::string(kTitle);
    record.key = std::string(kKey);
    record.category = MiniGameCategory::Speed;
    record.timer = {-1, 10};
    record.penalty = {-1};
    record.questions = {4, 10};
    record.x = {3, 5, 6, 7};
    record.y = {3, 5, 6, 7};
    record.z = {3, 4, 5, 6};
    return record;
}

void MG_brainShift::MG_initGame() {
    MG_tutorialText(kTutorialText);
    if (!isInitialized) {
        // The click handlers are added on the first run alone; a repeated MG_initGame would
        // otherwise stack a second set on the same buttons.
        eng::Ref<MG_brainShift> self(this);
        if (eng::Object* yes = yesListener.get())
            ui::Events::Of(*yes).click.Add([self](eng::Object*) {
                if (self) self->Tapped(ButtonState::Yes);
            });
        if (eng::Object* no = noListener.get())
            ui::Events::Of(*no).click.Add([self](eng::Object*) {
                if (self) self->Tapped(ButtonState::No);
            });
        isInitialized = true;
    }
    if (eng::Object* mark = successMark.get()) mark->SetActive(false);
    questionCounter = 0;
    GenerateQuestion();
    MG_waitForQuestion = false;
    MG_questionMaxDuration = QuestionTime(MG_difficulty);
}

void MG_brainShift::GenerateQuestion() {
    hintAlpha_ = HintAlpha(questionCounter, MG_difficulty);
    for (auto& hint : hintsGRP)
        if (hint) hint->SetAlpha(hintAlpha_);
    pair_ = Generate(engine().random());
    currentButtonState = pair_.Answer();
    // The pair's text goes into the panel it was drawn for and the other label is blanked, so no
    // earlier pair stays visible.
    if (numberLabel) numberLabel->SetText(pair_.panel == numberPanel ? pair_.Text() : "");
    if (letterLabel) letterLabel->SetText(pair_.panel == letterPanel ? pair_.Text() : "");
}

void MG_brainShift::MG_prepareQuestion(int) {
    // The pair on screen was built already; only the verdict starts afresh.
    currentGameState = State::None;
}

void MG_brainShift::Tapped(ButtonState button) {
    // A tap on an inactive game returns before MG_takeAnswer is called, so it does not use up the
    // answer.
    if (!isActiveAndEnabled() || !MG_takeAnswer()) return;
    currentGameState = button == currentButtonState ? State::Win : State::Lose;
    MG_waitForAnswer = false;
}

bool MG_brainShift::MG_processAnswer() {
    if (currentGameState == State::Win)
        if (eng::Object* mark = successMark.get()) {
            mark->SetActive(true);
            mark->SetLocalScale(eng::Vec3{0, 0, 0});
            eng::Ref<eng::Object> ref(mark);
            MG_playScope().Keep(tw::Scale(*mark, 1.0f, kMarkSeconds).OnComplete([ref] {
                if (ref) ref->SetActive(false);
            }));
        }
    // Replacing the pair here does not touch currentGameState, so the return value still judges
    // the tap on the old pair. With no tap the state is None and the result is false.
    GenerateQuestion();
    ++questionCounter;
    return currentGameState == State::Win;
}

}  // namespace Mindolo::MiniGamesCollection::BrainShift
