/*
 * Plays the beam puzzle by keeping board widgets in step with the cell list of the grid model. A
 * drag, drop or tap handler edits one cell's type, has the grid trace the beam again with
 * shineLight, and then populateSprites redraws the widgets from the result; that order matters, as
 * the drawing reads what the trace left in the cells. When a redraw finds the grid complete, the
 * overlay shuts the board and a delayed completeSequence checks again before taking the answer.
 * Cell widgets and tray mirrors are made once and reused from question to question.
 */
#include "minigames/grid/lightbeams/MG_lightBeams.h"

#include <algorithm>

#include "minigames/kit/Catalogue.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::LightBeams {

namespace {

// Gives null for a null object or one without a sprite, so callers can pass the result of
// FindChild straight in.
ui::Sprite* SpriteOf(eng::Object* o) {
    return o ? o->GetComponent<ui::Sprite>() : nullptr;
}

void SetSprite(eng::Object* o, const char* name) {
    if (ui::Sprite* s = SpriteOf(o)) s->SetSpriteName(name);
}

void SetTouch(eng::Object* o, bool on) {
    if (!o) return;
    if (auto* area = o->GetComponent<ui::TouchArea>()) area->SetEnabled(on);
}

void Turn(eng::Object* o, float degrees) {
    if (o) o->SetLocalEuler({0, 0, degrees});
}

// Sun and Eye look into the field from their side of the ring.
float FacingField(const Cell& c) {
    // The tests run in order, so a corner goes to the first that fits: on the 7 x 7 board, (0, 6)
    // gives 180 and not 90. What is left over at the end is the y == 0 side.
    if (c.y == Grid::gridSize - 1) return 180;
    if (c.x == Grid::gridSize - 1) return -90;
    if (c.x == 0) return 90;
    return 0;
}

}  // namespace

void DragItem::OnDragStart() {
    // A drag begun while the board is shut lifts nothing.
    if (!controller || !controller->TakesInput()) return;
    ui::DragItem::OnDragStart();
}

// Tells the game which board cell the mirror leaves. A tray slot has no DropItem, so a mirror
// lifted from the tray reports null and frees no cell.
void DragItem::OnDragDropStart() {
    ui::DragItem::OnDragDropStart();
    eng::Object* from = startParent();
    if (controller) controller->onDragStart(*this, from && from->GetComponent<DropItem>() ? from : nullptr);
}

void DragItem::OnDragDropRelease(eng::Object* surface) {
    MG_lightBeams* game = controller.get();
    eng::Object& self = object();
    // Once the board is shut a release lands nowhere.
    if (!game || !game->TakesInput()) surface = nullptr;
    DropItem* cell = surface ? surface->GetComponent<DropItem>() : nullptr;
    // populateSprites enables the DropItem on Dirt cells alone, so a release over a wall, a stone
    // or a cell that already has a mirror counts as a miss.
    if (cell && !(cell->active && cell->isActiveAndEnabled())) cell = nullptr;
    self.SetLocalScale(eng::Vec3::One());
    if (cell) {
        self.SetParent(&cell->object(), true);
        // The position is read after the change of parent, so it is relative to the cell and the
        // slide to zero ends at the cell's origin. Flattening z first keeps the slide in the
        // board's plane.
        const eng::Vec3 p = self.localPosition();
        self.SetLocalPosition({p.x, p.y, 0});
        inHome = true;
        dropSurface = cell;
        game->MG_scope().Keep(tw::LocalMove(self, {0, 0, 0}, MG_lightBeams::kSlideSeconds).SetOverwrite());
        game->onDrop(*this, cell->object());
        return;
    }
    dropSurface.reset();
    inHome = false;
    if (!snapBack) return;
    // The tray slot comes before the drag's starting parent, so a mirror pulled off a cell and let
    // go elsewhere returns to the tray, not to the cell it left.
    eng::Object* slot = home ? home.get() : startParent();
    if (slot && self.parent() != slot) self.SetParent(slot, true);
    if (game) {
        game->MG_scope().Keep(tw::LocalMove(self, {0, 0, 0}, MG_lightBeams::kSlideSeconds).SetOverwrite());
    } else {
        self.SetLocalPosition({0, 0, 0});
    }
}

