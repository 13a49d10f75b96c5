/*
 * Fills baskets and cells from a question, turns the copy, reveals answers and runs the tutorial
 * hand. A basket's Init throws away the old cells, builds one per grid position and, for the copy,
 * turns the whole basket object afterwards; the items' own positions stay as they were. A tap goes
 * from the cell's click listener through OnItemClick to the static OnClickHandler, with the cell's
 * item, or null for an empty cell. Items are matched by pointer, which lets one item be found in
 * either basket.
 */
#include "minigames/memory/suitcase/SuitcaseViews.h"

#include "core/play/TutorialHand.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::MG_Suitcase {

// An index outside the colour or name list leaves the sprite's current look. A null item destroys
// the fruit sprite for good, so this cell cannot show a fruit on a later Init; baskets build new
// cells instead.
void SuitcaseCellUI::Init(const std::vector<eng::Color>& colors, const std::vector<std::string>& typeNames,
                          bool isVisibleItem, int itemSize, ItemPtr item) {
    Item = std::move(item);
    if (Item) {
        if (ui::Sprite* fruit = ItemUI.get()) {
            if (Item->Color >= 0 && Item->Color < static_cast<int>(colors.size()))
                fruit->SetColor(colors[Item->Color]);
            if (Item->Type >= 0 && Item->Type < static_cast<int>(typeNames.size()))
                fruit->SetSpriteName(typeNames[Item->Type]);
            fruit->SetSize(static_cast<float>(itemSize), static_cast<float>(itemSize));
            // A hidden fruit is only switched off, not destroyed, because the answer animations
            // switch it on again.
            fruit->object().SetActive(isVisibleItem);
        }
    } else if (ui::Sprite* fruit = ItemUI.get()) {
        engine().Destroy(&fruit->object());
        ItemUI.reset();
    }
    // The listener can outlive the cell, so it holds a Ref that is checked at the tap. Attach
    // drops any earlier listener first, so a repeated Init still gives one report per tap.
    eng::Ref<SuitcaseCellUI> self(this);
    forwarding_.Attach(object(), [self] {
        if (self) self->OnItemClick();
    });
}

void SuitcaseCellUI::OnItemClick() {
    // Detached before the handler runs: a handler that initialises this cell again would otherwise
    // lose the listener it has just attached.
    forwarding_.Detach();
    OnClickHandler(Item, this);
}

// Grows the fruit from nothing to 0.8 of its size, not to full size, which keeps a margin in the
// cell: 86 units end up as 68.8, and 65 as 52.
void SuitcaseCellUI::AnimateAfterStart(float time) {
    if (ui::Sprite* fruit = ItemUI.get()) {
        fruit->object().SetLocalScale(eng::Vec3{0, 0, 1});
        tw::Scale(fruit->object(), eng::Vec3{0.8f, 0.8f, 1}, time);
    }
}

void SuitcaseCellUI::AnimateAsTrueAnswer(float time) {
    if (ui::Sprite* fruit = ItemUI.get())
        tw::ShakeScale(fruit->object(), eng::Vec3{time, time, 0}, 1, 10, 90, true)
            .SetEase(tw::Ease::InElastic);
}

// The asked fruit was built switched off in the turned basket, so it has to be activated before
// its shake can be seen.
void SuitcaseCellUI::AnimateAsTrueAnswerAfterCorrectAnswer(float time) {
    if (ui::Sprite* fruit = ItemUI.get()) fruit->object().SetActive(true);
    AnimateAsTrueAnswer(time);
}

void SuitcaseCellUI::AnimateAsTrueAnswerAfterIncorrectAnswer(float time) {
    if (ui::Sprite* fruit = ItemUI.get()) fruit->object().SetActive(true);
    AnimateAsTrueAnswer(time);
}

