/*
 * Runs a yes-or-no game of comparing each item with the one before it. MG_initGame starts a
 * routine that shows the first item with the buttons hidden and holds MG_waitForInit until its
 * time is up. Each MG_prepareQuestion then shifts newNumber into prevNumber and shows the next
 * item. A click reaches Answer, which stores the choice that MG_processAnswer compares with the
 * model.
 */
#include "minigames/memory/cardmemory/OneBackController.h"

#include "core/play/GamesController.h"
#include "minigames/kit/Fades.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Sprite.h"

void OneBackController::MG_awake() {
    eng::Ref<OneBackController> self(this);
    if (eng::Object* yes = yesButton.get())
        ui::Events::Of(*yes).click.Add([self](eng::Object* o) {
            if (self) self->Answer(1, o);
        });
    if (eng::Object* no = noButton.get())
        ui::Events::Of(*no).click.Add([self](eng::Object* o) {
            if (self) self->Answer(0, o);
        });
}

void OneBackController::MG_initGame() {
    model_.StartRun();
    MG_correctAnswerDelay = CardMemoryModel::kCorrectAnswerDelay;
    // Set before the routine starts, because the routine clears it as its last step.
    MG_waitForInit = true;
    MG_playScope().Start(firstPass_Routine());
    MG_tutorialText(TutorialText());
}

void OneBackController::SetButtonsActive(bool on) {
    for (eng::Object* b : {yesButton.get(), noButton.get()})
        if (b) b->SetActive(on);
}

eng::Routine OneBackController::firstPass_Routine() {
    SetButtonsActive(false);
    ShowFirstItem();
    const float d =
        MG_isTutorial() ? CardMemoryModel::kTutorialFirstPassSeconds : CardMemoryModel::kFirstPassSeconds;
    float left = d;
    while (left > 0) {
        // The bar fills as time runs out: with d = 2 and left = 0.5 it stands at 0.75.
        if (GamesController* gc = MG_gamesController.get()) gc->SetTimerProgressBar(1 - left / d);
        left -= engine().deltaTime();
        co_await eng::wait::NextFrame{};
    }
    FirstPassEnded();
    SetButtonsActive(true);
    MG_waitForInit = false;
}

void OneBackController::MG_prepareQuestion(int i) {
    userAnswerButtonIndex = -1;
    // On answer 1 newNumber stays, so 7 is followed by 7; on answer 0 a draw of 4 leaves
    // prevNumber 7 and newNumber 4.
    prevNumber = newNumber;
    if (model_.NextAnswer(MG_isTutorial(), engine().random()) == 0) newNumber = DrawDifferentItem();
    ShowItem(i);
    for (eng::Object* b : {yesButton.get(), noButton.get()}) {
        if (!b) continue;
        if (auto* sprite = b->GetComponent<ui::Sprite>()) {
            sprite->SetAlpha(0);
            MG_scope().Keep(gamekit::FadeTo(*sprite, 1, CardMemoryModel::kButtonFadeSeconds));
        }
    }
}

void OneBackController::Answer(int yes, eng::Object* button) {
    if (!MG_takeAnswer()) return;
    if (button) {
        button->SetLocalScale(eng::Vec3::One() * 1.2f);
        MG_scope().Keep(tw::Scale(*button, 1.0f, 0.5f));
    }
    userAnswerButtonIndex = yes;
    // Cleared after the choice is stored, so whatever waits on it finds the answer in place.
    MG_waitForAnswer = false;
}

bool OneBackController::MG_processAnswer() {
    return userAnswerButtonIndex >= 0 && userAnswerButtonIndex == model_.correctAnswer;
}