// populateSprites calls this while redrawing. If it reported to the game as OnClick does, onRotate
// would redraw the board again and the two would call each other without end.
void clickRotate::Turn(bool backward) {
    rotated = backward;
    object().SetLocalEuler({0, 0, backward ? 90.0f : 0.0f});
}

// Flips the slant before reporting it, so the game receives the new state. A mirror in the tray
// keeps its slant, and onDrop reads it when the mirror lands.
void clickRotate::OnClick() {
    if (!controller || !controller->TakesInput()) return;
    Turn(!rotated);
    controller->onRotate(*this, rotated);
}

MiniGame MG_lightBeams::MG_basicConfig() {
    MiniGame record;
    record.title = kTitle;
    record.key = kKey;
    record.powerups = "f";
    record.timer = {-1, 10, 30, 30};
    record.penalty = {-1};
    record.questions = {3, 6};
    record.x = {1, 1, 3, 4};
    record.z = {0, 0, 2, 3};
    return record;
}

void MG_lightBeams::MG_initGame() {
    MG_tutorialText(kTutorialText);
    gridSize = Grid::gridSize;
    totalUserMirrors = 4;
    // The tray offers four mirrors; taking more off the board could leave it unsolvable.
    numUserMirrors = gamekit::ClampValue(kKey, "x", MG_x, 0, totalUserMirrors);
    rotations = MG_y;
    minMoves = MG_z;
    MG_correctAnswerDelay = kCorrectAnswerDelay;
}

// The grid must exist before populateSprites, which returns at once without one. Clearing
// completePending_ lets the new board schedule its own completion.
void MG_lightBeams::MG_prepareQuestion(int) {
    grid.emplace(minMoves, numUserMirrors, engine().random());
    completePending_ = false;
    // Three colours go 1, 2, 0, 1 from a starting index of 0, because the step comes before the
    // first drawing. An empty list skips the step, which would divide by zero.
    if (!lightBeamColors.empty())
        lightBeamColorIndex = (lightBeamColorIndex + 1) % static_cast<int>(lightBeamColors.size());
    populateSprites();
    populateUserMirrors(numUserMirrors, totalUserMirrors);
    BlockInput(false);
}

bool MG_lightBeams::MG_processAnswer() {
    // A time-out leaves the board as it is, and shut.
    BlockInput(true);
    return true;
}

// The overlay's active flag is the sole record of the board being shut; without an overlay the
// board counts as open.
bool MG_lightBeams::InputBlocked() const {
    return overlay && overlay->activeSelf();
}

// The overlay test covers the short wait before completeSequence, when the beam has reached its
// goal but the answer is still open.
bool MG_lightBeams::TakesInput() const {
    return grid && MG_answerOpen() && !InputBlocked();
}

// Index k stands for the same cell in cellObjects and in the grid's cellList, so the handlers use
// the result to edit the model. Null or a widget off the board gives -1.
int MG_lightBeams::CellIndex(const eng::Object* cellWidget) const {
    for (size_t k = 0; k < cellObjects.size(); ++k)
        if (cellWidget && cellObjects[k].get() == cellWidget) return static_cast<int>(k);
    return -1;
}

// Searches by name among the direct children. The cell's own sprite is called "mirror", so it is
// not mistaken for a tray mirror, and a child already destroyed is passed over.
eng::Object* MG_lightBeams::UserMirrorIn(const eng::Object& cellWidget) const {
    for (auto& child : cellWidget.children())
        if (child->name() == "userMirror" && !child->destroyed()) return child.get();
    return nullptr;
}

eng::Color MG_lightBeams::beamColor() const {
    if (lightBeamColors.empty()) return eng::Color::White();
    // The clamp keeps the index valid should the list have become shorter since the index was last
    // stepped.
    return lightBeamColors[std::clamp(lightBeamColorIndex, 0, static_cast<int>(lightBeamColors.size()) - 1)];
}

void MG_lightBeams::BlockInput(bool blocked) {
    if (!overlay) return;
    overlay->SetActive(blocked);
    SetTouch(overlay.get(), blocked);
}

