/*
 * Turns each question drawn by CountDotsModel into cloned dots and labelled buttons, passes taps
 * back to the model and paints the verdict. A question runs from MG_prepareQuestion through
 * AnswerPressed, if the player taps in time, to MG_processAnswer. The model's current question is
 * shared by all these steps and by the colour hints, which rely on the dots being kept in the
 * order in which the model lists them.
 */
#include "minigames/numbers/dotcount/MG_countDots.h"

#include "core/play/GamesController.h"
#include "foundation/QuorvelPrefs.h"
#include "minigames/kit/Fades.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::Numbers {

namespace {

void SetVisualAlpha(eng::Object* object, float alpha) {
    if (!object) return;
    if (ui::Visual* v = ui::Visual::Of(*object)) v->SetAlpha(alpha);
}

void SetTouch(eng::Object& object, bool on) {
    if (auto* area = object.GetComponent<ui::TouchArea>()) area->SetEnabled(on);
}

}  // namespace

// x, y and a reach the model as the smallest count, the largest count and the extras. The third
// entries together, 8, 30 and "+", ask for counts from 8 to 30 with extra dots allowed.
MiniGame MG_countDots::MG_basicConfig() {
    MiniGame record;
    record.title = "Zozir Idi Dize";
    record.key = std::string(CountDotsModel::kKey);
    record.category = MiniGameCategory::Numbers;
    record.powerups = "f";
    record.timer = {-1, 12, 8, 5};
    record.penalty = {-1};
    record.questions = {4, 10, 11, 12};
    record.x = {1, 6, 8, 10};
    record.y = {8, 20, 30, 40};
    record.a = {"", "", "+", "+-"};
    return record;
}

void MG_countDots::Awake() {
    for (int j = 0; j < CountDotsModel::kAnswerCount; ++j) {
        ui::Label* button = answerButtons[j].get();
        if (!button) continue;
        eng::Ref<MG_countDots> self(this);
        // Only the press down counts, not the release. The handler tests its reference first, so
        // it does nothing once the controller is gone.
        ui::Events::Of(button->object()).press.Add([self, j](eng::Object*, bool down) {
            if (down && self) self->AnswerPressed(j);
        });
    }
}

void MG_countDots::MG_initGame() {
    MG_correctAnswerDelay = CountDotsModel::kCorrectAnswerDelay;
    for (auto& button : answerButtons)
        if (button) button->object().SetActive(false);
    MG_tutorialText(CountDotsModel::kTutorialText);
    // The braces fill Settings by position, so this order must follow the order of its fields.
    model_.StartRun({MG_difficulty, MG_x, MG_y, MG_a});
}

ui::Sprite* MG_countDots::ButtonBackground(int j) const {
    ui::Label* button = answerButtons[j].get();
    if (!button || button->object().childCount() == 0) return nullptr;
    return button->object().child(0)->GetComponent<ui::Sprite>();
}

void MG_countDots::MG_prepareQuestion(int i) {
    userAnswerButtonIndex = -1;
    if (hintLBL) hintLBL->object().SetActive(false);
    for (auto& axis : hintAxis) {
        if (!axis) continue;
        SetVisualAlpha(axis.get(), 0);
        axis->SetActive(false);
    }

    // q refers to the model's own question, which the next Prepare() replaces; don't keep it
    // beyond that.
    const CountDotsModel::Question& q = model_.Prepare(i, engine().random());
    // An axis switched on here is still invisible, because its alpha stays 0 until ShowColorHint()
    // raises it. The activation only marks which axes fit this layout.
    for (size_t k = 0; k < hintAxis.size() && k < q.hintAxes.size(); ++k)
        if (q.hintAxes[k] && hintAxis[k]) hintAxis[k]->SetActive(true);
    MakeDots(q);

    for (int j = 0; j < CountDotsModel::kAnswerCount; ++j) {
        ui::Label* button = answerButtons[j].get();
        if (!button) continue;
        button->SetText(std::to_string(q.answers[j]));
        if (ui::Sprite* bg = ButtonBackground(j)) bg->SetColor(buttonColor);
        // Undoes the lock that MG_processAnswer() put on the buttons after the previous question.
        SetTouch(button->object(), true);
        button->SetAlpha(0);
        button->object().SetActive(true);
        // The fade is kept per button so that a tap can stop it while it is still running.
        buttonFades_[j] = MG_scope().Keep(
            gamekit::FadeTo(*button, 1.0f, CountDotsModel::kButtonFadeSeconds).SetEase(tw::Ease::OutQuad));
    }
}

