/*
 * Runs one question of the dot game from display to verdict. MG_prepareQuestion has the model draw
 * the slots and starts generateDots, which clones one dot per slot, lights each in turn, darkens
 * them together and only then opens the question. Taps reach DotOnClick, which passes them to the
 * model and shows the result; MG_processAnswer asks the model for the verdict. The index of a dot
 * in dots is also its place in the sequence, and the tap checks rely on that.
 */
#include "minigames/memory/dotsequence/MG_dotSequence.h"

#include "core/play/GamesController.h"
#include "core/widgets/PlayScreenVisuals.h"
#include "minigames/kit/Catalogue.h"
#include "minigames/kit/Fades.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Sprite.h"

MiniGame MG_dotSequence::MG_basicConfig() {
    MiniGame record;
    record.title = "Dot Sequence";
    record.key = std::string(DotSequenceModel::kKey);
    record.category = MiniGameCategory::Memory;
    record.powerups = "f";
    record.timer = {-1, 12, 8, 5};
    record.penalty = {-1};
    record.questions = {4, 8, 10, 12};
    record.z = {2, 2, 3, 4};
    return record;
}

void MG_dotSequence::MG_awake() {
    // The template is only a source for clones, so it is hidden; each clone is switched on by
    // generateDots.
    if (ui::Sprite* t = dotTemplateSPT.get()) t->object().SetActive(false);
}

void MG_dotSequence::MG_initGame() {
    model_.StartRun(gamekit::ClampValue(DotSequenceModel::kKey, "z", MG_z, DotSequenceModel::kMinDots,
                                        DotSequenceModel::kSlots));
    MG_correctAnswerDelay = DotSequenceModel::kCorrectAnswerDelay;
    // DotOnClick pulses the dots and shows the pointers itself, so the default animation is turned
    // off.
    MG_defaultAnimationForCorrectAnswer = false;
    MG_tutorialText("Tap the dots\nin order of appearance!");
}

void MG_dotSequence::MG_prepareQuestion(int) {
    // Raised before the routine starts and lowered on its last line, so the flag spans the whole
    // display of the sequence.
    MG_waitForQuestion = true;
    if (GamesController* gc = MG_gamesController.get()) gc->SetTimerProgressBar(0);
    model_.Prepare(engine().random());
    MG_scope().Start(generateDots());
}

void MG_dotSequence::ChangeColor(ui::Sprite* dot, bool active, bool animated) {
    if (!dot) return;
    eng::Object& o = dot->object();
    const eng::Color to = active ? activeDotColor : inactiveDotColor;
    if (animated) {
        if (GamesController* gc = MG_gamesController.get()) gc->PlaySound(gc->shfffSound);
        // A turn about the vertical axis, drawn as a squash: edge-on at the middle, where the colour changes.
        MG_scope().Keep(
            tw::Scale(o, eng::Vec3{0, 1, 1}, DotSequenceModel::kFlipSeconds).SetLoops(2, tw::LoopType::Yoyo));
        // The scale tween needs kFlipSeconds to close the dot and as long again to open it. The
        // colour waits for the first half and then changes almost at once.
        MG_scope().Keep(gamekit::ColorTo(*dot, to, 0.01f, DotSequenceModel::kFlipSeconds));
        return;
    }
    // A tap can cut a flip short and leave the dot squashed, so running tweens are stopped before
    // full scale and colour are set directly.
    visuals::KillTweens(&o);
    o.SetLocalScale(eng::Vec3::One());
    dot->SetColor(to);
    MG_pulseClickedButton(&o, 0.2f, 0.2f);
}