// Puts a widget back to a plain, closed cell and then applies its current type, so the drawing
// doesn't depend on what the cell showed before and can be repeated freely.
void MG_lightBeams::populateSprites() {
    if (!grid || !gameGrid) return;
    // The first call makes the 49 widgets; later calls find the list filled and just redraw them.
    if (cellObjects.empty()) {
        for (int k = 0; k < gridSize * gridSize; ++k)
            cellObjects.emplace_back(MakeLightBeamsCell(gameGrid.get(), *this, cellPitch));
        if (auto* layout = gameGrid->GetComponent<ui::Grid>()) {
            layout->maxPerLine = gridSize;
            layout->cellWidth = layout->cellHeight = cellPitch;
            layout->Reposition();
        }
    }
    const auto& cells = grid->cellList();
    for (size_t i = 0; i < cellObjects.size() && i < cells.size(); ++i) {
        eng::Object* w = cellObjects[i].get();
        if (!w) continue;
        const Cell& c = cells[i];
        eng::Object* mirror = w->FindChild("mirror");
        eng::Object* stone = w->FindChild("stone");
        auto* turn = mirror ? mirror->GetComponent<clickRotate>() : nullptr;
        if (turn) turn->Turn(false);
        // Dropping is switched off here and back on under Dirt alone. Without this reset, a floor
        // cell that has become a mirror would go on accepting drops.
        if (auto* drop = w->GetComponent<DropItem>()) drop->SetEnabled(false);
        SetTouch(w, false);
        if (mirror) {
            mirror->SetActive(false);
            mirror->SetLocalScale(eng::Vec3::One());
        }
        if (stone) {
            stone->SetActive(false);
            stone->SetLocalScale(eng::Vec3::One());
            Turn(stone, 0);
        }
        SetSprite(w, "square");
        const char* mirrorName = c.direction != Direction::None ? "mirror_lit" : "mirror";
        switch (c.type) {
            case CellType::Wall:
                SetSprite(w, "square3");
                break;
            case CellType::Dirt:
                if (auto* drop = w->GetComponent<DropItem>()) drop->SetEnabled(true);
                SetTouch(w, true);
                break;
            // Sun and Eye borrow the "stone" child for their picture, which is why its rotation is
            // reset above: a Stone drawn there later would otherwise keep the turn.
            case CellType::Sun:
            case CellType::Eye:
                SetSprite(stone, c.type == CellType::Sun ? "blaster" : "eye");
                SetSprite(w, "square3");
                Turn(stone, FacingField(c));
                if (stone) stone->SetActive(true);
                break;
            case CellType::Stone:
                SetSprite(stone, "square2");
                if (stone) stone->SetActive(true);
                break;
            case CellType::MirrorForward:
            case CellType::MirrorBackward:
                SetSprite(mirror, mirrorName);
                if (mirror) mirror->SetActive(true);
                SetSprite(w, "square_circle");
                if (turn) turn->Turn(c.type == CellType::MirrorBackward);
                break;
            case CellType::MirrorForwardUser:
            case CellType::MirrorBackwardUser: {
                const bool backward = c.type == CellType::MirrorBackwardUser;
                // The lying mirror and the cell's own sprite both receive the slant and the lit
                // look, so they agree whichever of them is visible.
                eng::Object* user = UserMirrorIn(*w);
                if (user) {
                    SetSprite(user, mirrorName);
                    if (auto* r = user->GetComponent<clickRotate>()) r->Turn(backward);
                }
                SetSprite(mirror, mirrorName);
                // One mirror per cell: the cell's own sprite only stands in when no tray mirror lies there.
                if (mirror) mirror->SetActive(!user);
                if (turn) turn->Turn(backward);
                break;
            }
            // Keeps the plain square and the closed drop target set by the reset above.
            case CellType::Broken:
                break;
        }
        displayLights(static_cast<int>(i));
    }
    if (grid->complete) {
        // Shuts the board at once, so no new drag or tap can start during the delay. The flag
        // keeps further redraws in that time, such as the one that frees a lifted mirror's cell,
        // from scheduling a second completion.
        BlockInput(true);
        if (!completePending_) {
            completePending_ = true;
            eng::Ref<MG_lightBeams> self(this);
            MG_scope().After(kCompleteDelay, [self] {
                if (self) self->completeSequence();
            });
        }
    }
}

