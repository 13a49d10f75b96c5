/*
 * Runs the trail game from drawing a question to colouring the tapped cell. MG_initGame fixes the
 * size, then MG_prepareQuestion draws the moves, fits the sprite pools to them and starts the
 * entrance tweens, plus a blinking demonstration in the tutorial. A tap arrives in OnCellClicked,
 * which stores the choice for MG_processAnswer to compare with the end of the trail. Pools only
 * grow and surplus sprites are switched off, so loops must go by the question's counts, not by
 * pool size. currentGrid_ ties cell indices to grid points and has to be set before either is
 * looked up.
 */
#include "minigames/maze/trailtracker/MG_trailTracker.h"

#include <algorithm>

#include "minigames/kit/Fades.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Sprite.h"

namespace Mindolo::MiniGamesCollection::TrailTracker {

namespace {
constexpr int kArrowsPerLine = 8;
constexpr float kArrowPitch = 80;

// This is in UI space, where y grows upwards. Grid points count y downwards, so Up is +1 here but
// y - 1 in GridPoint::operator+.
eng::Vec3 DirectionVector(Direction d) {
    switch (d) {
        case Direction::Left:
            return {-1, 0, 0};
        case Direction::Up:
            return {0, 1, 0};
        case Direction::Right:
            return {1, 0, 0};
        case Direction::Down:
            return {0, -1, 0};
    }
    return {};
}
}  // namespace

MiniGame MG_trailTracker::MG_basicConfig() {
    MiniGame record;
    record.title = std::string(kTitle);
    record.powerups = "f";
    record.timer = {-1, 10};
    record.penalty = {-1};
    record.questions = {4, 10};
    // x, y and z are the grid's width, its height and the number of moves, the order in which
    // MG_initGame passes them to ClampSize.
    record.x = {3, 5, 6, 7};
    record.y = {3, 5, 6, 7};
    record.z = {3, 4, 5, 6};
    return record;
}

// The arrow art points left when unturned and the angles run counter-clockwise, so 90 degrees
// makes it point down.
float MG_trailTracker::SkinAngle(Direction d) {
    switch (d) {
        case Direction::Left:
            return 0;
        case Direction::Right:
            return 180;
        case Direction::Up:
            return 270;
        case Direction::Down:
            return 90;
    }
    return 0;
}

void MG_trailTracker::MG_initGame() {
    size_ = ClampSize(MG_x, MG_y, MG_z);
    MG_tutorialText(kTutorialText);
    MG_correctAnswerDelay = 0.8f;
    // The templates serve only as sources for clones, and SizeWidgetList sets the active state of
    // each clone itself.
    if (cellTemplate) cellTemplate->SetActive(false);
    if (arrowTemplate) arrowTemplate->SetActive(false);
}

// An index outside the pool gives null, so callers test the result instead of checking the range
// first.
ui::Sprite* MG_trailTracker::cell(int index) const {
    return index >= 0 && index < static_cast<int>(cells.size()) ? cells[index].get() : nullptr;
}
ui::Sprite* MG_trailTracker::moveArrow(int i) const {
    return i >= 0 && i < static_cast<int>(directionButtons.size()) ? directionButtons[i].get() : nullptr;
}
ui::Sprite* MG_trailTracker::trailArrow(int i) const {
    return i >= 0 && i < static_cast<int>(tutorialDirectionButtons.size()) ? tutorialDirectionButtons[i].get()
                                                                           : nullptr;
}

ui::Sprite* MG_trailTracker::CellForGridPoint(GridPoint pt) const {
    return cell(currentGrid_.CellNumber(pt));
}

// Centres the grid on its parent's origin and flips y so that row 0 is at the top. With a width of
// 3, columns 0, 1 and 2 lie at x = -120, 0 and 120.
eng::Vec3 MG_trailTracker::CellPosition(GridPoint p) const {
    return {(p.x - (currentGrid_.Width - 1) * 0.5f) * kCellPitch,
            ((currentGrid_.Height - 1) * 0.5f - p.y) * kCellPitch, 0};
}

void MG_trailTracker::SizeWidgetList(Pool& pool, eng::Object* parent, eng::Object* templ, int count,
                                     bool isCell) {
    if (!templ || !parent) return;
    while (static_cast<int>(pool.size()) < count) {
        eng::Object* o = templ->Clone(parent);
        auto* sprite = o->GetComponent<ui::Sprite>();
        const int index = static_cast<int>(pool.size());
        if (isCell) {
            eng::Ref<MG_trailTracker> self(this);
            // The pool index names the cell, whatever order the grid keeps its children in.
            ui::Events::Of(*o).click.Add([self, index](eng::Object*) {
                if (self) self->OnCellClicked(index);
            });
        }
        pool.emplace_back(sprite);
    }
    // Surplus sprites are hidden and kept for reuse. A count of 0 hides the whole pool, which is
    // how the trail arrows disappear outside the tutorial.
    for (int i = 0; i < static_cast<int>(pool.size()); ++i)
        if (pool[i]) pool[i]->object().SetActive(i < count);
}

void MG_trailTracker::MG_prepareQuestion(int) {
    // The last answer's shrink and shake must not reach the cells growing in now.
    for (auto& c : cells)
        if (c) tw::Kill(engine(), tw::Target(c->object()));
    currentGrid_ = {size_.width, size_.height};
    GridPoint end;
    // Stepping straight back is allowed only outside the tutorial. There, a reversal would put two
    // trail arrows on the same spot between two cells.
    moves_ =
        GenerateMoveList(size_.moves, currentGrid_, startPoint_, end, !MG_isTutorial(), engine().random());
    answerGridPoint_ = end;
    selectedGridPoint_.reset();
    selectedCell.reset();

    const int count = currentGrid_.Width * currentGrid_.Height;
    SizeWidgetList(cells, playGrid.get(), cellTemplate.get(), count, true);
    SizeWidgetList(directionButtons, movesGrid.get(), arrowTemplate.get(), static_cast<int>(moves_.size()),
                   false);
    const size_t before = tutorialDirectionButtons.size();
    SizeWidgetList(tutorialDirectionButtons, &object(), arrowTemplate.get(),
                   MG_isTutorial() ? static_cast<int>(moves_.size()) : 0, false);
    for (size_t i = before; i < tutorialDirectionButtons.size(); ++i)
        tutorialDirectionButtons[i]->object().SetLocalScale(eng::Vec3::One() * 0.5f);

    eng::Random& random = engine().random();
    for (int i = 0; i < count; ++i) {
        ui::Sprite* c = cells[i].get();
        const GridPoint p = currentGrid_.PointOf(i);
        c->object().SetLocalPosition(CellPosition(p));
        // Cells grow from nothing, each with its own delay of up to 0.3 seconds, so the last one
        // is full size after at most 0.6 seconds.
        c->object().SetLocalScale(eng::Vec3{});
        MG_scope().Keep(tw::Scale(c->object(), 1.0f, 0.3f)
                            .SetEase(tw::Ease::OutQuint)
                            .SetDelay(random.Range(0.0f, 0.3f)));
        c->SetColor(p == startPoint_ ? startPointColor : gridCellColor);
    }
    correctCell = CellForGridPoint(*answerGridPoint_);
    // The longer side is fitted to 5 cells of 120 units, or 600 in all: a side of 3 is enlarged to
    // about 1.67, a side of 10 shrunk to 0.5.
    const float scale = 5.0f / static_cast<float>(std::max(currentGrid_.Width, currentGrid_.Height));
    if (playGrid) playGrid->SetLocalScale(eng::Vec3::One() * scale);

    const int n = static_cast<int>(moves_.size());
    const int perLine = std::min(n, kArrowsPerLine);
    GridPoint at = startPoint_;
    for (int i = 0; i < n; ++i) {
        ui::Sprite* arrow = directionButtons[i].get();
        eng::Object& o = arrow->object();
        const int line = i / kArrowsPerLine, column = i % kArrowsPerLine;
        // Each line is centred on its own arrows. With 10 moves the first line holds 8 and the
        // second 2, which land at x = -40 and 40, one pitch lower.
        const int inLine = std::min(perLine, n - line * kArrowsPerLine);
        o.SetLocalPosition({(column - (inLine - 1) * 0.5f) * kArrowPitch, -line * kArrowPitch, 0});
        o.SetLocalScale(eng::Vec3{});
        o.SetLocalEuler({0, 0, SkinAngle(moves_[i])});
        arrow->SetColor(arrowColor);
        MG_scope().Keep(tw::Scale(o, 1.0f, 0.8f).SetEase(tw::Ease::OutElastic, 0.1f).SetDelay(0.1f * i));
        if (!MG_isTutorial()) continue;
        // From here on, at is the cell this move enters, so the trail must be walked in order from
        // the start.
        at = at + moves_[i];
        ui::Sprite* trail = tutorialDirectionButtons[i].get();
        eng::Object& t = trail->object();
        // Trail arrows are children of this controller's object, not of playGrid, so the cell's
        // place goes through world space. playGrid must already have its new scale.
        const eng::Vec3 world =
            playGrid ? playGrid->LocalToWorld().MultiplyPoint(CellPosition(at)) : eng::Vec3{};
        const eng::Vec3 local = object().WorldToLocal().MultiplyPoint(world);
        // Half a pitch back from the entered cell is the middle of the step. The offset is outside
        // playGrid's space, so it has to be scaled by hand.
        t.SetLocalPosition(local - DirectionVector(moves_[i]) * (kCellPitch * 0.5f * scale));
        t.SetLocalScale(eng::Vec3{});
        t.SetLocalEuler({0, 0, SkinAngle(moves_[i])});
        trail->SetColor(arrowColor);
    }
    if (MG_isTutorial()) MG_scope().Start(TutorialBlinkRoutine());
}

// Queues both colour changes at once. With step 0.25 the arrow lights up over 0.25 seconds, stays
// lit for another 0.25, and fades back from 0.5 to 0.75, all counted after delay.
void MG_trailTracker::Blink(ui::Sprite* arrow, float delay, float step) {
    if (!arrow) return;
    MG_scope().Keep(gamekit::ColorTo(*arrow, arrowHighlightColor, step, delay));
    MG_scope().Keep(gamekit::ColorTo(*arrow, arrowColor, step, delay + 2 * step));
}

eng::Routine MG_trailTracker::TutorialBlinkRoutine() {
    const int n = static_cast<int>(moves_.size());
    for (int i = 0; i < n; ++i)
        if (ui::Sprite* t = trailArrow(i))
            MG_scope().Keep(tw::Scale(t->object(), 0.5f, 0.5f).SetEase(tw::Ease::Linear).SetDelay(i + 2.0f));
    // This wait matches the 2 second delay above, so in the first pass each trail arrow begins to
    // grow just as it begins to blink.
    co_await eng::wait::Seconds{2};
    // A pass lasts 5 seconds and blinks one move per second. With 3 moves the last trail arrow
    // starts at 2 and is done at 3.5, before the next pass. The loop has no exit of its own and
    // depends on MG_scope to end it.
    for (;;) {
        for (int i = 0; i < n; ++i) {
            Blink(moveArrow(i), static_cast<float>(i), 0.25f);
            Blink(trailArrow(i), static_cast<float>(i), 0.5f);
        }
        co_await eng::wait::Seconds{3};
        co_await eng::wait::Seconds{2};
    }
}

// The range test comes before MG_takeAnswer, so an index beyond the current grid does not use up
// the question's single tap.
void MG_trailTracker::OnCellClicked(int cellIndex) {
    // One tap per question: the first one while the question is open decides it.
    if (cellIndex >= currentGrid_.Width * currentGrid_.Height || !MG_takeAnswer()) return;
    selectedGridPoint_ = currentGrid_.PointOf(cellIndex);
    selectedCell = cell(cellIndex);
    // The flag is cleared after the choice is stored, because MG_processAnswer reads both the
    // point and the sprite.
    MG_waitForAnswer = false;
    if (ui::Sprite* c = selectedCell.get()) {
        c->object().SetLocalScale(eng::Vec3::One() * 1.2f);
        MG_scope().Keep(tw::ShakeScale(c->object(), eng::Vec3::One() * 0.1f, 0.5f, 10, 0.12f));
    }
}

bool MG_trailTracker::MG_processAnswer() {
    // With no stored tap this is false, and the end cell is still revealed below.
    const bool right = selectedGridPoint_ && answerGridPoint_ && *selectedGridPoint_ == *answerGridPoint_;
    if (ui::Sprite* c = selectedCell.get()) c->SetColor(right ? correctAnswerColor : wrongAnswerColor);
    if (!right)
        if (ui::Sprite* end = correctCell.get()) {
            end->SetColor(correctAnswerColor);
            end->object().SetLocalScale(eng::Vec3::One() * 1.2f);
            // Unlike the entrance tweens, this one and the shrinking below are not handed to
            // MG_scope; MG_prepareQuestion kills them by target.
            tw::ShakeScale(end->object(), eng::Vec3::One() * 0.1f, 0.5f, 10, 0.12f);
        }
    eng::Random& random = engine().random();
    const int count = currentGrid_.Width * currentGrid_.Height;
    for (int i = 0; i < count && i < static_cast<int>(cells.size()); ++i)
        if (ui::Sprite* c = cells[i].get())
            tw::Scale(c->object(), 0.0f, 0.5f).SetDelay(0.4f + random.Range(0.0f, 0.2f));
    return right;
}

}  // namespace Mindolo::MiniGamesCollection::TrailTracker
