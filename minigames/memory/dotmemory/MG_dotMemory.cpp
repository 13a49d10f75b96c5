/*
 * Plays the dot grid on screen while DotMemoryModel decides what is lit and what a tap means.
 * MG_prepareQuestion readies the model and starts generateDots, which builds the dots, shows the
 * lit ones, hides them again, then enables touch and starts the clock. DotOnPress passes taps to
 * the model and clears MG_waitForAnswer when one decides the question; MG_processAnswer then fades
 * the dots and moves the level. The index k means the same dot in the dots vector, the press
 * handlers and the model, so dots must stay in creation order.
 */
#include "minigames/memory/dotmemory/MG_dotMemory.h"

#include <algorithm>

#include "core/play/GamesController.h"
#include "core/widgets/PlayScreenVisuals.h"
#include "foundation/QuorvelPrefs.h"
#include "minigames/kit/Fades.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Events.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Sprite.h"

MiniGame MG_dotMemory::MG_basicConfig() {
    MiniGame record;
    record.title = "Dot Memory";
    record.key = std::string(DotMemoryModel::kKey);
    record.category = MiniGameCategory::Memory;
    record.powerups = "f";
    record.timer = {-1, 12, 8, 5};
    record.penalty = {-1};
    record.questions = {4, 10, 11, 12};
    record.x = {3, 3, 4, 5};
    record.y = {3, 4, 6, 8};
    record.z = {2, 3, 4, 5};
    return record;
}

void MG_dotMemory::MG_awake() {
    if (ui::Sprite* t = dotTemplateSPT.get()) t->object().SetActive(false);
}

void MG_dotMemory::MG_initGame() {
    // The level decides every question's grid; the catalogue's values are only a starting record.
    numberOfActiveDots = MG_z;
    cols = MG_x;
    rows = MG_y;
    MG_correctAnswerDelay = DotMemoryModel::kCorrectAnswerDelay;
    MG_wrongAnswerDelay = DotMemoryModel::kWrongAnswerDelay;
    model_.StartRun(MG_difficulty);
    MG_tutorialText("Memorize the Dots!");
}

void MG_dotMemory::MG_prepareQuestion(int) {
    // Holds the question back while the dots are laid out and shown; generateDots clears the flag
    // at its end.
    MG_waitForQuestion = true;
    if (GamesController* gc = MG_gamesController.get()) gc->SetTimerProgressBar(0);
    model_.Prepare(engine().random());
    cols = model_.level().cols;
    rows = model_.level().rows;
    numberOfActiveDots = model_.level().lit;
    MG_scope().Start(generateDots());
}

void MG_dotMemory::ChangeColor(ui::Sprite* dot, bool active) {
    if (!dot) return;
    if (GamesController* gc = MG_gamesController.get()) gc->PlaySound(gc->shfffSound);
    MG_scope().Keep(
        gamekit::ColorTo(*dot, active ? activeDotColor : inactiveDotColor, DotMemoryModel::kColorSeconds));
}

void MG_dotMemory::SetDotsTouchable(bool on) {
    // The loop variable is a reference into the vector, so its address minus data() is the dot's
    // index; a copy would break this. Dots already found stay off even when the rest are switched
    // on.
    for (auto& d : dots)
        if (d)
            visuals::SetTouchEnabled(&d->object(), on && !model_.Found(static_cast<int>(&d - dots.data())));
}

