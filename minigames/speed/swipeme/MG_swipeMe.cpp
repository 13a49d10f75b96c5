/*
 * Shows one arrow per question and judges the first accepted swipe. MG_prepareQuestion makes the
 * arrow and ArrowDirection draws it; drag events feed DragStep, which stores the swipe's direction
 * and ends the wait, and MG_processAnswer compares the two directions. The arrow's dir already is
 * the way to swipe, so the red arrow's reversal matters for drawing but not for judging.
 */
#include "minigames/speed/swipeme/MG_swipeMe.h"

#include <cctype>

#include "core/play/GamesController.h"
#include "minigames/kit/Fades.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Sprite.h"

namespace {

constexpr float kPulse = 0.1f, kPulseSeconds = 0.15f, kShake = 50;

// A colour code of the labels' markup: eight upper-case hex digits, red to alpha.
std::string Code(eng::Color c) {
    // Room for eight digits and the closing zero; an opaque 405dbc becomes [405DBCFF].
    char hex[9];
    c.ToHex(hex, true);
    std::string code = "[";
    // toupper is undefined for negative char values, hence the cast to unsigned char.
    for (const char* p = hex; *p; ++p)
        code += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    return code + "]";
}

// Takes the direction to swipe, so with a red arrow the hand moves against the way the arrow
// points.
TutorialHandMode HandFor(int dir) {
    switch (dir) {
        case SwipeMe::up:
            return TutorialHandMode::swipeUp;
        case SwipeMe::right:
            return TutorialHandMode::swipeR;
        case SwipeMe::down:
            return TutorialHandMode::swipeDn;
        default:
            return TutorialHandMode::swipeL;
    }
}

}  // namespace

MiniGame MG_swipeMe::MG_basicConfig() {
    MiniGame record;
    record.title = std::string(SwipeMe::kTitle);
    record.key = std::string(SwipeMe::kKey);
    record.category = MiniGameCategory::Speed;
    record.timer = {-1, 3, 2, 1};
    record.penalty = {-1};
    record.questions = {4, 10, 12, 15};
    return record;
}

void MG_swipeMe::MG_awake() {
    eng::Object* area = gestureCollider.get();
    if (!area) return;
    ui::Events& events = ui::Events::Of(*area);
    eng::Ref<MG_swipeMe> self(this);
    events.dragStart.Add([self](eng::Object*) {
        if (self) self->DragBegan();
    });
    events.drag.Add([self](eng::Object*, eng::Vec2 delta) {
        if (self) self->DragStep(delta.x, delta.y);
    });
    // The end of a drag resets the reader just as a start does, so no reading carries over.
    events.dragEnd.Add([self](eng::Object*) {
        if (self) self->DragBegan();
    });
}

void MG_swipeMe::MG_initGame() {
    MG_correctAnswerDelay = 0.2f;
    MG_wrongAnswerDelay = 0.3f;
    MG_defaultAnimationForCorrectAnswer = false;
    MG_tutorialText(Code(blueColor) + "Blue[333333] : Swipe the arrow!\n" + Code(redColor) +
                    "Red[333333] : Swipe opposite!");
    if (arrowSPT) arrowSPT->SetAlpha(0);
}

void MG_swipeMe::MG_prepareQuestion(int i) {
    arrow_ = SwipeMe::Make(engine().random(), i, MG_isTutorial());
    arrowDir = arrow_.dir;
    // No arrow has the direction kNone, so a question that ends without a swipe counts as wrong.
    swipeDir = SwipeMe::kNone;
    if (MG_isTutorial()) MG_showTutorialHand(tutorialHandPosition.get(), 0, HandFor(arrowDir));
    ArrowDirection(arrow_);
}

void MG_swipeMe::ArrowDirection(const SwipeMe::Arrow& a) {
    // A plain up arrow gives 90, a quarter turn clockwise from left to up; a reversed one gives
    // 270 and points down.
    angle = a.angle();
    ui::Sprite* sprite = arrowSPT.get();
    if (!sprite) return;
    eng::Object& o = sprite->object();
    // A pulse or shake from the last answer may still be running on this object and would disturb
    // the reset.
    tw::Kill(engine(), tw::Target(o));
    o.SetLocalEuler({0, 0, a.eulerZ()});
    sprite->SetColor(a.reversed ? redColor : blueColor);
    o.SetLocalPosition({0, 0, 0});
    // Has to follow SetColor, which brings its own alpha and would make the arrow visible before
    // the fade.
    sprite->SetAlpha(0);
    o.SetLocalScale(eng::Vec3::One() * kStartScale);
    MG_scope().Keep(tw::Scale(o, 1.0f, kAppearSeconds));
    MG_scope().Keep(gamekit::FadeTo(*sprite, 1, kAppearSeconds));
}

void MG_swipeMe::DragBegan() {
    reader_.Begin();
}

void MG_swipeMe::DragStep(float dx, float dy) {
    if (reader_.used() || !isActiveAndEnabled() || !MG_answerOpen()) return;
    // Steps shorter than 5 pixels end here and never reach the reader: (3, 4) passes with 25, (3,
    // 3) fails with 18.
    if (!SwipeMe::Audible(dx, dy)) return;
    if (GamesController* gc = MG_gamesController.get()) gc->PlaySound(gc->shfffSound);
    // The reader may still refuse a step that was heard; the question then stays open.
    const auto swipe = reader_.Step(dx, dy);
    if (!swipe || !MG_takeAnswer()) return;
    swipeDir = SwipeMe::DirectionOf(*swipe);
    MG_waitForAnswer = false;
}

bool MG_swipeMe::MG_processAnswer() {
    const bool right = swipeDir == arrowDir;
    if (ui::Sprite* sprite = arrowSPT.get()) {
        if (right)
            MG_pulseClickedButton(&sprite->object(), kPulse, kPulseSeconds);
        else
            MG_wrongAnswerShake(&sprite->object(), kShake);
    }
    return right;
}