eng::Routine MG_dotSequence::generateDots() {
    // The last question's dots go first, so that the indices of the new ones start at 0 again. A
    // reference may already be empty, hence the test.
    for (auto& d : dots)
        if (d) engine().Destroy(&d->object());
    dots.clear();
    co_await eng::wait::Seconds{DotSequenceModel::kBeforeSeconds};
    ui::Sprite* templ = dotTemplateSPT.get();
    eng::Object* container = dotsContainer.get();
    if (!templ || !container) co_return;
    const auto& slots = model_.slots();
    for (int k = 0; k < static_cast<int>(slots.size()); ++k) {
        eng::Object* o = templ->object().Clone(container);
        o->SetName("dot" + std::to_string(k));
        o->SetActive(true);
        o->SetLocalScale(eng::Vec3::One());
        const eng::Vec2 p = DotSequenceModel::SlotPosition(slots[k]);
        o->SetLocalPosition({p.x, p.y, 0});
        auto* sprite = o->GetComponent<ui::Sprite>();
        sprite->SetColor(inactiveDotColor);
        ChangeColor(sprite, true, true);
        MG_scope().Own(o);
        dots.emplace_back(sprite);
        // The handler holds a checked reference, so a press after the controller is gone does
        // nothing. k is copied, which ties the dot to its place in the sequence.
        eng::Ref<MG_dotSequence> self(this);
        ui::Events::Of(*o).press.Add([self, k](eng::Object*, bool down) {
            if (self) self->DotOnClick(k, down);
        });
        // Touch stays off while the sequence plays and comes back for all dots in the loop below.
        visuals::SetTouchEnabled(o, false);
        co_await eng::wait::Seconds{DotSequenceModel::kPerDotSeconds};
    }
    co_await eng::wait::Seconds{DotSequenceModel::kAfterSeconds};
    for (auto& d : dots) {
        ChangeColor(d.get(), false, true);
        if (d) visuals::SetTouchEnabled(&d->object(), true);
    }
    co_await eng::wait::Seconds{DotSequenceModel::kBeforeTimeSeconds};
    if (GamesController* gc = MG_gamesController.get()) gc->PlaySound(gc->shfffSound);
    // The clock starts now: the loop sees the cleared flag only on its next frame.
    MG_questionTimeLeft = MG_isTutorial() ? 999.0f : MG_questionMaxDuration;
    MG_waitForQuestion = false;
}

void MG_dotSequence::DotOnClick(int k, bool press) {
    // Taps count on the way down; the release is dropped here.
    if (!press || !MG_answerOpen() || k < 0 || k >= static_cast<int>(dots.size())) return;
    ui::Sprite* dot = dots[k].get();
    if (!dot || !visuals::TouchEnabled(&dot->object()) || k < model_.nextDotIndex()) return;
    // Only a tap that ends the question takes the answer. With three dots and index 1 due, tapping
    // 1 leaves the question open, while tapping 2 is a mistake and decides it. Tapping 2 when 2 is
    // due completes the sequence and decides it too.
    const bool deciding = k != model_.nextDotIndex() || k + 1 == static_cast<int>(dots.size());
    if (deciding && !MG_takeAnswer()) return;
    // Read before Press, which can move the index on; the wrong branch needs the dot that was
    // expected at the time of the tap.
    const int due = model_.nextDotIndex();
    switch (model_.Press(k)) {
        case DotSequenceModel::Tap::Due:
        case DotSequenceModel::Tap::Completed:
            ChangeColor(dot, true, false);
            visuals::SetTouchEnabled(&dot->object(), false);
            // Until the last dot is in, MG_waitForAnswer stays raised so that further taps can
            // follow.
            if (model_.nextDotIndex() == static_cast<int>(dots.size())) {
                MG_waitForAnswer = false;
                MG_showAnswerPointers(&dot->object(), 120, true, false);
            }
            break;
        case DotSequenceModel::Tap::Wrong:
            MG_waitForAnswer = false;
            MG_wrongAnswerShake(&dot->object(), 20);
            if (dots[due]) MG_showAnswerPointers(&dots[due]->object(), 100, false, true);
            break;
        case DotSequenceModel::Tap::Ignored:
            break;
    }
}

bool MG_dotSequence::MG_processAnswer() {
    for (auto& d : dots)
        if (d) visuals::SetTouchEnabled(&d->object(), false);
    return model_.Judge();
}
