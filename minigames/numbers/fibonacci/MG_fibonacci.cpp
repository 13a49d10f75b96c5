/*
 * Connects the series model to the screen: it shows each question, grows the spiral of labels,
 * passes taps on and colours the buttons after judging. Awake wires the buttons once, MG_initGame
 * resets model and spiral, and MG_prepareQuestion then fills in every round. A tap is stored in
 * the model by AnswerClicked and judged later in MG_processAnswer. The spiral is a chain of nested
 * objects, so moving its outermost element carries all the older ones along.
 */
#include "minigames/numbers/fibonacci/MG_fibonacci.h"

#include "core/play/GamesController.h"
#include "minigames/kit/AnswerButtons.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::Numbers {

namespace {

// Moves obj under parent where it stands on screen: position, turn about the screen normal and
// a uniform scale, all that the spiral uses.
void ReparentKeepingWorld(eng::Object& obj, eng::Object& parent) {
    // The scale and turn are read before SetParent, since they are to be restored under the new
    // parent. Dividing by the parent's scale does that: 0.5 on screen under a parent at 0.25 needs
    // a local 2. Subtracting Euler angles holds only because the turns are about one axis.
    const eng::Vec3 scale = obj.lossyScale(), euler = obj.euler();
    obj.SetParent(&parent, true);
    const eng::Vec3 ps = parent.lossyScale(), pe = parent.euler();
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    obj.SetLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    obj.SetLocalEuler(euler - pe);
}

}  // namespace

MiniGame MG_fibonacci::MG_basicConfig() {
    MiniGame record;
    record.title = "Fibonacci";
    record.key = std::string(FibonacciModel::kKey);
    record.powerups = "f";
    record.timer = {-1, 8, 6, 5};
    record.penalty = {-1};
    record.questions = {4, 10};
    record.z = {8, 10, 11, 12};
    return record;
}

void MG_fibonacci::Awake() {
    MiniGameController::Awake();
    // The handlers test this Ref before calling, so a click that arrives after the controller is
    // gone does nothing.
    eng::Ref<MG_fibonacci> self(this);
    for (int j = 0; j < kAnswers; ++j)
        if (ui::Label* button = answerButtons[j].get())
            ui::Events::Of(button->object()).click.Add([self, j](eng::Object*) {
                if (self) self->AnswerClicked(j);
            });
}

void MG_fibonacci::MG_initGame() {
    // The buttons stay hidden until MG_prepareQuestion has given them their numbers.
    for (auto& button : answerButtons)
        if (button) button->object().SetActive(false);
    MG_correctAnswerDelay = FibonacciModel::kCorrectAnswerDelay;
    MG_tutorialText(FibonacciModel::kTutorialText);
    MG_numberOfQuestions = FibonacciModel::QuestionsFromCatalogue(MG_numberOfQuestions);
    model_.StartRun();
    DestroySpiral();
    if (ui::Label* t = fibTemplateLBL.get()) t->SetAlpha(0);
    // Must follow StartRun, which puts the text back to the bare title.
    if (ui::Label* series = fibSeriesLBL.get()) series->SetText(model_.SeriesText());
}

void MG_fibonacci::DestroySpiral() {
    // The older elements go with the spiral, as its children.
    for (auto* element : {fibSpiral.get(), newFibElement.get()})
        if (element) engine().Destroy(&element->object());
    // With both refs empty, the next element takes the branch for a spiral that does not exist
    // yet.
    fibSpiral.reset();
    newFibElement.reset();
}

void MG_fibonacci::MG_prepareQuestion(int) {
    userAnswerButtonIndex = -1;
    const FibonacciModel::Question& q = model_.Prepare(engine().random());
    generateNextFibElement(q);
    answers = q.answers;
    for (int j = 0; j < kAnswers; ++j) {
        ui::Label* button = answerButtons[j].get();
        if (!button) continue;
        eng::Object& o = button->object();
        button->SetText(std::to_string(answers[j]));
        // Judging recolours buttons, so each question puts the plain colour back.
        if (auto* bg = gamekit::AnswerButtonBackground(button))
            if (auto* w = bg->GetComponent<ui::Widget>()) w->SetColor(buttonColor);
        if (auto* area = o.GetComponent<ui::TouchArea>()) area->SetEnabled(true);
        button->SetAlpha(0);
        o.SetActive(true);
        MG_scope().Keep(gamekit::FadeAlpha(*button, 1, FibonacciModel::kButtonFadeSeconds));
    }
}

