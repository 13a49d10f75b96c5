/*
 * Turns circular finger drags into wheel movements of a padlock and plays its opening or its fall.
 * A press stores where the finger went down, the drag start fixes the centre and the first angle,
 * each drag step passes a new angle to the model, and the drag end snaps the wheels and may take
 * the answer. The model holds the code and the wheel angles; this controller copies them to the
 * screen after each change. Before a drag event is used, the model is closed if the game no longer
 * accepts answers.
 */
#include "minigames/numbers/safe/MG_safe.h"

#include <cmath>

#include "core/play/GamesController.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"

namespace Mindolo::MiniGamesCollection::Numbers {

namespace {

// Sets the angle outright instead of adding to it, and accepts a null object, so callers can pass
// optional parts unchecked.
void TurnTo(eng::Object* o, float degrees) {
    if (o) o->SetLocalEuler({0, 0, degrees});
}

}  // namespace

MiniGame MG_safe::MG_basicConfig() {
    MiniGame record;
    record.title = std::string(SafeModel::kTitle);
    record.key = std::string(SafeModel::kKey);
    record.powerups = "f";
    record.timer = {-1, 60, 20, 10};
    record.penalty = {-1};
    record.questions = {4, 10, 12, 15};
    return record;
}

// The order matches the indexes of WheelRotations and SnapTargets. Entries may be null, so callers
// test each one.
std::array<ui::Sprite*, 3> MG_safe::Wheels() const {
    return {wheel1SPT.get(), wheel2SPT.get(), wheel3SPT.get()};
}

void MG_safe::MG_awake() {
    eng::Object* area = gestureCollider.get();
    if (!area) return;
    ui::Events& events = ui::Events::Of(*area);
    eng::Ref<MG_safe> self(this);
    events.press.Add([self](eng::Object*, bool down) {
        // The release arrives through the same event with down false and must not replace the
        // stored point.
        if (!self || !down) return;
        self->pressAt_ = ui::UI::Of(self->engine()).lastTouchPosition();
        self->pressed_ = true;
    });
    events.dragStart.Add([self](eng::Object*) {
        if (self) self->DragStarted();
    });
    events.drag.Add([self](eng::Object* go, eng::Vec2 delta) {
        if (self) self->swipe(go, delta);
    });
    events.dragEnd.Add([self](eng::Object*) {
        if (self) self->DragEnded();
    });
}

void MG_safe::MG_initGame() {
    MG_correctAnswerDelay = SafeModel::kCorrectAnswerDelay;
    MG_wrongAnswerDelay = SafeModel::kWrongAnswerDelay;
    // UnlockAnimation_routine is this game's own show for a right answer.
    MG_defaultAnimationForCorrectAnswer = false;
    MG_tutorialText(SafeModel::kTutorialText);
}

void MG_safe::MG_prepareQuestion(int) {
    model_.Prepare(engine().random());
    const auto dots = model_.DotRotations();
    TurnTo(peg1.get(), dots[0]);
    TurnTo(peg2.get(), dots[1]);
    TurnTo(peg3.get(), dots[2]);
    // The new dot places only read right on wheels turned by the new codes.
    ShowWheels();

    // The last unlocking may have left the shackle open.
    if (chackleTF && chackleClosedPos) chackleTF->SetLocalPosition(chackleClosedPos->localPosition());
    if (ui::Sprite* cover = wheelCoverSPT.get()) cover->SetAlpha(1);
    if (MG_isTutorial()) MG_showTutorialHand(tutorialHandPosition.get(), 1, TutorialHandMode::swipeH);
    if (eng::Object* pad = lockpadTF.get()) {
        // The padlock may still be where the last question left it, dropped after a failure or
        // slid aside after a success, so it returns to the centre before it grows from a tenth of
        // its size.
        pad->SetLocalPosition({0, 0, 0});
        pad->SetLocalScale(eng::Vec3::One() * 0.1f);
        MG_scope().Keep(tw::Scale(*pad, 1.0f, kScaleInSeconds));
    }
    GamesController* gc = MG_gamesController.get();
    if (gc) gc->PlaySound(gc->shfffSound);
    if (ui::Label* code = codeLBL.get()) code->SetText(model_.CodeText());
}

// Only the failure is animated here; after a success the padlock leaves through the unlock routine
// that DragEnded started.
bool MG_safe::MG_processAnswer() {
    model_.Close();
    const bool success = model_.Success();
    if (!success)
        if (eng::Object* pad = lockpadTF.get()) MG_scope().Keep(tw::LocalMoveY(*pad, kDropY, kDropSeconds));
    return success;
}

// More than a query: it closes the model once the answer is no longer open, for example when time
// runs out in the middle of a drag.
bool MG_safe::TakesDrags() {
    if (!MG_answerOpen()) model_.Close();
    return model_.IsOpen();
}

// Both points are in screen coordinates, and originPoint must be current, so DragStarted sets it
// before asking for an angle.
float MG_safe::FingerAngleNow(eng::Vec2 screen) const {
    return SafeModel::FingerAngle(screen.x - originPoint.x, screen.y - originPoint.y);
}

void MG_safe::DragStarted() {
    ui::UI& ui = ui::UI::Of(engine());
    // Read here, not once per play: the padlock may stand anywhere after the last one's exit.
    if (ui::Sprite* wheel = wheel1SPT.get()) {
        ui::Root* root = wheel->object().GetComponentInParent<ui::Root>();
        ui::Camera* camera = root && root->camera() ? root->camera() : ui.camera();
        if (camera) originPoint = camera->WorldToScreen(wheel->object().position());
    }
    // A snap still running would go on turning its wheel against the finger.
    FinishSnaps();
    // The drag is measured from where the finger went down, not from where it is when the drag is
    // noticed. The stored point serves one drag; without a press the last touch position stands
    // in.
    const eng::Vec2 at = pressed_ ? pressAt_ : ui.lastTouchPosition();
    pressed_ = false;
    const bool open = TakesDrags();
    // DragStart stands first in the condition so that it runs even when the question is closed;
    // open just decides about the sound.
    if (model_.DragStart(FingerAngleNow(at), engine().time()) && open) {
        if (GamesController* gc = MG_gamesController.get()) gc->PlaySound(windingSound);
    }
}

void MG_safe::swipe(eng::Object*, eng::Vec2) {
    if (!isActiveAndEnabled()) return;
    const bool open = TakesDrags();
    // The angle comes from the finger's position, not from the event's delta, so the movement is
    // measured around the wheel's centre.
    const bool sound =
        model_.DragStep(FingerAngleNow(ui::UI::Of(engine()).lastTouchPosition()), engine().time());
    if (!open) return;
    if (sound)
        if (GamesController* gc = MG_gamesController.get()) gc->PlaySound(windingSound);
    ShowWheels();
}

void MG_safe::swipe_Horizontal(eng::Object*, eng::Vec2 delta) {
    if (!isActiveAndEnabled() || !TakesDrags()) return;
    if (model_.DragStepHorizontal(delta.x, engine().time()))
        if (GamesController* gc = MG_gamesController.get()) gc->PlaySound(windingSound);
    ShowWheels();
}

void MG_safe::DragEnded() {
    // Called for its side effect: a question that has run out is closed before DragEnd evaluates
    // the drag.
    TakesDrags();
    const SafeModel::DragEndResult result = model_.DragEnd(engine().time());
    // Done whatever the result, so that the wheels don't stay between two notches.
    SnapWheels();
    GamesController* gc = MG_gamesController.get();
    if (result.codeChanged) {
        if (ui::Label* code = codeLBL.get()) {
            code->SetText(model_.CodeText());
            MG_pulseClickedButton(&code->object(), 0.2f, 0.2f);
        }
        if (gc) gc->PlaySound(digitFoundSound);
    }
    // A drag that doesn't unlock leaves the question waiting for the next one. MG_takeAnswer comes
    // second, so it is asked only once the lock has opened.
    if (result.unlocked && MG_takeAnswer()) {
        unlock_ = MG_scope().Start(UnlockAnimation_routine());
        MG_waitForAnswer = false;
    }
}

void MG_safe::ShowWheels() {
    const auto turns = model_.WheelRotations();
    const auto wheels = Wheels();
    for (int k = 0; k < 3; ++k)
        if (wheels[k]) TurnTo(&wheels[k]->object(), turns[k]);
}

void MG_safe::SnapWheels() {
    const auto targets = model_.SnapTargets();
    const auto wheels = Wheels();
    for (int k = 0; k < 3; ++k) {
        if (!wheels[k]) continue;
        eng::Object& w = wheels[k]->object();
        // Two tweens on one wheel would both write its rotation, so the older one goes first.
        snaps_[k].Kill();
        const float from = w.localEuler().z;
        // The short way round: the snap never turns more than half a notch.
        const float to = from + std::remainder(targets[k] - from, 360.0f);
        // The short way can end outside the model's range: from 350 to target 0 the remainder is
        // 10, so the tween runs to 360. On completion the wheel gets the exact target, here 0.
        const float exact = targets[k];
        eng::Ref<eng::Object> ref(&w);
        snaps_[k] = MG_scope().Keep(tw::RotateZ(w, to, SafeModel::kSnapSeconds).OnComplete([ref, exact] {
            TurnTo(ref.get(), exact);
        }));
    }
}

void MG_safe::FinishSnaps() {
    // Completed, not killed, so that a new drag starts with the wheels on their targets and not
    // part-way.
    for (auto& s : snaps_) s.Complete();
}

bool MG_safe::unlocking() const {
    return engine().IsRunning(unlock_);
}

// The waits set the pace, as the tweens are started without being awaited: the shackle opens at
// 0.3 s, the padlock slides off at 0.8 s and the routine ends at 1.1 s. Until then unlocking() is
// true.
eng::Routine MG_safe::UnlockAnimation_routine() {
    GamesController* gc = MG_gamesController.get();
    co_await eng::wait::Seconds{0.3};
    if (gc) gc->PlaySound(unlockSound);
    if (chackleTF && chackleOpenPos)
        MG_scope().Keep(tw::LocalMove(*chackleTF, chackleOpenPos->localPosition(), kShackleSeconds));
    co_await eng::wait::Seconds{0.5};
    if (gc) gc->PlaySound(gc->shfffSound);
    if (lockpadTF) MG_scope().Keep(tw::LocalMoveX(*lockpadTF, kSlideX, kSlideSeconds));
    co_await eng::wait::Seconds{0.3};
}

void MG_safe::Update() {
    // Runs every frame, so the alpha set in MG_prepareQuestion lasts only until the next update;
    // after that the model's time-based value counts.
    if (ui::Sprite* cover = wheelCoverSPT.get()) cover->SetAlpha(model_.CoverAlpha(engine().time()));
}

}  // namespace Mindolo::MiniGamesCollection::Numbers
