/*
 * Lets the player slide rows and columns of a coloured grid until it equals a goal grid.
 * MG_prepareQuestion makes the goal and a shuffled copy; a drag is read as a swipe, matched to a
 * line by the touch position and passed to slideLine. The slide is only a picture: playerGrid
 * changes when it ends, and populatePlayerGrid then repaints the strips, puts them back in place
 * and checks for a match. Rows and columns are two sets of strips showing the same grid, with one
 * set visible at a time.
 */
#include "minigames/speed/tileswipe/MG_tileSwipe.h"

#include <algorithm>

#include "core/play/GamesController.h"
#include "minigames/kit/Catalogue.h"
#include "minigames/kit/Fades.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::TileSwipe {

namespace {
constexpr int kMaxMoves = 99;

// Each channel stops at 1: with k = 1.5, 0.5 becomes 0.75 and 0.8 becomes 1.
eng::Color Brighter(eng::Color c, float k) {
    return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k),
            std::min(1.0f, c.a * k)};
}
}  // namespace

MiniGame MG_tileSwipe::MG_basicConfig() {
    MiniGame record;
    record.title = "Tile Swipe";
    record.powerups = "f";
    record.timer = {-1, 20, 30, 40};
    record.penalty = {-1};
    record.questions = {4, 10};
    record.x = {2, 2, 3, 3};
    record.y = {1, 2, 3, 5};
    record.z = {3, 4, 5, 6};
    return record;
}

void MG_tileSwipe::Awake() {
    // The base class sets itself up first; the drag handlers are added even when no question is
    // open, so they check the state themselves.
    MiniGameController::Awake();
    eng::Object* bg = tileBG.get();
    if (!bg) return;
    eng::Ref<MG_tileSwipe> self(this);
    auto& events = ui::Events::Of(*bg);
    events.dragStart.Add([self](eng::Object*) {
        if (self) self->swipeStartHandler();
    });
    events.drag.Add([self](eng::Object*, eng::Vec2 d) {
        if (self) self->swipeHandler(d);
    });
    events.dragEnd.Add([self](eng::Object*) {
        if (self) self->swipeEndHandler();
    });
}

void MG_tileSwipe::MG_initGame() {
    MG_tutorialText("Swipe the tiles \nto match the pattern above!");
    MG_defaultAnimationForCorrectAnswer = false;
    // Cell values serve as indexes into colors, so the palette size limits how many colours a grid
    // may use.
    const int most = std::max(2, static_cast<int>(colors.size()));
    numColors = gamekit::ClampValue(MG_key(), "x", MG_x, 2, most);
    numMoves = gamekit::ClampValue(MG_key(), "y", MG_y, 0, kMaxMoves);
    // Stays empty if the background has no widget or there is no camera.
    swipeRect = {};
    ui::Camera* cam = ui::UI::Of(engine()).camera();
    if (auto* w = tileBG ? tileBG->GetComponent<ui::Widget>() : nullptr; w && cam) {
        const auto corners = w->worldCorners();
        const eng::Vec3 lo = cam->WorldToScreen(corners[0]), hi = cam->WorldToScreen(corners[2]);
        // Corners 0 and 2 lie opposite each other; taking the minimum and the absolute difference
        // gives a valid rectangle whichever is lower. It is in screen pixels, the space of the
        // touch positions tested against it.
        swipeRect = {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x),
                     std::abs(hi.y - lo.y)};
    }
    MG_correctAnswerDelay = kCorrectAnswerDelay;
}

void MG_tileSwipe::MG_prepareQuestion(int) {
    reader_.Begin();
    goalGrid = Grid(createRandomMap(numColors, engine().random()));
    // The player's grid starts as a copy of the goal and only then is shuffled, so the goal stays
    // untouched.
    playerGrid = goalGrid;
    playerGrid.shuffleGrid(numMoves, engine().random());
    // Children run row by row: in a grid three wide, child 5 is row 1, column 2.
    if (eng::Object* goal = goalGridObject.get())
        for (int i = 0; i < gridSize * gridSize && i < static_cast<int>(goal->childCount()); ++i)
            if (auto* w = goal->child(i)->GetComponent<ui::Widget>())
                w->SetColor(colors[goalGrid.cells[i / gridSize][i % gridSize]]);
    populatePlayerGrid();
    if (eng::Object* panel = playerPanel.get()) {
        // The last completion may have left the panel shrunk and off its place, so both are reset
        // before it slides in.
        panel->SetLocalPosition(offPosition2);
        panel->SetLocalScale(eng::Vec3::One());
        MG_scope().Keep(tw::LocalMove(*panel, restingPosition, kSlideInSeconds).SetEase(tw::Ease::OutCubic));
    }
    if (eng::Object* o = overlay.get()) o->SetActive(false);
}