void MG_countDots::MakeDots(const CountDotsModel::Question& q) {
    ui::Sprite* templ = dotTemplateSPT.get();
    // This drops the references only; the clones themselves are handed to MG_scope() below.
    dots.clear();
    if (!templ) return;
    eng::Object& source = templ->object();
    source.SetActive(false);
    for (const CountDotsModel::Dot& d : q.dots) {
        eng::Object* dot = MG_scope().Own(source.Clone(source.parent()));
        dot->SetName("dot" + std::to_string(dots.size()));
        dot->SetActive(true);
        // The dot starts at scale 0 and stays unseen until its own delay has passed, then the
        // tween below grows it to full size.
        dot->SetLocalScale({0, 0, 0});
        dot->SetLocalPosition({d.x, d.y, 0});
        if (auto* sprite = dot->GetComponent<ui::Sprite>()) {
            eng::Color c = templ->color();
            c.a = d.alpha;
            sprite->SetColor(c);
        }
        tw::Scale(*dot, 1.0f, CountDotsModel::kRevealDuration).SetDelay(d.revealDelay);
        dots.emplace_back(dot);
    }
}

void MG_countDots::AnswerPressed(int j) {
    // Both the base class and the model must accept the tap. Tap() is not reached if
    // MG_takeAnswer() refuses, so a refused tap leaves the model unchanged.
    if (!MG_takeAnswer() || !model_.Tap(j)) return;
    if (auto* gc = MG_gamesController.get()) gc->PlaySound(gc->bubbleSound);
    userAnswerButtonIndex = j;
    MG_waitForAnswer = false;
    // The fade has to stop first, or it would go on writing its own alpha over the one set below.
    buttonFades_[j].Kill();
    if (ui::Label* button = answerButtons[j].get()) button->SetAlpha(CountDotsModel::kTappedLabelAlpha);
}

bool MG_countDots::MG_processAnswer() {
    model_.Close();
    const CountDotsModel::Question& q = model_.question();
    for (auto& button : answerButtons)
        if (button) SetTouch(button->object(), false);
    for (int j = 0; j < CountDotsModel::kAnswerCount; ++j) {
        ui::Sprite* bg = ButtonBackground(j);
        if (!bg) continue;
        // With answers 7, 8, 9, 10, a count of 9 and a tap on 8, the third button turns green and
        // the second red. After a timeout TappedButton() is -1, which matches no button, so only
        // the right answer is coloured.
        if (q.answers[j] == q.count)
            bg->SetColor(QuorvelPrefs::colorGreen());
        else if (j == model_.TappedButton())
            bg->SetColor(QuorvelPrefs::colorRed());
    }
    return model_.IsCorrect();
}

// Dots below firstCount get the first colour, dots from extrasFrom on the second, and those
// between keep theirs. With a = 3, b = 4 and two extras, ShowColorHint() turns dots 0 to 3 red and
// 12 and 13 green.
void MG_countDots::ColorDots(int firstCount, eng::Color firstColor, int extrasFrom, eng::Color extrasColor) {
    for (size_t k = 0; k < dots.size(); ++k) {
        eng::Object* dot = dots[k].get();
        ui::Sprite* sprite = dot ? dot->GetComponent<ui::Sprite>() : nullptr;
        if (!sprite) continue;
        const int index = static_cast<int>(k);
        eng::Color c = index < firstCount ? firstColor : index >= extrasFrom ? extrasColor : sprite->color();
        // Keeping the old alpha leaves faded dots faded.
        c.a = sprite->color().a;
        sprite->SetColor(c);
    }
}

void MG_countDots::ShowColorHint() {
    const CountDotsModel::Question& q = model_.question();
    const std::string text = model_.ColorHintText();
    if (text.empty()) return;
    ColorDots(q.b, QuorvelPrefs::colorRed(), q.a * q.b, QuorvelPrefs::colorGreen());
    if (ui::Label* label = hintLBL.get()) {
        label->SetText(text);
        label->object().SetActive(true);
    }
    for (auto& axis : hintAxis)
        if (axis && axis->activeSelf()) SetVisualAlpha(axis.get(), 0.2f);
}

void MG_countDots::ShowColorHintABC(int a, int b, int) {
    // With fewer than two dots per group the first b dots would show next to nothing, so a dots
    // are coloured instead: a = 5, b = 1 gives five blue dots, a = 3, b = 4 gives four.
    ColorDots(b < 2 ? a : b, eng::Color{0, 0, 1, 1}, a * b, QuorvelPrefs::colorGreen());
}

}  // namespace Mindolo::MiniGamesCollection::Numbers