void SuitcaseUI::Init(const SuitcaseConfig& config, const SuitcaseQuestion& question, bool isRotated,
                      const std::vector<eng::Color>& colors,
                      const std::vector<std::string>& itemSpriteNames) {
    const eng::Color basket = isRotated ? RotatedColor : OriginalColor;
    ClearGrid();
    // DoSuitcaseUIAction adds to the current angle and flips the current scale, so without this
    // reset the last question's turn would carry into the new one.
    ResetSuitcaseUIAction();
    // Only a width of 3 gets the large cells; 2, 4 and wider grids take 65. The tray is then 3 *
    // 86 + 28 = 286 or, for a width of 4, 4 * 65 + 28 = 288, nearly the same.
    const int cellSize = config.GridWidth == 3 ? CellSize3x3 : CellSize4x4;
    if (BG) {
        BG->SetColor(basket);
        BG->SetSize(static_cast<float>(config.GridWidth * cellSize + 28),
                    static_cast<float>(config.GridHeight * cellSize + 28));
    }
    // Half the grid's height plus 26: 155 for three rows of 86, a little above the tray's half
    // height of 143.
    if (Handle)
        Handle->object().SetLocalPosition({0, static_cast<float>(config.GridHeight * cellSize) / 2 + 26, 0});
    ui::Grid* grid = Grid.get();
    if (!grid) return;
    grid->maxPerLine = config.GridWidth;
    grid->cellWidth = static_cast<float>(cellSize);
    grid->cellHeight = static_cast<float>(cellSize);
    for (int x = 0; x < config.GridWidth; ++x)
        for (int y = 0; y < config.GridHeight; ++y)
            if (SuitcaseCellUI* cell =
                    CreateCell(question.Items, x, y, basket, cellSize, colors, itemSpriteNames, isRotated))
                _cellUIList.emplace_back(cell);
    grid->Reposition();
    if (isRotated) DoSuitcaseUIAction(question);
}

// The list is emptied along with the objects, so later lookups cannot meet cells of the previous
// question.
void SuitcaseUI::ClearGrid() {
    if (ui::Grid* grid = Grid.get()) gamekit::layered::DestroyChildren(engine(), grid->object());
    _cellUIList.clear();
}

void SuitcaseUI::ResetSuitcaseUIAction() {
    object().SetLocalEuler({0, 0, 0});
    object().SetLocalScale({1, 1, 1});
}

SuitcaseCellUI* SuitcaseUI::CreateCell(const std::vector<ItemPtr>& items, int x, int y, eng::Color cellColor,
                                       int cellSize, const std::vector<eng::Color>& itemColors,
                                       const std::vector<std::string>& itemSpriteNames,
                                       bool isRotatedSuitcase) {
    if (!CellTemplate || !Grid) return nullptr;
    ItemPtr item;
    // The comparison is exact, so an item is found only at whole-number coordinates; one still at
    // the default (-1, -1) appears in no cell. If two items share a position, the first is taken.
    for (const ItemPtr& i : items)
        if (i->Position.x == static_cast<float>(x) && i->Position.y == static_cast<float>(y)) {
            item = i;
            break;
        }
    SuitcaseCellUI* cell = CellTemplate(&Grid->object());
    if (!cell) return nullptr;
    cell->object().SetName("cell" + std::to_string(x) + "_" + std::to_string(y));
    const float size = static_cast<float>(cellSize);
    if (ui::Sprite* bg = cell->cellSPT.get()) {
        // Two units more than the grid step, so neighbouring backgrounds overlap slightly, while
        // the touch box below keeps the exact step.
        bg->SetSize(size + 2, size + 2);
        bg->SetColor(cellColor);
    }
    if (ui::TouchArea* area = cell->object().GetComponent<ui::TouchArea>())
        area->SetBox({-size / 2, -size / 2, size, size});
    // The packed basket shows every fruit; the turned one hides those marked IsValidAnswer, which
    // are the ones to be placed.
    const bool visible = !isRotatedSuitcase || (item && !item->IsValidAnswer);
    // Read before the move below, which leaves item empty.
    const bool hasItem = item != nullptr;
    cell->Init(itemColors, itemSpriteNames, visible, cellSize, std::move(item));
    if (hasItem) cell->AnimateAfterStart(0.25f);
    cell->object().SetLocalScale({1, 1, 1});
    cell->object().SetActive(true);
    return cell;
}

