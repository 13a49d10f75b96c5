/*
 * Puts one riddle on the screen and passes the player's tap to the model. Awake hands over the
 * colours and the font result, MG_initGame the settings of the run, and MG_prepareQuestion fills
 * the labels from the question the model builds. AnswerClicked records a tap, and MG_processAnswer
 * closes the model and returns its verdict. Look and settings go in before Prepare, since the
 * question text is built from both.
 */
#include "minigames/numbers/riddle1/MG_riddle.h"

#include "core/play/GamesController.h"
#include "minigames/kit/AnswerButtons.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::Numbers {

MiniGame MG_riddle::MG_basicConfig() {
    MiniGame record;
    record.title = "Riddle";
    record.key = std::string(RiddleModel::kKey);
    record.powerups = "f";
    record.timer = {-1, 10, 6, 20};
    record.penalty = {-1};
    record.questions = {4, 10, 10, 5};
    record.x = {1, 1, 1, 2};
    record.z = {8, 10, 11, 11};
    return record;
}

void MG_riddle::Awake() {
    MiniGameController::Awake();
    // A font without the suits draws them narrow.
    suits_ = !fontTestLBL || RiddleModel::FontShowsSuits(fontTestLBL->printedSize().x);
    std::vector<RiddleModel::Rgb> colors;
    for (const eng::Color& c : dotColors) colors.push_back({c.r, c.g, c.b});
    model_.SetLook(std::move(colors), suits_);

    eng::Ref<MG_riddle> self(this);
    // Each handler keeps its own j and tests the reference before use, as a click may come after
    // the controller is gone.
    for (int j = 0; j < kAnswers; ++j)
        if (ui::Label* button = answerButtons[j].get())
            ui::Events::Of(button->object()).click.Add([self, j](eng::Object*) {
                if (self) self->AnswerClicked(j);
            });
}

void MG_riddle::MG_initGame() {
    model_.StartRun(RiddleModel::FromCatalogue(MG_x, MG_z));
    MG_correctAnswerDelay = RiddleModel::kCorrectAnswerDelay;
    MG_tutorialText(RiddleModel::kTutorialText);
}

void MG_riddle::MG_prepareQuestion(int i) {
    userAnswerButtonIndex = -1;
    // Hidden before the texts change, so that the fades started below begin at 0.
    for (int j = 0; j < kAnswers; ++j)
        if (ui::Label* button = answerButtons[j].get()) button->SetAlpha(0);
    const RiddleModel::Question& q = model_.Prepare(i, engine().random());
    if (ui::Label* question = questionLBL.get()) question->SetText(q.text);
    answers = q.answers;
    for (int j = 0; j < kAnswers; ++j) {
        ui::Label* button = answerButtons[j].get();
        if (!button) continue;
        button->SetText(std::to_string(answers[j]));
        // Judging colours the buttons, so a new question has to put the plain colour back.
        if (auto* bg = gamekit::AnswerButtonBackground(button))
            if (auto* w = bg->GetComponent<ui::Widget>()) w->SetColor(buttonColor);
        if (auto* area = button->object().GetComponent<ui::TouchArea>()) area->SetEnabled(true);
        button->object().SetActive(true);
        fades_[j] = MG_scope().Keep(gamekit::FadeAlpha(*button, 1.0f, RiddleModel::kButtonFadeSeconds));
    }
}

// The checks run left to right: the model turns down a second tap before MG_takeAnswer is asked.
void MG_riddle::AnswerClicked(int j) {
    // Taps between questions, after a time-out or after the first answer belong to no question.
    if (!MG_answerOpen() || !model_.Tap(j) || !MG_takeAnswer()) return;
    if (GamesController* gc = MG_gamesController.get()) gc->PlaySound(gc->bubbleSound);
    userAnswerButtonIndex = j;
    MG_waitForAnswer = false;
    // In the first half second the fade may still be running and would overwrite the alpha set
    // below.
    fades_[j].Kill();
    if (ui::Label* button = answerButtons[j].get()) button->SetAlpha(RiddleModel::kTappedLabelAlpha);
}

// Also works without a tap, as after a time-out: TappedButton is then -1 and IsCorrect false.
bool MG_riddle::MG_processAnswer() {
    model_.Close();
    gamekit::ShowJudgedButtons(answerButtons, model_.CorrectButton(), model_.TappedButton());
    return model_.IsCorrect();
}

}  // namespace Mindolo::MiniGamesCollection::Numbers