// Gives null for a missing strip or a child index past the end, which lets callers skip that tile.
ui::Sprite* MG_tileSwipe::StripTile(const eng::Ref<eng::Object>& strip, int child) const {
    if (!strip || child >= static_cast<int>(strip->childCount())) return nullptr;
    return strip->child(child)->GetComponent<ui::Sprite>();
}

// Fills only empty slots, so the call from each repaint does not create the strips again.
void MG_tileSwipe::makeStrips() {
    eng::Object* panel = playerPanel.get();
    if (!panel || !stripTemplate) return;
    for (int k = 0; k < gridSize; ++k) {
        if (!cols[k]) cols[k] = stripTemplate(panel, true);
        if (!rows[k]) rows[k] = stripTemplate(panel, false);
    }
}

// The two sets cover the same cells, so showing one means hiding the other.
void MG_tileSwipe::showStrips(bool columns) {
    for (int k = 0; k < gridSize; ++k) {
        if (cols[k]) cols[k]->SetActive(columns);
        if (rows[k]) rows[k]->SetActive(!columns);
    }
}

// Rebuilds the picture from playerGrid. Each strip carries its line three times over, so a slide
// by one tile brings the wrapped tile into view. Moving the strip back afterwards is not seen,
// because the colours have shifted by the same step.
void MG_tileSwipe::populatePlayerGrid() {
    makeStrips();
    const bool done = Grid::mapsEqual(playerGrid.cells, goalGrid.cells);
    for (int k = 0; k < gridSize; ++k) {
        // Column 0 stands at -offset, column 1 at 0 and column 2 at +offset; rows start at +offset
        // and go down, so row 0 is on top.
        if (cols[k]) cols[k]->SetLocalPosition({-offset + offset * k, 0, 0});
        if (rows[k]) rows[k]->SetLocalPosition({0, offset - offset * k, 0});
        for (int e = 0; e < 3; ++e)
            for (int i = 0; i < gridSize; ++i) {
                if (ui::Sprite* t = StripTile(cols[k], 3 * e + i)) {
                    t->SetColor(colors[playerGrid.cells[i][k]]);
                    // Only column tiles are scaled by the completion animation, so only they need
                    // their size restored.
                    t->object().SetLocalScale(eng::Vec3::One());
                }
                if (ui::Sprite* t = StripTile(rows[k], 3 * e + i))
                    t->SetColor(colors[playerGrid.cells[k][i]]);
            }
    }
    showStrips(true);
    // A slide that ends after the question closed only shows its move.
    if (done && MG_takeAnswer()) animateCompleteSequence();
}

void MG_tileSwipe::swipeStartHandler() {
    reader_.Begin();
}

void MG_tileSwipe::swipeHandler(eng::Vec2 delta) {
    if (!MG_answerOpen()) return;
    const auto swipe = reader_.Step(delta.x, delta.y);
    if (!swipe) return;
    // The line is chosen by where the finger is when the swipe is recognised.
    const eng::Vec2 touch = ui::UI::Of(engine()).lastTouchPosition();
    swipePosition = {touch.x, touch.y, 0};
    if (*swipe == gamekit::Swipe::up || *swipe == gamekit::Swipe::down) {
        const int col = ColumnAt(swipeRect, touch.x);
        // Up and right count as +1, down and left as -1, the sign slideLine uses for both the
        // movement and the grid shift. A negative index means no line was hit.
        if (col >= 0) slideLine(true, col, *swipe == gamekit::Swipe::up ? 1 : -1);
    } else {
        const int row = RowAt(swipeRect, touch.y);
        if (row >= 0) slideLine(false, row, *swipe == gamekit::Swipe::right ? 1 : -1);
    }
}

