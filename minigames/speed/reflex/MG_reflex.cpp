/*
 * Runs two number games that are answered with a single tap. Awake sets the display form and click
 * handlers, MG_initGame reads the settings, and MG_prepareQuestion has the model draw a question
 * and puts its texts on screen. An accepted tap stores its index and clears MG_waitForAnswer;
 * MG_processAnswer then checks that index against the model and shows the result. The index is -1
 * from the start of a question until a tap is accepted.
 */
#include "minigames/speed/reflex/MG_reflex.h"

#include "core/play/GamesController.h"
#include "minigames/kit/AnswerButtons.h"
#include "minigames/kit/Fades.h"
#include "minigames/numbers/math/QuorvelMath.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

namespace {

ReflexForm QuorvelForms(eng::Engine& engine) {
    // The engine is held by reference, so it has to outlive the returned form.
    return [&engine](int number, char code) {
        return Quorvel::QuorvelMath::ToComplicatedForm(number, code, false, false, engine.random());
    };
}

// Both games take their record from here and differ only in title and b, so a change to any other
// value reaches both.
MiniGame ReflexRecord(const char* title, std::vector<std::string> b) {
    MiniGame record;
    record.title = title;
    record.powerups = "f";
    record.timer = {-1, 8, 6, 5};
    record.penalty = {-1};
    record.questions = {4, 10};
    record.z = {8, 10, 11, 12};
    record.a = {"+-x/", "+-x/", "+-x/t", "+-x/spt"};
    record.b = std::move(b);
    return record;
}

}  // namespace

MiniGame MG_reflex::MG_basicConfig() {
    return ReflexRecord("Reflex", {"n", "n+-x/", "n+-x/t", "n+-x/spt"});
}

void MG_reflex::Awake() {
    MiniGameController::Awake();
    // A form that was set before Awake is kept.
    if (!form) form = QuorvelForms(engine());
    eng::Ref<MG_reflex> self(this);
    for (int answer : {1, 0})
        if (eng::Object* button = ButtonOf(answer))
            ui::Events::Of(*button).click.Add([self, answer](eng::Object*) {
                if (self) self->AnswerClicked(answer);
            });
}

eng::Object* MG_reflex::ButtonOf(int answer) const {
    return answer == 1 ? yesButton.get() : noButton.get();
}

void MG_reflex::MG_initGame() {
    for (int answer : {1, 0})
        if (eng::Object* button = ButtonOf(answer)) button->SetActive(true);
    MG_defaultAnimationForCorrectAnswer = false;
    MG_setStagePopupY(-288);
    settings_ = ReflexSettings::FromCatalogue(MG_key(), MG_z, MG_a, MG_b, false);
    // Without this, answers from the previous play would count towards the repeat limit of the new
    // one.
    model_.StartRun();
    MG_correctAnswerDelay = ReflexModel::kCorrectAnswerDelay;
    MG_tutorialText("Does the top\nequal the bottom?");
}

void MG_reflex::MG_prepareQuestion(int qi) {
    userAnswerButtonIndex = -1;
    // q refers to the question stored in the model, which the next Prepare overwrites.
    const ReflexModel::Question& q = model_.Prepare(qi, settings_, engine().random(), form);
    if (ui::Label* top = questionLBL.get()) top->SetText(q.top);
    if (ui::Label* bottom = answerLBL.get()) bottom->SetText(q.bottom);
    if (MG_isTutorial()) MG_showTutorialHand(ButtonOf(q.equal ? 1 : 0), kHandDelay, TutorialHandMode::click);
}

void MG_reflex::AnswerClicked(int answer) {
    // When the tap is refused, the stored answer and the button stay as they were.
    if (!MG_takeAnswer()) return;
    if (eng::Object* button = ButtonOf(answer)) {
        // The scale is set and not multiplied, so quick repeats cannot add up; the tween then
        // brings it from 1.2 back to 1.
        button->SetLocalScale(eng::Vec3::One() * kClickScale);
        tw::Scale(*button, 1.0f, kClickSeconds);
    }
    userAnswerButtonIndex = answer;
    MG_waitForAnswer = false;
}