void MG_fibonacci::generateNextFibElement(const FibonacciModel::Question& q) {
    ui::Label* question = questionLBL.get();
    if (question) question->SetText(q.text);
    // A time-out asks the same sum again over the same spiral.
    if (!q.addsElement) return;
    if (q.first) DestroySpiral();
    ui::Label* templ = fibTemplateLBL.get();
    if (!templ) return;
    eng::Object* parent = templ->object().parent();

    // An answer inside the nesting's second finishes it first, so every element ends where it belongs.
    if (question) tw::Kill(engine(), tw::Target(question->object()), true);
    for (auto* element : {fibSpiral.get(), newFibElement.get()})
        if (element) tw::Kill(engine(), tw::Target(element->object()), true);
    // Hangs the older elements under the latest one before that one becomes the spiral below. It
    // has to come after the kills, because it reads scale and turn, which must have reached their
    // final values.
    if (fibSpiral && newFibElement) ReparentKeepingWorld(fibSpiral->object(), newFibElement->object());

    // From here the former current element stands for the whole spiral, and newFibElement is free
    // for the copy.
    fibSpiral = newFibElement;
    eng::Object* copy = templ->object().Clone(parent);
    copy->SetName("fibElement");
    copy->SetLocalScale(eng::Vec3::One());
    copy->SetLocalPosition(templ->object().localPosition());
    auto* element = copy->GetComponent<ui::Label>();
    newFibElement = element;
    if (!element) return;
    element->SetText(q.elementText);
    element->SetAlpha(0);

    ui::Label* spiral = fibSpiral.get();
    // The first element of a spiral has nothing to nest, so it just fades in and the question
    // stays visible.
    if (!spiral) {
        gamekit::FadeAlpha(*element, 1, kNestSeconds);
        return;
    }
    // Hidden for the nesting; the last call of this method fades it in again. The kill above
    // completes that fade, so a quick answer cannot leave the question half transparent.
    if (question) question->SetAlpha(0);
    eng::Object& s = spiral->object();
    // Scales multiply down the chain, which keeps each label in proportion to its number. At 2 + 3
    // the label 2 shrinks to 2/3; at 3 + 5 the label 3 shrinks to 0.6 and the 2 inside it ends at
    // 0.4, which is 2/5.
    const float l = q.spiralScale;
    tw::LocalMove(s, {0, kSpiralRise, 0}, kNestSeconds);
    tw::Scale(s, eng::Vec3{l, l, l}, kNestSeconds);
    tw::Rotate(s, {0, 0, kSpiralTurn}, kNestSeconds);
    gamekit::FadeAlpha(*element, 1, kNestSeconds, kNestSeconds);
    if (question) gamekit::FadeAlpha(*question, 1, kNestSeconds, kNestSeconds);
}

// The order of the tests matters: the model records a tap only while the controller accepts
// answers, and MG_takeAnswer is asked only about a tap the model took.
void MG_fibonacci::AnswerClicked(int j) {
    // Taps between questions, after a time-out or after the first answer belong to no question.
    if (!MG_answerOpen() || !model_.Tap(j) || !MG_takeAnswer()) return;
    if (GamesController* gc = MG_gamesController.get()) gc->PlaySound(gc->bubbleSound);
    userAnswerButtonIndex = j;
    MG_waitForAnswer = false;
}

bool MG_fibonacci::MG_processAnswer() {
    // Also handles a round without a tap: the sum is still shown green, redButton stays -1 and the
    // result is not right.
    const FibonacciModel::Judgement j = model_.Judge();
    gamekit::ShowJudgedButtons(answerButtons, j.greenButton, j.redButton);
    // A wrong answer extends the written series too, as the model moves on after any tap.
    if (j.advanced)
        if (ui::Label* series = fibSeriesLBL.get()) series->SetText(model_.SeriesText());
    return j.right;
}

}  // namespace Mindolo::MiniGamesCollection::Numbers