// Actions add up in order. Each rotation is stored as 360 minus its named angle, so ROTATE_90
// followed by ROTATE_180 gives 270, then 450, brought back to 90, the same as one ROTATE_270. A
// mirror flips the sign of one scale axis, so the same mirror twice cancels out.
void SuitcaseUI::DoSuitcaseUIAction(const SuitcaseQuestion& question) {
    eng::Object& o = object();
    for (SuitcaseAction a : question.Actions) {
        eng::Vec3 e = o.localEuler();
        eng::Vec3 s = o.localScale();
        switch (a) {
            case SuitcaseAction::ROTATE_90:
                e.z += 270;
                break;
            case SuitcaseAction::ROTATE_180:
                e.z += 180;
                break;
            case SuitcaseAction::ROTATE_270:
                e.z += 90;
                break;
            case SuitcaseAction::HORIZONTAL_MIRROR:
                s = {s.x > 0 ? -1.0f : 1.0f, s.y, 1};
                break;
            case SuitcaseAction::VERTICAL_MIRROR:
                s = {s.x, s.y > 0 ? -1.0f : 1.0f, 1};
                break;
        }
        // One subtraction is enough: an angle below 360 grows by at most 270.
        if (e.z >= 360) e.z -= 360;
        o.SetLocalEuler(e);
        o.SetLocalScale(s);
    }
}

// Compares pointers, not colour and type. A null item matches the first empty cell.
SuitcaseCellUI* SuitcaseUI::GetSuitcaseCellUIWithItem(const ItemPtr& item) const {
    for (const auto& c : _cellUIList)
        if (c && c->Item == item) return c.get();
    return nullptr;
}

// Does nothing for a null answer or for a fruit not marked IsValidAnswer, so a fruit that was
// visible all along does not shake.
void SuitcaseUI::AnimateCellsAsTrueAnswer(const ItemPtr& answer, float time) {
    for (const auto& c : _cellUIList)
        if (c && c->Item && c->Item == answer && c->Item->IsValidAnswer)
            c->AnimateAsTrueAnswerAfterCorrectAnswer(time);
}

void SuitcaseUI::AnimateCellsAsFalseAnswer(const ItemPtr& answer, float time) {
    for (const auto& c : _cellUIList)
        if (c && c->Item && c->Item == answer && c->Item->IsValidAnswer)
            c->AnimateAsTrueAnswerAfterIncorrectAnswer(time);
}

// Skips cells already destroyed. The raw pointers are good only until the grid is next cleared.
std::vector<SuitcaseCellUI*> SuitcaseUI::cells() const {
    std::vector<SuitcaseCellUI*> out;
    for (const auto& c : _cellUIList)
        if (c) out.push_back(c.get());
    return out;
}

void SuitcaseTutorial::StartTutorial(SuitcaseCellUI* initCellPosition, SuitcaseCellUI* trueAnswer) {
    TutorialHand* hand = Hand.get();
    if (!hand || !trueAnswer) return;
    object().SetActive(true);
    hand->MoveTo(trueAnswer->object().position() + eng::Vec3{0, -0.05f, 0}, 0);
    hand->Show();
    // The steps run later, when the question may have changed, so they hold Refs. The second step
    // calls StartTutorial again, which keeps the hand tapping until the answer cell or the
    // tutorial is gone.
    eng::Ref<TutorialHand> handRef(hand);
    eng::Ref<SuitcaseTutorial> self(this);
    eng::Ref<SuitcaseCellUI> from(initCellPosition), to(trueAnswer);
    hand->AddStep(
            1,
            [handRef] {
                if (handRef) handRef->Click(0.1f);
            },
            false)
        .AddStep(
            1,
            [self, from, to] {
                if (self && to) self->StartTutorial(from.get(), to.get());
            },
            true);
    hand->RunSteps();
}

void SuitcaseTutorial::StopTutorial() {
    if (TutorialHand* hand = Hand.get()) hand->Hide();
    object().SetActive(false);
}

}  // namespace Mindolo::MiniGamesCollection::MG_Suitcase