void MG_tileSwipe::swipeEndHandler() {
    if (testMode || !MG_questionOpen()) return;
    if (GamesController* gc = MG_gamesController.get()) gc->PlaySound(gc->shfffSound);
}

// Slides a strip by one tile and applies the move to the grid at the end. Swiping column 1 up, for
// example, moves its strip by +offset in y and then calls shiftColUp(1).
void MG_tileSwipe::slideLine(bool column, int index, int direction) {
    // The set for this direction must be visible before the move, as the other one may be showing.
    showStrips(column);
    eng::Object* strip = column ? cols[index].get() : rows[index].get();
    if (!strip) return;
    const eng::Vec3 step = column ? eng::Vec3{0, offset * direction, 0} : eng::Vec3{offset * direction, 0, 0};
    eng::Ref<MG_tileSwipe> self(this);
    MG_scope().Keep(tw::LocalMove(*strip, strip->localPosition() + step, kSlideSeconds)
                        .SetEase(tw::Ease::OutBounce)
                        .OnComplete(MG_scope().Guard([self, column, index, direction] {
                            if (!self) return;
                            Grid& g = self->playerGrid;
                            if (column)
                                direction > 0 ? g.shiftColUp(index) : g.shiftColDown(index);
                            else
                                direction > 0 ? g.shiftRowRight(index) : g.shiftRowLeft(index);
                            // Must come after the shift, since it paints from playerGrid and tests
                            // it against the goal.
                            self->populatePlayerGrid();
                        })));
}

void MG_tileSwipe::animateCompleteSequence() {
    MG_waitForAnswer = false;
    if (eng::Object* o = overlay.get()) o->SetActive(true);
    showStrips(true);
    constexpr float kPulse = 0.4f;
    for (int c = 0; c < gridSize; ++c)
        for (int r = 0; r < gridSize; ++r) {
            // Child 3 + r belongs to the middle copy of the column.
            ui::Sprite* t = StripTile(cols[c], 3 + r);
            if (!t) continue;
            const int index = 3 * c + r;
            // The pulse spreads outward: the centre, index 4, starts at once, the edge tiles with
            // odd indexes after 0.1 s and the corners after 0.2 s.
            const float delay = index == 4 ? 0 : index % 2 == 1 ? 0.1f : 0.2f;
            MG_scope().Keep(tw::Scale(t->object(), 0.8f, kPulse)
                                .SetLoops(2, tw::LoopType::Yoyo)
                                .SetEase(tw::Ease::InQuint)
                                .SetDelay(delay));
            // The brighter colour is worked out from the painted one before the tween starts, and
            // the second loop leads back to it.
            MG_scope().Keep(gamekit::ColorTo(*t, Brighter(t->color(), 1.5f), kPulse, delay)
                                .SetLoops(2, tw::LoopType::Yoyo)
                                .SetEase(tw::Ease::InQuint));
        }
    eng::Object* panel = playerPanel.get();
    if (!panel) return;
    // Growing ends at 0.1 + 1.2 = 1.3 s, exactly when shrinking begins, so the two never pull at
    // the scale together. The move off starts at 1.1 s, after the last tile pulse ends at 1.0 s,
    // and finishes with the shrinking at 1.9 s.
    MG_scope().Keep(tw::Scale(*panel, 1.1f, 1.2f).SetEase(tw::Ease::InOutCubic).SetDelay(0.1f));
    MG_scope().Keep(tw::Scale(*panel, 0.6f, 0.6f).SetEase(tw::Ease::InCubic).SetDelay(1.3f));
    MG_scope().Keep(tw::LocalMove(*panel, offPosition1, 0.8f).SetEase(tw::Ease::InQuint).SetDelay(1.1f));
}

bool MG_tileSwipe::MG_processAnswer() {
    // A match has already started its own animation from populatePlayerGrid, so only a mismatch
    // shakes the panel.
    if (!Grid::mapsEqual(playerGrid.cells, goalGrid.cells)) MG_wrongAnswerShake(playerPanel.get(), kShake);
    return true;
}

}  // namespace Mindolo::MiniGamesCollection::TileSwipe