bool MG_reflex::MG_processAnswer() {
    // Still -1 when no tap was accepted: the answer counts as not right, and there is no pressed
    // button to shake.
    if (userAnswerButtonIndex < 0) return false;
    const bool right = userAnswerButtonIndex == model_.correctAnswer;
    eng::Object* pressed = ButtonOf(userAnswerButtonIndex);
    if (right) {
        MG_showAnswerPointers(pressed, kPointerSize, true, false);
        return true;
    }
    MG_wrongAnswerShake(pressed, kShake);
    MG_showAnswerPointers(ButtonOf(model_.correctAnswer), kPointerSize, false, true);
    return false;
}

MiniGame MG_reflex2::MG_basicConfig() {
    return ReflexRecord("Reflex 2", {"n", "n+n-nxn/", "n+-nx/nt", "n+-x/spt"});
}

void MG_reflex2::Awake() {
    MiniGameController::Awake();
    if (!form) form = QuorvelForms(engine());
    eng::Ref<MG_reflex2> self(this);
    for (int j = 0; j < kTiles; ++j)
        if (ui::Label* tile = answerButtons[j].get())
            ui::Events::Of(tile->object()).click.Add([self, j](eng::Object*) {
                if (self) self->TileClicked(j);
            });
}

void MG_reflex2::MG_initGame() {
    // Tiles stay hidden until MG_prepareQuestion has given them their texts.
    for (auto& tile : answerButtons)
        if (tile) tile->object().SetActive(false);
    settings_ = ReflexSettings::FromCatalogue(MG_key(), MG_z, MG_a, MG_b, true);
    MG_correctAnswerDelay = Reflex2Model::kCorrectAnswerDelay;
    MG_tutorialText("Select the tile\nequal to the number above!");
}

void MG_reflex2::MG_prepareQuestion(int qi) {
    userAnswerButtonIndex = -1;
    const Reflex2Model::Question& q = model_.Prepare(qi, settings_, engine().random(), form);
    // Kept by tile index, so that MG_processAnswer can turn the tapped tile into its number.
    answers = q.answers;
    if (ui::Label* top = questionLBL.get()) top->SetText(q.top);
    for (int j = 0; j < kTiles; ++j) {
        ui::Label* tile = answerButtons[j].get();
        if (!tile) continue;
        eng::Object& o = tile->object();
        tile->SetText(q.texts[j]);
        if (auto* bg = gamekit::AnswerButtonBackground(tile))
            if (auto* w = bg->GetComponent<ui::Widget>()) w->SetColor(buttonColor);
        if (auto* area = o.GetComponent<ui::TouchArea>()) area->SetEnabled(true);
        // Alpha drops to 0 before the tile becomes active; in the other order it could show at
        // full strength before the fade begins.
        tile->SetAlpha(0);
        o.SetActive(true);
        fades_[j] = MG_scope().Keep(gamekit::FadeTo(*tile, 1, kTileFadeSeconds));
    }
}

void MG_reflex2::TileClicked(int j) {
    if (!MG_takeAnswer()) return;
    if (GamesController* gc = MG_gamesController.get()) gc->PlaySound(gc->bubbleSound);
    userAnswerButtonIndex = j;
    MG_waitForAnswer = false;
    // The tapped tile dims at once, even while it is still fading in.
    fades_[j].Kill();
    // The fade has to be stopped first, or it would go on raising the alpha to 1 over this value.
    if (ui::Label* tile = answerButtons[j].get()) tile->SetAlpha(kTappedAlpha);
}

bool MG_reflex2::MG_processAnswer() {
    const int right = model_.question().rightTile;
    gamekit::ShowJudgedButtons(answerButtons, right, userAnswerButtonIndex);
    // The test for -1 comes first because it guards the array index. The four answers are
    // consecutive and so distinct, which means only one tile can match: with n = 6 and answers 5
    // to 8 it is tile 1.
    return userAnswerButtonIndex >= 0 && answers[userAnswerButtonIndex] == model_.question().n;
}