eng::Routine MG_dotMemory::generateDots() {
    eng::Object* grid = dotsGrid.get();
    ui::Sprite* templ = dotTemplateSPT.get();
    if (!grid || !templ) co_return;
    // Fits the grid into the space of 6 x 8 unscaled cells: 3 x 3 gives min(2, 2.67) = 2, while 7
    // x 8 gives 6 / 7, about 0.86.
    const float s = std::min(6.0f / static_cast<float>(cols), 8.0f / static_cast<float>(rows));
    grid->SetLocalScale(eng::Vec3::One() * s);
    for (auto& d : dots)
        if (d) engine().Destroy(&d->object());
    dots.clear();
    const int total = cols * rows;
    for (int k = 0; k < total; ++k) {
        eng::Object* o = templ->object().Clone(grid);
        o->SetName("dot" + std::to_string(k));
        o->SetActive(true);
        o->SetLocalScale(eng::Vec3::One());
        o->SetLocalPosition({0, 0, 0});
        auto* sprite = o->GetComponent<ui::Sprite>();
        sprite->SetColor(inactiveDotColor);
        // Touch stays off until the lit dots have gone dark again, so they can't be tapped while
        // they show.
        visuals::SetTouchEnabled(o, false);
        MG_scope().Own(o);
        dots.emplace_back(sprite);
        eng::Ref<MG_dotMemory> self(this);
        ui::Events::Of(*o).press.Add([self, k](eng::Object*, bool down) {
            if (self) self->DotOnPress(k, down);
        });
    }
    if (auto* g = grid->GetComponent<ui::Grid>()) {
        // The line length must be set before Reposition, or the new dots would be laid out with
        // the previous question's columns.
        g->maxPerLine = cols;
        g->Reposition();
    }
    co_await eng::wait::Seconds{DotMemoryModel::kLayoutSeconds};
    for (int k = 0; k < total; ++k)
        if (model_.Marked(k)) ChangeColor(dots[k].get(), true);
    co_await eng::wait::Seconds{DotMemoryModel::kLitSeconds};
    for (int k = 0; k < total; ++k)
        if (model_.Marked(k)) ChangeColor(dots[k].get(), false);
    SetDotsTouchable(true);
    co_await eng::wait::Seconds{DotMemoryModel::kBeforeTimeSeconds};
    if (GamesController* gc = MG_gamesController.get()) gc->PlaySound(gc->shfffSound);
    // The clock starts now: the loop sees the cleared flag only on its next frame.
    MG_questionTimeLeft = MG_isTutorial() ? 999.0f : MG_questionMaxDuration;
    MG_waitForQuestion = false;
}

void MG_dotMemory::DotOnPress(int k, bool press) {
    if (!press || !MG_answerOpen() || k < 0 || k >= static_cast<int>(dots.size())) return;
    ui::Sprite* dot = dots[k].get();
    if (!dot || !visuals::TouchEnabled(&dot->object())) return;
    // Worked out before Press because the answer has to be claimed first: with 3 lit and 2 found,
    // a marked dot is the last. If the claim is refused, the model has not changed.
    const bool last = model_.Marked(k) && model_.found() + 1 >= model_.level().lit;
    // A wrong dot or the last lit one decides the question.
    if ((!model_.Marked(k) || last) && !MG_takeAnswer()) return;
    const DotMemoryModel::Tap tap = model_.Press(k);
    if (tap == DotMemoryModel::Tap::Found || tap == DotMemoryModel::Tap::Completed) {
        ChangeColor(dot, true);
        visuals::SetTouchEnabled(&dot->object(), false);
        if (tap == DotMemoryModel::Tap::Completed) MG_waitForAnswer = false;
    } else if (tap == DotMemoryModel::Tap::Wrong) {
        MG_waitForAnswer = false;
        MG_scope().Keep(gamekit::ColorTo(*dot, QuorvelPrefs::colorRed(), DotMemoryModel::kColorSeconds));
        // Press has unmarked the dots already found, so only the missed ones turn green.
        for (int j = 0; j < static_cast<int>(dots.size()); ++j)
            if (model_.Marked(j) && dots[j])
                MG_scope().Keep(
                    gamekit::ColorTo(*dots[j], QuorvelPrefs::colorGreen(), DotMemoryModel::kColorSeconds));
    }
}

bool MG_dotMemory::MG_processAnswer() {
    const bool right = model_.Right();
    SetDotsTouchable(false);
    const float delay = right ? DotMemoryModel::kFadeDelayRight : DotMemoryModel::kFadeDelayWrong;
    for (auto& d : dots)
        if (d) MG_scope().Keep(gamekit::FadeTo(*d, 0, DotMemoryModel::kFadeSeconds, delay));
    // Call this once per question, since each call moves the level by one step.
    model_.Judge(right);
    return right;
}