// Hides both beam pieces first, so a cell the beam has left goes dark. The caller must have
// checked that widget i exists.
void MG_lightBeams::displayLights(int i) {
    eng::Object* w = cellObjects[i].get();
    eng::Object* light = w->FindChild("light");
    eng::Object* light2 = w->FindChild("light2");
    if (light) light->SetActive(false);
    if (light2) light2->SetActive(false);
    const Cell& c = grid->cellList()[i];
    if (c.direction == Direction::None) return;
    auto show = [&](eng::Object* o, const char* sprite, float degrees) {
        if (!o) return;
        SetSprite(o, sprite);
        if (ui::Sprite* s = SpriteOf(o)) s->SetColor(beamColor());
        Turn(o, degrees);
        o->SetActive(true);
    };
    const Direction d = c.direction;
    const bool sideways = d == Direction::Left || d == Direction::Right;
    if (c.type == CellType::Dirt) {
        // A straight piece stands upright at 0 degrees and lies sideways at 90; where beams cross
        // on open floor both are shown.
        if (c.bothDirections) {
            show(light, "lightbeam", 0);
            show(light2, "lightbeam", 90);
        } else {
            show(light, "lightbeam", sideways ? 90 : 0);
        }
    } else if (IsForward(c.type)) {
        if (c.bothDirections || d == Direction::Left || d == Direction::Up)
            show(light2, "lightbeam_bounce", 180);
        if (c.bothDirections || d == Direction::Right || d == Direction::Down)
            show(light, "lightbeam_bounce", 0);
    } else if (IsBackward(c.type)) {
        if (c.bothDirections || d == Direction::Down || d == Direction::Left)
            show(light2, "lightbeam_bounce", 270);
        if (c.bothDirections || d == Direction::Right || d == Direction::Up)
            show(light, "lightbeam_bounce", 90);
    }
}

// Makes the full number of slots on the first call and afterwards only resets them. Mirrors beyond
// the shown count are switched off, not left out, so a later question can show more.
void MG_lightBeams::populateUserMirrors(int shown, int total) {
    eng::Object* tray = userMirrorGrid.get();
    if (!tray) return;
    if (!trayMade_) {
        trayMade_ = true;
        userMirrors.clear();
        for (int k = 0; k < total; ++k) {
            eng::Object* slot = MakeLightBeamsSlot(tray, *this, cellPitch);
            eng::Object* mirror = slot->FindChild("userMirror");
            // ReturnHome and a missed drop both depend on this link to find the right slot.
            if (auto* item = mirror ? mirror->GetComponent<DragItem>() : nullptr) item->home = slot;
            userMirrors.emplace_back(mirror);
        }
        tray->SetActive(true);
        if (auto* layout = tray->GetComponent<ui::Grid>()) layout->Reposition();
    } else {
        // Mirrors left on the last board come home while the tray is away.
        tray->SetActive(false);
        for (auto& m : userMirrors)
            if (auto* item = m ? m->GetComponent<DragItem>() : nullptr) ReturnHome(*item);
        eng::Ref<MG_lightBeams> self(this);
        // The mirrors are reset at once below; just the tray's return waits, for half a second.
        MG_scope().After(kTrayDelay, [self] {
            if (self) self->refreshMirrorGrid();
        });
    }
    // With 3 shown out of 4, mirrors 0 to 2 are switched on and mirror 3 is off.
    const int count = std::min(shown, total);
    for (int k = 0; k < static_cast<int>(userMirrors.size()); ++k) {
        eng::Object* m = userMirrors[k].get();
        if (!m) continue;
        m->SetActive(k < count);
        SetTouch(m, true);
        m->SetLocalScale(eng::Vec3::One());
        if (auto* r = m->GetComponent<clickRotate>()) r->Turn(false);
        SetSprite(m, "mirror");
    }
}

// The parent changes before the position is zeroed, because zero must mean the slot's origin and
// not the cell's. There is no slide, as the tray is hidden at that time.
void MG_lightBeams::ReturnHome(DragItem& mirror) {
    eng::Object& m = mirror.object();
    mirror.inHome = false;
    mirror.dropSurface.reset();
    if (eng::Object* slot = mirror.home.get(); slot && m.parent() != slot) m.SetParent(slot, true);
    m.SetLocalPosition({0, 0, 0});
}

void MG_lightBeams::refreshMirrorGrid() {
    eng::Object* tray = userMirrorGrid.get();
    if (!tray) return;
    tray->SetActive(true);
    if (auto* layout = tray->GetComponent<ui::Grid>()) layout->Reposition();
}

