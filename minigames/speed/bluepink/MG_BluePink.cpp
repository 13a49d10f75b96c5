/*
 * Runs the game from its setup to the judging of each tap. MG_awake stores the buttons' colours
 * and hooks up their clicks, and MG_initGame applies the sizes and grows the opening text. For a
 * question, MG_prepareQuestion draws the word and resets the buttons, RetrieveAnswer_OnClick
 * records the tap and MG_processAnswer compares the two. The growing text holds the game through a
 * wait flag that the end of its tween clears; without a label the flag is not set.
 */
#include "minigames/speed/bluepink/MG_BluePink.h"

#include "foundation/QuorvelPrefs.h"
#include "minigames/kit/Fades.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UITweens.h"

namespace Mindolo::MiniGamesCollection::MG_BluePink {

namespace {
// The flash runs to red and back, 2 x 0.3 s, which just fills the 0.6 s delay after a wrong
// answer.
constexpr float kShakeStrength = 0.3f, kShakeSeconds = 0.4f, kRedSeconds = 0.3f;
}  // namespace

MiniGame MG_BluePink::MG_basicConfig() {
    MiniGame record;
    record.title = std::string(kTitle);
    record.key = std::string(kKey);
    record.category = MiniGameCategory::Speed;
    record.timer = {-1, 10};
    record.questions = {2, 10, 12, 15};
    record.x = {280, 280, 240, 200};
    record.y = {160, 160, 120, 80};
    record.z = {64, 64, 48, 32};
    return record;
}

// Any value but pink gives the blue button, none included, so callers must rule out none first.
ui::Sprite* MG_BluePink::Button(int answer) const {
    return answer == pink ? myPinkButton.get() : myBlueButton.get();
}

void MG_BluePink::MG_awake() {
    // Taken before any flash can tint the buttons, as restColor returns these values at each
    // reset.
    if (myBlueButton) blueColor_ = myBlueButton->color();
    if (myPinkButton) pinkColor_ = myPinkButton->color();
    for (ui::Sprite* button : {myBlueButton.get(), myPinkButton.get()}) {
        if (!button) continue;
        eng::Ref<MG_BluePink> self(this);
        ui::Events::Of(button->object()).click.Add([self](eng::Object* clicked) {
            if (self) self->RetrieveAnswer_OnClick(clicked);
        });
    }
}

void MG_BluePink::MG_initGame() {
    MG_tutorialText(kTutorialText);
    MG_defaultAnimationForCorrectAnswer = true;
    MG_correctAnswerDelay = 0.4f;
    MG_wrongAnswerDelay = 0.6f;
    const Sizes sizes = FromCatalogue(MG_x, MG_y, MG_z);
    // The clamped size goes back into MG_z because MG_prepareQuestion grows its word to MG_z as
    // well.
    MG_z = sizes.font;
    for (int answer : {blue, pink})
        if (ui::Sprite* button = Button(answer)) {
            button->SetSize(static_cast<float>(sizes.width), static_cast<float>(sizes.height));
            button->SetColor(restColor(answer));
            button->object().SetLocalScale(eng::Vec3::One());
        }

    ui::Label* label = myQuestionLabel.get();
    if (!label) return;
    MG_waitForInit = true;
    label->SetText(std::string(kOpeningText));
    label->SetFontSize(1);
    eng::Ref<MG_BluePink> self(this);
    MG_playScope().Keep(
        ui::TweenFontSize(*label, MG_z, kOpeningSeconds).SetEase(tw::Ease::Linear).OnComplete([self] {
            if (self) self->MG_waitForInit = false;
        }));
}

void MG_BluePink::MG_prepareQuestion(int qi) {
    _userAnswerValue = none;
    _correctAnswerValue = Draw(engine().random(), qi, MG_isTutorial());
    for (int answer : {blue, pink})
        if (ui::Sprite* button = Button(answer)) {
            // A shake or red flash left from the last answer would go on writing over the colour
            // and scale set here, so it is stopped first.
            tw::Kill(engine(), tw::Target(button->object()));
            button->SetColor(restColor(answer));
            button->object().SetLocalScale(eng::Vec3::One());
        }
    ui::Label* label = myQuestionLabel.get();
    if (!label) return;
    label->SetText(Word(_correctAnswerValue));
    label->SetFontSize(1);
    MG_waitForQuestion = true;
    eng::Ref<MG_BluePink> self(this);
    MG_scope().Keep(
        ui::TweenFontSize(*label, MG_z, kGrowSeconds).SetEase(tw::Ease::Linear).OnComplete([self] {
            if (self) self->MG_waitForQuestion = false;
        }));
}

void MG_BluePink::RetrieveAnswer_OnClick(eng::Object* clickedButton) {
    if (!isActiveAndEnabled() || !MG_takeAnswer()) return;
    // Any object other than the blue button counts as pink.
    _userAnswerValue = myBlueButton && clickedButton == &myBlueButton->object() ? blue : pink;
    MG_waitForAnswer = false;
}

bool MG_BluePink::MG_processAnswer() {
    // A time-out leaves no tapped button to show.
    if (_userAnswerValue == none) return false;
    ui::Sprite* button = Button(_userAnswerValue);
    const bool right = _userAnswerValue == _correctAnswerValue;
    if (!button) return right;
    MG_scope().Keep(
        tw::ShakeScale(button->object(), eng::Vec3::One() * kShakeStrength, kShakeSeconds, 10, 90, true));
    // The flash plays on top of the shake, which right and wrong answers share.
    if (!right)
        MG_scope().Keep(
            gamekit::ColorTo(*button, QuorvelPrefs::colorRed(), kRedSeconds).SetLoops(2, tw::LoopType::Yoyo));
    return right;
}

}  // namespace Mindolo::MiniGamesCollection::MG_BluePink
