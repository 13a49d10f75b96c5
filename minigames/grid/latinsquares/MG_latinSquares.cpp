/*
 * Runs a question from the drawn square to the closing flash. Preparing a question makes the model
 * first, then the tray and cell widgets from it; drags and taps then reach the controller through
 * the number and cell components and meet in one drop handler, which writes the value, revalidates
 * and updates tints and bobbing. Model cells, cell widgets and bob tweens share one index, so the
 * three lists must be rebuilt together and in the same order. Lifting a number blanks its model
 * cell at once, so discarding it later needs no model update.
 */
#include "minigames/grid/latinsquares/MG_latinSquares.h"

#include <charconv>

#include "core/widgets/ScreenKit.h"
#include "foundation/QuorvelPrefs.h"
#include "minigames/kit/Catalogue.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UITweens.h"

namespace Mindolo::MiniGamesCollection::LatinSquares {

namespace {

// The whole text must be a number: "-227" gives -227, while "" and "12a" give the fallback, since
// from_chars has to stop exactly at the end.
int ParseInt(const std::string& text, int fallback) {
    int v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    return ec == std::errc() && p == end ? v : fallback;
}

ui::Label* LabelOf(const eng::Object& o) {
    eng::Object* l = o.FindChild("Label");
    return l ? l->GetComponent<ui::Label>() : nullptr;
}

eng::Color Yellow() {
    return kit::Hex(QuorvelPrefs::hexYellow);
}

}  // namespace

eng::Component* LatinNumber::CloneOnto(eng::Object& target) const {
    auto* n = target.AddComponent<LatinNumber>();
    n->CopyDragItem(*this);
    // A new component starts without a controller, and the handlers ignore input without one, so
    // the link has to be carried over along with the placed and enabled states.
    n->controller = controller;
    n->disabled = disabled;
    n->SetEnabled(enabled());
    return n;
}

void LatinNumber::OnDragStart() {
    // A drag begun while the question is shut lifts nothing, so it can change nothing.
    if (!controller || !controller->TakesInput()) return;
    ui::DragItem::OnDragStart();
}

void LatinNumber::OnDragDropStart() {
    // The controller looks at the number's parent to learn whether it was lifted out of a cell.
    // The enlargement that follows lasts until a successful release sets the scale back to one.
    if (controller) controller->onDragStart(*this);
    object().SetLocalScale(eng::Vec3::One() * 1.2f);
}

void LatinNumber::OnDragDropMove(eng::Vec2 screenDelta, eng::Object* under) {
    ui::DragItem::OnDragDropMove(screenDelta, under);
    if (controller && controller->TakesInput()) controller->onHover(under);
}

void LatinNumber::OnDragDropRelease(eng::Object* surface) {
    MG_latinSquares* game = controller.get();
    eng::Object& self = object();
    // Once the question is shut a release lands nowhere.
    if (!game || !game->TakesInput()) surface = nullptr;
    eng::Object* cell = nullptr;
    if (surface) {
        auto* other = surface->GetComponent<LatinNumber>();
        if (other && other != this) {
            eng::Object* holder = surface->parent();
            // Another number counts as its cell if it lies in one, and is replaced. A number
            // outside a cell, as on the tray, takes nothing: the dragged one is destroyed, which
            // is also a way to remove it from the grid.
            if (!holder || !holder->GetComponent<LatinCell>()) {
                engine().Destroy(&self);
                return;
            }
            engine().Destroy(surface);
            // The cell of a replaced number needs no enabled check, unlike a cell hit directly,
            // where a disabled one holds a given number and refuses the drop.
            cell = holder;
        } else if (auto* c = surface->GetComponent<LatinCell>(); c && c->isActiveAndEnabled()) {
            cell = surface;
        }
    }
    if (!cell) {
        engine().Destroy(&self);
        return;
    }
    const bool copy = source() != nullptr;
    // The dragged number is passed as the one to keep, because it may already be a child of this
    // cell when it is put back where it came from.
    game->ClearCell(*cell, &self);
    if (self.parent() != cell) self.SetParent(cell, true);
    // From here on a drag moves this number itself instead of leaving one behind.
    cloneOnDrag = false;
    self.SetLocalScale(eng::Vec3::One());
    if (copy) {
        self.SetLocalPosition({0, 0, 0});
    } else {
        game->MG_scope().Keep(tw::LocalMove(self, {0, 0, 0}, 0.15f).SetOverwrite());
    }
    // Comes after the reparenting, because the bobbing that onDrop refreshes looks for the number
    // among the cell's children.
    game->onDrop(*this, *cell);
}

void LatinNumber::OnClick() {
    MG_latinSquares* game = controller.get();
    if (!game || !game->TakesInput()) return;
    if (!disabled) {
        // An unplaced number becomes the selection. A placed one covers its cell, so its tap is
        // passed on and the selected number can replace it.
        game->onUserNumberClick(*this);
    } else if (eng::Object* cell = object().parent(); cell && cell->GetComponent<LatinCell>()) {
        game->onCellClick(*cell);
    }
}

void LatinCell::OnClick() {
    if (controller) controller->onCellClick(object());
}

MiniGame MG_latinSquares::MG_basicConfig() {
    MiniGame record;
    record.title = std::string(LGrid::kTitle);
    record.key = std::string(LGrid::kKey);
    record.powerups = "f";
    record.timer = {-1, 30};
    record.penalty = {-1};
    record.questions = {1, 4};
    // MG_initGame reads x as the side of the square and y as the number of blanking draws, which
    // may blank fewer cells when a draw repeats.
    record.x = {3, 3, 4, 4};
    record.y = {3, 3, 5, 6};
    return record;
}

void MG_latinSquares::MG_initGame() {
    MG_tutorialText(LGrid::kTutorialText);
    // The stored solutions are 3 x 3 and 4 x 4 only, and the tray has four numbers.
    gridSize = gamekit::CatalogueValue(LGrid::kKey, "x", MG_x, MG_x < 4 ? 3 : 4);
    // No blank leaves nothing to play; more draws than this change nothing but the time taken.
    numMissing = gamekit::ClampValue(LGrid::kKey, "y", MG_y, 1, 100);
    const std::vector<std::string> layouts(std::begin(kLayouts), std::end(kLayouts));
    const std::string layout = BestStringValueInArray(layouts, MG_difficulty);
    // The text before the comma is the height of the grid, the text after it that of the tray:
    // "133,-279" gives 133 and -279. Without a comma the tray falls back to -227.
    const auto comma = layout.find(',');
    gridContainerY = ParseInt(layout.substr(0, comma), 159);
    userContainerY = ParseInt(comma == std::string::npos ? "" : layout.substr(comma + 1), -227);
    if (gridContainer) gridContainer->SetLocalPosition({0, static_cast<float>(gridContainerY), 0});
    if (userNumberContainer)
        userNumberContainer->SetLocalPosition({0, static_cast<float>(userContainerY), 0});
}

void MG_latinSquares::MG_prepareQuestion(int) {
    // Replaces the previous square, so cell pointers taken from it are dead. Blanking has to
    // precede BuildGrid, which decides from the values which cells accept input.
    grid.emplace(gridSize, engine().random());
    grid->hideNumbers(numMissing, engine().random());
    FillTray();
    BuildGrid();
    // One empty tween per cell; RefreshBobbing stops at the shorter of the two lists, so a wrong
    // length would leave conflicts without a bob.
    tweenArray.assign(grid->cellList().size(), tw::Tween());
    lastClickedNumber.reset();
    if (MG_isTutorial() && !userNumberObjects.empty())
        if (eng::Object* first = userNumberObjects.front().get())
            MG_showTutorialHand(first->FindChild("number"), 1, TutorialHandMode::click);
}

void MG_latinSquares::FillTray() {
    eng::Object* tray = userNumberContainer.get();
    if (!tray) return;
    for (auto& slot : userNumberObjects)
        if (slot) engine().Destroy(slot.get());
    userNumberObjects.clear();
    const float pitch = tray->GetComponent<ui::Grid>() ? tray->GetComponent<ui::Grid>()->cellWidth : 150;
    for (int k = 1; k <= 4; ++k) {
        eng::Object* slot = MakeLatinTraySlot(tray, *this, k, pitch - 30);
        // Four slots are made whatever the size; on a 3 x 3 square the slot for 4 stays inactive.
        slot->SetActive(k <= gridSize);
        userNumberObjects.emplace_back(slot);
    }
    if (auto* g = tray->GetComponent<ui::Grid>()) g->Reposition();
    tray->SetActive(true);
}

void MG_latinSquares::BuildGrid() {
    gridPosition = {0, static_cast<float>(gridContainerY), 0};
    gridPosition2 = {0, kRestY, 0};
    eng::Object* container = gridContainer.get();
    if (!container) return;
    for (auto& cell : cellObjects)
        if (cell) engine().Destroy(cell.get());
    cellObjects.clear();
    // Hidden until repositionGrid shows it 0.1 seconds later, so the cells are not seen before
    // they are laid out.
    container->SetActive(false);
    const int n = grid->gridSize();
    auto* layout = container->GetComponent<ui::Grid>();
    // Three cells at 190 span 570 and four at 150 span 600, so both sizes fill about the same
    // area; the widgets are 10 smaller to leave gaps.
    const float pitch = n == 3 ? 190.0f : 150.0f;
    if (layout) {
        layout->maxPerLine = n;
        layout->cellWidth = layout->cellHeight = pitch;
    }
    for (const LCell& c : grid->cellList()) {
        eng::Object* w = MakeLatinCell(container, *this, pitch - 10);
        // Appended in cellList order, which is what lets CellIndex return an index into the model.
        cellObjects.emplace_back(w);
        ClearCell(*w);
        if (ui::Sprite* s = w->GetComponent<ui::Sprite>())
            s->SetColor(colors.empty() ? eng::Color::White() : colors[c.color % colors.size()]);
        // A blank cell hides its label and takes touches and drops. A given one shows its number
        // and has both switched off, so the player cannot overwrite it.
        const bool blank = c.value == -1;
        if (ui::Label* label = LabelOf(*w)) {
            label->object().SetActive(!blank);
            if (!blank) label->SetText(std::to_string(c.value));
        }
        if (auto* drop = w->GetComponent<LatinCell>()) drop->SetEnabled(blank);
        if (auto* area = w->GetComponent<ui::TouchArea>()) area->SetEnabled(blank);
    }
    // The callback runs later and tests the reference first, as the controller may be gone by
    // then.
    eng::Ref<MG_latinSquares> self(this);
    MG_scope().After(0.1f, [self] {
        if (self) self->repositionGrid();
    });
}

void MG_latinSquares::repositionGrid() {
    eng::Object* container = gridContainer.get();
    if (!container) return;
    container->SetActive(true);
    if (auto* layout = container->GetComponent<ui::Grid>()) layout->Reposition();
    // The slide starts from the rest height of 900 and ends at the height taken from the layout.
    container->SetLocalPosition(gridPosition2);
    MG_scope().Keep(tw::LocalMove(*container, gridPosition, kSlideSeconds).SetOverwrite());
}

int MG_latinSquares::CellIndex(const eng::Object* cellWidget) const {
    for (size_t k = 0; k < cellObjects.size(); ++k)
        if (cellObjects[k].get() == cellWidget) return static_cast<int>(k);
    return -1;
}

int MG_latinSquares::ShownValue(int cell) const {
    if (cell < 0 || cell >= static_cast<int>(cellObjects.size()) || !cellObjects[cell]) return -1;
    const eng::Object& w = *cellObjects[cell];
    // An active label means a given number. Otherwise the first live placed number counts, passing
    // over those destroyed but still listed as children.
    if (ui::Label* label = LabelOf(w); label && label->object().activeSelf())
        return ParseInt(label->text(), -1);
    for (auto& child : w.children())
        if (child->GetComponent<LatinNumber>() && !child->destroyed())
            if (ui::Label* label = LabelOf(*child)) return ParseInt(label->text(), -1);
    return -1;
}

void MG_latinSquares::ClearCell(eng::Object& cellWidget, const eng::Object* keep) {
    // Collected first and destroyed afterwards, so the child list is not changed while it is being
    // indexed. Counting from 1 spares the label.
    std::vector<eng::Object*> extra;
    for (int k = 1; k < cellWidget.childCount(); ++k)
        if (cellWidget.child(k) != keep) extra.push_back(cellWidget.child(k));
    for (eng::Object* o : extra) engine().Destroy(o);
}

ui::Sprite* MG_latinSquares::CellSprite(int i) const {
    eng::Object* w = i >= 0 && i < static_cast<int>(cellObjects.size()) ? cellObjects[i].get() : nullptr;
    return w ? w->GetComponent<ui::Sprite>() : nullptr;
}

void MG_latinSquares::Retint() {
    if (!grid) return;
    for (size_t k = 0; k < cellObjects.size() && k < grid->cellList().size(); ++k)
        if (ui::Sprite* s = CellSprite(static_cast<int>(k)); s && !colors.empty())
            s->SetColor(colors[grid->cellList()[k].color % colors.size()]);
}

void MG_latinSquares::onDrop(LatinNumber& number, eng::Object& cellWidget) {
    const int index = CellIndex(&cellWidget);
    if (index < 0 || !grid || !TakesInput()) return;
    ui::Label* label = LabelOf(number.object());
    grid->cellList()[index].value = label ? ParseInt(label->text(), -1) : -1;
    // isValid also renews the conflict marks that RefreshBobbing reads below, so it has to run on
    // every drop and after the value is written.
    if (grid->isValid()) completeSequence();
    Retint();
    number.disabled = true;
    // A placement uses up the selection: the next cell tap does nothing until a number is tapped
    // again.
    lastClickedNumber.reset();
    RefreshBobbing();
    MG_correctAnswerDelay = kCorrectAnswerDelay;
    MG_hideTutorialHand();
}

void MG_latinSquares::onDragStart(LatinNumber& number) {
    eng::Object* cell = number.object().parent();
    const int index = cell && cell->GetComponent<LatinCell>() ? CellIndex(cell) : -1;
    if (index < 0 || !grid) return;
    LCell& c = grid->cellList()[index];
    c.conflict = false;
    c.value = -1;
    // The bob has to end before the drag, or both would move the same number.
    tweenArray[index].Kill();
    // Called for its marks, not its result: with one of two equal numbers lifted, the one left
    // behind stops bobbing unless it clashes with a third.
    grid->isValid();
    RefreshBobbing();
}

void MG_latinSquares::onHover(eng::Object* target) {
    // Restoring all tints first takes the yellow off the cell hovered before, so at most one cell
    // is lit.
    Retint();
    if (!target || !target->GetComponent<LatinCell>()) return;
    if (ui::Sprite* s = target->GetComponent<ui::Sprite>()) s->SetColor(Yellow());
}

void MG_latinSquares::onUserNumberClick(LatinNumber& number) {
    lastClickedNumber = &number;
    MG_pulseClickedButton(&number.object(), 0.2f, 0.2f);
}

void MG_latinSquares::onCellClick(eng::Object& cellWidget) {
    LatinNumber* selected = lastClickedNumber.get();
    if (!TakesInput() || !selected || CellIndex(&cellWidget) < 0) return;
    // Any number placed earlier goes first, so the cell ends up holding just the new copy.
    ClearCell(cellWidget);
    eng::Object* copy = selected->object().Clone(&cellWidget);
    auto* number = copy ? copy->GetComponent<LatinNumber>() : nullptr;
    if (!number) return;
    // The copy is given the state a dropped number has, and then takes the same path through
    // onDrop.
    number->cloneOnDrag = false;
    copy->SetActive(true);
    copy->SetLocalPosition({0, 0, 0});
    copy->SetLocalScale(eng::Vec3::One());
    onDrop(*number, cellWidget);
}

eng::Object* MG_latinSquares::BobTarget(int i) const {
    eng::Object* w = i >= 0 && i < static_cast<int>(cellObjects.size()) ? cellObjects[i].get() : nullptr;
    if (!w) return nullptr;
    if (ui::Label* label = LabelOf(*w); label && label->object().activeSelf()) return &label->object();
    for (auto& child : w->children())
        if (child->activeSelf() && !child->destroyed() && child->GetComponent<LatinNumber>())
            return child.get();
    return nullptr;
}

void MG_latinSquares::StopBobbing() {
    for (auto& t : tweenArray) t.Kill();
    // A stopped bob leaves its number where it was; everything comes back to rest.
    for (auto& w : cellObjects) {
        if (!w) continue;
        for (auto& child : w->children()) {
            const bool number = child->GetComponent<LatinNumber>() != nullptr;
            // A number in the player's hand is left alone, since lifting one also refreshes the
            // bobbing and a reset would pull it back to the cell.
            if (child->name() == "Label" || (number && !child->GetComponent<LatinNumber>()->dragging()))
                child->SetLocalPosition({0, 0, 0});
        }
    }
}

void MG_latinSquares::RefreshBobbing() {
    // All bobs stop and the conflicting ones start again from rest, so numbers no longer in
    // conflict settle and the others move in step.
    StopBobbing();
    if (!grid) return;
    const auto& cells = grid->cellList();
    for (size_t k = 0; k < cells.size() && k < tweenArray.size(); ++k) {
        if (!cells[k].conflict) continue;
        eng::Object* target = BobTarget(static_cast<int>(k));
        if (!target) continue;
        target->SetLocalPosition({0, 0, 0});
        // Loops without end, 10 units up and back at 0.1 seconds each way, until StopBobbing or a
        // new drag kills it.
        tweenArray[k] = MG_scope().Keep(tw::LocalMoveY(*target, kBobHeight, kBobSeconds)
                                            .SetLoops(-1, tw::LoopType::Yoyo)
                                            .SetId("cellObject" + std::to_string(k))
                                            .SetOverwrite());
    }
}

void MG_latinSquares::completeSequence() {
    // If the answer is not accepted nothing is played, so the closing animation belongs to a taken
    // answer only.
    if (!MG_takeAnswer()) return;
    MG_waitForAnswer = false;
    StopBobbing();
    tw::Sequence seq = tw::Tweens::Of(engine()).MakeSequence();
    const int count = static_cast<int>(cellObjects.size());
    // Cells are drawn with repeats, so one may flash twice. Each flash is two passes of 0.3
    // seconds, there and back; four take 2.4 seconds before the pause and the slide.
    for (int k = 0; k < 4 && count > 0; ++k) {
        ui::Sprite* s = CellSprite(engine().random().Range(0, count));
        if (s) seq.Append(ui::TweenColor(*s, Yellow(), 0.3f).SetLoops(2, tw::LoopType::Yoyo));
    }
    if (eng::Object* container = gridContainer.get()) {
        seq.AppendInterval(0.1f);
        seq.Append(tw::LocalMove(*container, gridPosition2, kSlideSeconds).SetOverwrite());
    }
    MG_scope().Keep(seq);
}

}  // namespace Mindolo::MiniGamesCollection::LatinSquares