// Unlights the mirror at once but frees its cell after a short delay. A mirror from the tray has
// no cell, gives index -1 and stops there.
void MG_lightBeams::onDragStart(DragItem& mirror, eng::Object* surface) {
    SetSprite(&mirror.object(), "mirror");
    const int index = CellIndex(surface);
    if (index < 0 || !grid) return;
    eng::Ref<MG_lightBeams> self(this);
    eng::Ref<eng::Object> cell(surface);
    // A dragged mirror may still be a child of the cell when this runs, so dragging() is what
    // tells it from one that has come to rest.
    MG_scope().After(kFreeDelay, [self, cell, index] {
        if (!self || !cell || !self->grid) return;
        // A cell that holds a resting mirror again keeps it.
        if (eng::Object* m = self->UserMirrorIn(*cell))
            if (auto* item = m->GetComponent<DragItem>(); item && !item->dragging()) return;
        // Turning the cell back to Dirt also makes populateSprites reopen it for drops.
        self->grid->cellList()[index].type = CellType::Dirt;
        self->grid->shineLight();
        self->populateSprites();
    });
}

void MG_lightBeams::onDrop(DragItem& mirror, eng::Object& surface) {
    const int index = CellIndex(&surface);
    if (index < 0 || !grid) return;
    auto* turn = mirror.object().GetComponent<clickRotate>();
    Cell& c = grid->cellList()[index];
    // The slant comes from the mirror itself, since it may have been tapped in the tray; without a
    // clickRotate it counts as /.
    c.type = turn && turn->rotated ? CellType::MirrorBackwardUser : CellType::MirrorForwardUser;
    grid->shineLight();
    SetSprite(&mirror.object(), c.direction != Direction::None ? "mirror_lit" : "mirror");
    populateSprites();
}

void MG_lightBeams::onRotate(clickRotate& mirror, bool rotated) {
    eng::Object* parent = mirror.object().parent();
    // A tray mirror only changes its look.
    if (!parent || !parent->GetComponent<DropItem>() || !grid) return;
    const int index = CellIndex(parent);
    if (index < 0) return;
    Cell& c = grid->cellList()[index];
    // A mirror can be over a cell whose type is already back to Dirt; a turn must not make a
    // mirror out of that floor.
    if (!IsMirror(c.type)) return;
    // The type stays in its own family, so tapping a MirrorForward gives MirrorBackward and not
    // the user kind, for which populateSprites would look for a tray mirror.
    if (IsUserMirror(c.type)) {
        c.type = rotated ? CellType::MirrorBackwardUser : CellType::MirrorForwardUser;
    } else {
        c.type = rotated ? CellType::MirrorBackward : CellType::MirrorForward;
    }
    grid->shineLight();
    populateSprites();
}

void MG_lightBeams::completeSequence() {
    completePending_ = false;
    if (!grid) return;
    // The board may have changed since it was seen complete (a lifted mirror's cell freed).
    grid->shineLight();
    if (!grid->complete) {
        // The overlay comes down only while the answer is open, so a board shut by a time-out
        // stays shut.
        if (MG_answerOpen()) BlockInput(false);
        return;
    }
    // If the answer can't be taken, the sequence ends here without a bounce and without releasing
    // the wait below.
    if (!MG_takeAnswer()) return;
    MG_waitForAnswer = false;
    auto bounce = [this](eng::Object* o) {
        // Two yoyo loops of 0.3 grow the object to 1.3 and bring it back to its starting scale.
        if (o) MG_scope().Keep(tw::Scale(*o, 1.3f, 0.3f).SetLoops(2, tw::LoopType::Yoyo).SetOverwrite());
    };
    const auto& cells = grid->cellList();
    for (size_t i = 0; i < cells.size() && i < cellObjects.size(); ++i) {
        eng::Object* w = cellObjects[i].get();
        if (!w) continue;
        const Cell& c = cells[i];
        // The beam's path alone bounces: mirrors with no direction stay still. Both kinds of
        // mirror are tried, and bounce ignores a null.
        if (c.direction != Direction::None) {
            bounce(w->FindChild("mirror"));
            bounce(UserMirrorIn(*w));
        }
        // Plain Stone cells use the same child, so the type is tested to leave them still.
        if (c.type == CellType::Sun || c.type == CellType::Eye) bounce(w->FindChild("stone"));
    }
}

}  // namespace Mindolo::MiniGamesCollection::LightBeams
