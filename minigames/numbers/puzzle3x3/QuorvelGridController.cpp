/*
 * Connects the board's rules to its widgets. SetEquations clears the old board, builds the model
 * and then makes slots, signs and tiles to match it, after which a routine plays the intro and
 * opens input. A press goes from the slot's event to the model, and Apply replays the returned
 * outcome on the widgets and raises the board's events. The model decides which tile sits where
 * and what can be pressed; widget lists are matched to it by index, so their order has to equal
 * the model's.
 */
#include "minigames/numbers/puzzle3x3/QuorvelGridController.h"

#include <string>

#include "foundation/Debug.h"
#include "foundation/QuorvelPrefs.h"
#include "minigames/numbers/puzzle3x3/NumberSlot.h"
#include "minigames/numbers/puzzle3x3/NumberTile.h"
#include "minigames/numbers/puzzle3x3/OperatorSprite.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/services/Audio.h"
#include "platform/services/Device.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

namespace Quorvel {

namespace {

// The start value is read from the visual itself, so a fade goes on from whatever alpha it has.
// The reference is tested at each step because the visual may be destroyed meanwhile.
tw::Tween FadeTo(ui::Visual& visual, float to, float duration) {
    eng::Ref<ui::Visual> ref(&visual);
    return tw::To(
        visual.engine(), tw::Target(visual), [ref] { return ref ? ref->alpha() : 0.0f; },
        [ref](float a) {
            if (ref) ref->SetAlpha(a);
        },
        to, duration);
}

ui::Visual* VisualOf(eng::Object* o) {
    return o ? ui::Visual::Of(*o) : nullptr;
}

template <class T>
T* At(const std::vector<eng::Ref<T>>& list, int i) {
    // The sign is tested before the cast, so kNone (-1) gives null and not a huge index. A
    // destroyed entry gives null as well, which leaves callers one check for all cases.
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[i].get() : nullptr;
}

void DestroyAll(eng::Engine& engine, auto& list) {
    for (auto& ref : list)
        if (auto* c = ref.get()) {
            // Switching the object off first takes it out of sight and touch at once, whenever the
            // destroy itself takes effect.
            c->object().SetActive(false);
            engine.Destroy(&c->object());
        }
    list.clear();
}

}  // namespace

int QuorvelGridController::undoHelperSeen() {
    return QuorvelPrefs::GetInt(kUndoHelperSeenKey, 0);
}

void QuorvelGridController::SetUndoHelperSeen(int seen) {
    QuorvelPrefs::SetInt(kUndoHelperSeenKey, seen);
}

// The order matters: the old board goes first, the model is built before any widget, and slots
// come before the signs that refer to them and the tiles that land in them.
void QuorvelGridController::SetEquations(const std::vector<Equation>& eqs,
                                         const std::vector<int32_t>& sortedNumbers,
                                         const PuzzleGenerationParameters& genParams, int, int) {
    Clear();
    object().SetActive(true);
    moveType = static_cast<MoveTypes>(genParams.moveType);
    if (auto* offset = stageSummaryOffset.get()) offset->SetLocalPosition({0, -260, 0});

    // The deal draws happen inside the build, after the rows' own draws by the caller.
    model_.SetUndoHelperSeen(undoHelperSeen());
    model_.Build(eqs, sortedNumbers, engine().random());
    // Both slot sets have this size, so every tile has a selection slot to return to and a row
    // slot to fill.
    const int n = model_.numberCount();

    equationSlots = GenerateSlots(equationGrid.get(), n, equationSlotTemplate, true);
    selectionSlots = GenerateSlots(selectionGrid.get(), n, selectionSlotTemplate, false);

    const std::vector<Equation>& rows = model_.equations();
    ui::Grid* signGrid = operatorGrid.get();
    if (!signGrid || !operatorSpriteTemplate) {
        eng::Log::Error("[VESK] Number board: the operator grid or the operator-sign template is missing");
    } else {
        for (size_t r = 0; r < rows.size(); ++r) {
            OperatorSprite* sign = operatorSpriteTemplate(&signGrid->object());
            if (!sign) continue;
            eng::Object& o = sign->object();
            o.SetName("Sign " + std::to_string(r));
            o.SetPosition({0, 0, 0});
            o.SetLocalEuler({0, 0, 0});
            o.SetLocalScale(eng::Vec3::One());
            // Set before the display call below, which reads it to decide which side each sign
            // goes on.
            sign->equalSignFirst = rows[r].equalSignFirst;
            // Any here lets the sign replace its question mark once the row is filled; with
            // another operator it ignores slot changes.
            sign->op = rows[r].op;
            sign->SetOperatorDisplay(rows[r].op);
            // Each row owns three neighbouring slots: row 1 has 3 and 4 for the first two numbers
            // and 5 for the last. They must be set by the time the sign's Start subscribes to
            // them.
            sign->op1Slot = At(equationSlots, static_cast<int>(3 * r));
            sign->op2Slot = At(equationSlots, static_cast<int>(3 * r + 1));
            sign->resultSlot = At(equationSlots, static_cast<int>(3 * r + 2));
            operatorSprites.emplace_back(sign);
        }
        signGrid->Reposition();
    }

    if (auto* panel = VisualOf(At(introObjects, 0))) {
        // The panel is active but invisible, ready for the start routine to fade it in.
        panel->SetAlpha(0);
        panel->object().SetActive(true);
    }
    const int shownIntro = NumberBoardModel::IntroObjectIndex(rows);
    // Entries 7 and 8 are switched off on every deal, and a result of kNone hides all eight.
    for (int k = 1; k <= 8; ++k)
        if (auto* o = At(introObjects, k)) o->SetActive(k <= 6 && k == shownIntro);
    if (auto* label = variableLabel.get()) label->object().SetActive(false);

    if (!numberTileTemplate) {
        eng::Log::Error("[VESK] Number board: the number-tile template is missing");
    } else {
        // All tiles take the colour of the first row's operator, also when other rows use
        // different ones.
        const int colorIndex = rows.empty() ? 0 : static_cast<int>(rows[0].op);
        for (int i = 0; i < n; ++i) {
            NumberTile* tile = numberTileTemplate(&object());
            if (!tile) continue;
            eng::Object& o = tile->object();
            o.SetPosition({0, 0, 0});
            o.SetLocalEuler({0, 0, 0});
            o.SetLocalScale(eng::Vec3::One());
            // Named by number order, so that a script can tap the tiles of a row.
            o.SetName("Tile " + std::to_string(i));
            tile->index = i;
            tile->SetNumber(model_.TileNumber(i));
            tile->ShowSimpleForm(colorIndex, false);
            // Tile i keeps number i but starts elsewhere: with shuffledIndex()[0] equal to 4, tile
            // 0 goes to slot 4. The 0.25 s glide this starts is over before the tiles are faded
            // in.
            tile->SetSelectionSlot(At(selectionSlots, model_.shuffledIndex()[i]), false);
            tiles.emplace_back(tile);
        }
    }

    // Placing the tiles switched the touch areas of their slots on; this puts back the model's
    // answer, which keeps them off until OpenInput.
    SyncTouchAreas();
    MarkNextEquationSlot();
    // The handle is kept so that Clear can stop the sequence if a new board arrives during the
    // intro.
    startSequence_ = StartRoutine(FadeInNumbers());
}

std::vector<eng::Ref<NumberSlot>> QuorvelGridController::GenerateSlots(
    ui::Grid* grid, int count, const std::function<NumberSlot*(eng::Object*)>& make, bool rowSlots) {
    std::vector<eng::Ref<NumberSlot>> slots;
    if (!grid || !make) {
        eng::Log::Error(std::string("[VESK] Number board: the ") + (rowSlots ? "equation" : "selection") +
                        " grid or its slot template is missing");
        return slots;
    }
    // Full lines are expected: 9 slots at 3 per line pass, 8 would not. A limit of 0 or less means
    // there is no line length to check.
    Pellum::PLDebug::Assert(grid->maxPerLine <= 0 || count % grid->maxPerLine == 0, "");
    // Handlers hold references and test both, since a press may arrive after the board or the slot
    // is gone.
    eng::Ref<QuorvelGridController> self(this);
    for (int i = 0; i < count; ++i) {
        NumberSlot* slot = make(&grid->object());
        if (!slot) continue;
        eng::Object& o = slot->object();
        o.SetPosition({0, 0, 0});
        o.SetLocalEuler({0, 0, 0});
        o.SetLocalScale(eng::Vec3::One());
        // SlotIndex relies on this number being the slot's position in the returned list.
        slot->index = i;
        o.SetName("Slot " + std::to_string(i));
        if (auto* marker = slot->marker.get()) marker->SetActive(false);
        eng::Ref<NumberSlot> ref(slot);
        ui::Events& events = ui::Events::Of(o);
        if (rowSlots) {
            events.press.Add([self, ref](eng::Object*, bool down) {
                if (self && ref) self->EquationSlot_OnPress(ref.get(), down);
            });
            events.drag.Add([self, ref](eng::Object*, eng::Vec2 delta) {
                if (self && ref) self->EquationSlot_OnDrag(ref.get(), delta);
            });
        } else {
            events.press.Add([self, ref](eng::Object*, bool down) {
                if (self && ref) self->SelectionSlot_OnPress(ref.get(), down);
            });
        }
        slots.push_back(ref);
    }
    // Done once after the loop, since it replaces the zero positions given to the slots above.
    grid->Reposition();
    return slots;
}

// The panel fades in over the first 0.5 s, stays until 1 s and fades out until 1.5 s. The tiles
// then start their own fade of 1 s.
eng::Routine QuorvelGridController::FadeInNumbers() {
    for (auto& tile : tiles)
        if (auto* v = VisualOf(tile ? &tile->object() : nullptr)) v->SetAlpha(0);
    SyncTouchAreas();

    ui::Visual* panel = VisualOf(At(introObjects, 0));
    if (panel) FadeTo(*panel, 1, 0.5f);
    co_await eng::wait::Seconds{1};
    // Looked up again after the wait, because the pointer from before it may no longer be valid.
    panel = VisualOf(At(introObjects, 0));
    if (panel) FadeTo(*panel, 0, 0.5f);
    co_await eng::wait::Seconds{0.5};

    for (auto& tile : tiles)
        if (auto* v = VisualOf(tile ? &tile->object() : nullptr)) FadeTo(*v, 1, 1);
    // Input opens at 1.5 s, while the tiles are still fading in, so a quick player need not wait
    // for the end of the fade.
    model_.OpenInput(engine().timeD());
    SyncTouchAreas();
}

void QuorvelGridController::Clear() {
    // The sequence is stopped before anything is destroyed; left running, it would open input on a
    // board that is empty or already replaced.
    if (startSequence_) StopRoutine(startSequence_);
    startSequence_ = {};
    eng::Engine& e = engine();
    DestroyAll(e, equationSlots);
    DestroyAll(e, selectionSlots);
    DestroyAll(e, operatorSprites);
    DestroyAll(e, tiles);
    model_.Clear();
    ShowUndoHelper(false);
}

void QuorvelGridController::showHint() {
    for (int t : model_.NextHintTiles())
        if (NumberTile* tile = At(tiles, t)) tile->Blink(2, 0.5f, 0);
}

int QuorvelGridController::SlotIndex(const std::vector<eng::Ref<NumberSlot>>& slots,
                                     const NumberSlot* slot) const {
    if (!slot) return NumberBoardModel::kNone;
    const int i = slot->index;
    // The slot must be the very one stored at its index. This turns away a slot of the other set
    // and one left over from an earlier board.
    return At(slots, i) == slot ? i : NumberBoardModel::kNone;
}

void QuorvelGridController::SelectionSlot_OnPress(NumberSlot* slot, bool pressed) {
    // Releases are ignored. An unset acceptsInput counts as yes, so the gate works only for an
    // owner that installs one.
    if (!pressed || (acceptsInput && !acceptsInput())) return;
    const int i = SlotIndex(selectionSlots, slot);
    if (i == NumberBoardModel::kNone) return;
    Apply(model_.PressSelectionSlot(i, engine().timeD()));
}

void QuorvelGridController::EquationSlot_OnPress(NumberSlot* slot, bool pressed) {
    if (!pressed || (acceptsInput && !acceptsInput())) return;
    const int i = SlotIndex(equationSlots, slot);
    if (i == NumberBoardModel::kNone) return;
    Apply(model_.PressRowSlot(i, engine().timeD()));
}

void QuorvelGridController::EquationSlot_OnDrag(NumberSlot*, eng::Vec2) {}

// The model has already taken the press when this runs, so event handlers that ask it see the
// finished state. Widgets and touch areas are brought up to date before any event is raised.
void QuorvelGridController::Apply(const NumberBoardModel::Outcome& out) {
    // A wrong row lists its last tile going in and then the tiles going back. Played in order,
    // each ends in its selection slot; another order could leave one on the row.
    for (const auto& move : out.moves) {
        NumberTile* tile = At(tiles, move.tile);
        if (!tile) continue;
        if (move.toRowSlot)
            tile->SetSlot(At(equationSlots, move.slot), false);
        else
            tile->SetSelectionSlot(At(selectionSlots, move.slot), false);
    }
    // Each landing switched its slot's touch area on, so this has to follow the moves.
    SyncTouchAreas();
    if (out.undoPromptHidden) ShowUndoHelper(false);
    if (out.equationFailed) buzz();
    if (out.equationCompleted) OnCompletedEquation();
    // The numbers are gathered only when somebody listens.
    if (out.gridCompleted && !OnCompletedGrid.empty()) OnCompletedGrid(model_.GridNumbers());
    if (out.undoPromptShown) {
        ShowUndoHelper(true);
        // Stored as soon as the prompt appears, so the next SetEquations loads the new value even
        // if this board is never finished.
        SetUndoHelperSeen(model_.undoHelperSeen());
    }
    if (!out.moves.empty()) MarkNextEquationSlot();
    if (out.playMoveSound)
        if (auto* audio = engine().Service<svc::Audio>()) audio->PlayOneShot(moveSound);
}

void QuorvelGridController::SyncTouchAreas() {
    for (size_t i = 0; i < equationSlots.size(); ++i)
        if (NumberSlot* slot = equationSlots[i].get()) slot->SetTouchEnabled(model_.RowSlotTouchable(int(i)));
    for (size_t i = 0; i < selectionSlots.size(); ++i)
        if (NumberSlot* slot = selectionSlots[i].get())
            slot->SetTouchEnabled(model_.SelectionSlotTouchable(int(i)));
}

void QuorvelGridController::MarkNextEquationSlot() {
    // With every row slot filled this is -1, which matches no index, so all markers go off.
    const int next = model_.NextRowSlot();
    for (size_t i = 0; i < equationSlots.size(); ++i) {
        NumberSlot* slot = equationSlots[i].get();
        eng::Object* marker = slot ? slot->marker.get() : nullptr;
        if (!marker) continue;
        marker->SetActive(static_cast<int>(i) == next);
        if (auto* v = ui::Visual::Of(*marker)) v->SetAlpha(0.2f);
    }
}

void QuorvelGridController::buzz() {
    if (auto* audio = engine().Service<svc::Audio>()) audio->PlayOneShot(buzzSound);
    // A setting that was never stored counts as 1, so vibration is on by default.
    if (QuorvelPrefs::GetInt("EnableVibrations", 1) == 1)
        if (auto* vibration = engine().Service<svc::Vibration>()) vibration->Vibrate();
}

void QuorvelGridController::ShowUndoHelper(bool on) {
    if (auto* label = undoHelper.get()) label->object().SetActive(on);
}

void QuorvelGridController::Update() {
    // A true answer restarts the idle clock, so this must be asked just once per frame and its
    // result acted on.
    if (!model_.IdleHintDue(engine().timeD(), autoHintSeconds, static_cast<bool>(hintController))) return;
    if (ui::Widget* pointer = HintAttentionPointer.get()) {
        eng::Ref<ui::Widget> shown(pointer);
        pointer->object().SetActive(true);
        // Six legs of 0.5 s last 3 s. The even number brings the alpha back to where it began, so
        // the pointer is visible again the next time it is switched on.
        FadeTo(*pointer, 0, 0.5f).SetLoops(6, tw::LoopType::Yoyo).OnComplete([shown] {
            if (shown) shown->object().SetActive(false);
        });
    }
}

}  // namespace Quorvel
