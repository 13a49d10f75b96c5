/*
 * Puts a question's items on screen, takes one tap and plays the reveal. MG_prepareQuestion has
 * the controller create the items, empties the grid and builds a view or a dummy for every cell. A
 * tapped view reports through the shared OnClickHandler to OnItemUIClick, which stores the item in
 * currentAnswer for MG_processAnswer to judge. Items and views are tied by the shared item
 * pointer, so IsValidAnswer is read from the same record on both sides.
 */
#include "minigames/speed/dontbelong/MG_dontBelong.h"

#include "core/widgets/Breathe.h"
#include "core/play/TutorialHand.h"
#include "foundation/PLHelper.h"
#include "foundation/QuorvelPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Sprite.h"

namespace Mindolo::MiniGamesCollection::DontBelong {

void DontBelongItemUI::Init(const ItemPtr& it, const std::vector<eng::Color>& itemColors,
                            const std::vector<std::string>& itemSpriteNames) {
    object().SetActive(true);
    item = it;
    if (ui::Sprite* s = Sprite.get(); s && item) {
        // An index outside its list leaves the colour or sprite name as the template set it.
        if (item->Color >= 0 && item->Color < static_cast<int>(itemColors.size()))
            s->SetColor(itemColors[item->Color]);
        if (item->Type >= 0 && item->Type < static_cast<int>(itemSpriteNames.size()))
            s->SetSpriteName(itemSpriteNames[item->Type]);
        // The symbol starts at zero size because AnimateAfterStart grows it to full size; without
        // that call it stays invisible.
        s->object().SetLocalScale({0, 0, 1});
    }
    eng::Ref<DontBelongItemUI> self(this);
    forwarding_.Attach(object(), [self] {
        if (self) self->OnItemClick();
    });
    Blink(false);
}

void DontBelongItemUI::OnItemClick() {
    // Detaching before the report means that a view passes on a single tap until Init attaches it
    // again.
    forwarding_.Detach();
    OnClickHandler(item, this);
}

void DontBelongItemUI::Blink(bool on) {
    if (Breathe* b = object().GetComponent<Breathe>()) b->SetEnabled(on);
}

bool DontBelongItemUI::blinking() const {
    const Breathe* b = object().GetComponent<Breathe>();
    return b && b->enabled();
}

void DontBelongItemUI::AnimateAfterStart(float time) {
    if (ui::Sprite* s = Sprite.get()) tw::Scale(s->object(), eng::Vec3{1, 1, 1}, time);
}

void DontBelongItemUI::AnimateAsTrueAnswer(float time) {
    ui::Sprite* s = Sprite.get();
    if (!s) return;
    tw::ShakeScale(s->object(), eng::Vec3{0.5f, 0.5f, 0.5f}, time, 5, 45, true);
    tw::ShakeRotation(s->object(), eng::Vec3{0, 0, 0.25f}, time, 2, 25, true);
}

// The delay lets the symbol stand for a while before it shrinks to nothing.
void DontBelongItemUI::AnimateAsFalseAnswer(float time, float delay) {
    if (ui::Sprite* s = Sprite.get()) tw::Scale(s->object(), eng::Vec3{0, 0, 1}, time).SetDelay(delay);
}

}  // namespace Mindolo::MiniGamesCollection::DontBelong

void DontBelongTutorial::StartTutorial(Mindolo::MiniGamesCollection::DontBelong::DontBelongItemUI* item) {
    // The wait outlasts a quick answer, and by then the grid may have been cleared, so the view is
    // held by a reference that is tested before use. The same test covers a null item.
    eng::Ref<Mindolo::MiniGamesCollection::DontBelong::DontBelongItemUI> view(item);
    Pellum::PLHelper::SafeWait(2, this, [view] {
        if (view) view->Blink(true);
    });
}

void DontBelongTutorial::StopTutorial() {
    if (TutorialHand* hand = Hand.get()) hand->Hide();
    object().SetActive(false);
}

namespace Mindolo::MiniGamesCollection::DontBelong {

MiniGame MG_dontBelong::MG_basicConfig() {
    MiniGame record;
    record.title = std::string(kTitle);
    record.powerups = "f";
    record.timer = {-1, 10};
    record.penalty = {-1};
    record.questions = {4, 10};
    record.x = {3, 3, 3, 4};
    record.y = {3, 3, 4, 4};
    // Twins per question. With x 3, y 3 and z 6, seven of the nine cells hold a symbol counting
    // the odd one, and two stay empty.
    record.z = {6, 6, 7, 8};
    return record;
}

void MG_dontBelong::Awake() {
    MiniGameController::Awake();
    // The seed from the clock gives the cell order a different start from run to run.
    _controller = std::make_unique<DontBelongController>(engine().ClockSeed());
}

void MG_dontBelong::MG_initGame() {
    MG_tutorialText(kTutorialText);
    eng::Ref<MG_dontBelong> self(this);
    subscription_.Subscribe(DontBelongItemUI::OnClickHandler,
                            [self](const ItemPtr& item, DontBelongItemUI* ui) {
                                if (self) self->OnItemUIClick(item, ui);
                            });
    MG_waitForQuestion = false;
    MG_correctAnswerDelay = 0.5f;
    // Clamped once per game and not per question, so a value out of range is not logged again with
    // every question.
    limits_ = DontBelongLimits::Clamp(MG_x, MG_y, MG_z);
}

DontBelongConfig MG_dontBelong::CreateConfig(int gridWidth, int gridHeight, int sameItemCount) {
    // Asks for one colour per symbol item, the odd one included. The item colours are indices into
    // this array, so it must stay unchanged between CreateItems and the views' Init.
    ItemColors = QuorvelPrefs::MDcolorArray(sameItemCount + 1);
    DontBelongConfig config;
    config.GridWidth = gridWidth;
    config.GridHeight = gridHeight;
    config.SameItemCount = sameItemCount;
    config.DifferentItemCount = 1;
    config.ItemTypeMaxCount = static_cast<int>(ItemSpriteNames.size());
    config.ItemColorMaxCount = static_cast<int>(ItemColors.size());
    return config;
}

void MG_dontBelong::MG_prepareQuestion(int) {
    if (!MG_isTutorial() && Tutorial) Tutorial->StopTutorial();
    // Dropping the last answer lets MG_processAnswer tell a question without a tap from an
    // answered one.
    currentAnswer.reset();
    // The catalogue's y gives the cells per line and its x the lines.
    config_ = CreateConfig(limits_.perLine, limits_.lines, limits_.same);
    // Covers a call that comes before Awake has made the controller.
    if (!_controller) _controller = std::make_unique<DontBelongController>(engine().ClockSeed());
    items_ = _controller->CreateItems(config_, engine().random());
    ClearGrid();
    InitGrid(items_, config_);
    // The hint needs the odd symbol's view, so it can start only after InitGrid has created it.
    if (MG_isTutorial() && Tutorial) Tutorial->StartTutorial(GetTrueAnswerUI());
}

void MG_dontBelong::ClearGrid() {
    // The views are destroyed together with the grid's children, and both lists are emptied so
    // that they do not keep entries for the old question.
    if (ui::Grid* grid = Grid.get()) gamekit::layered::DestroyChildren(engine(), grid->object());
    _itemUIList.clear();
    _dummyUIList.clear();
}

void MG_dontBelong::InitGrid(const std::vector<ItemPtr>& items, const DontBelongConfig& config) {
    ui::Grid* grid = Grid.get();
    if (!grid) return;
    grid->maxPerLine = config.GridWidth;
    for (int x = 0; x < config.GridWidth; ++x)
        for (int y = 0; y < config.GridHeight; ++y) CreateCell(items, config, x, y);
    // Four or more cells in a direction are packed closer. Four across take 4 * 90 = 360, the same
    // width as three at 120.
    grid->cellWidth = config.GridWidth < 4 ? 120.0f : 90.0f;
    grid->cellHeight = config.GridHeight < 4 ? 120.0f : 90.0f;
    // Comes last, after the cells exist and the cell size is set, since it lays out with both.
    grid->Reposition();
}

eng::Object* MG_dontBelong::CreateCell(const std::vector<ItemPtr>& items, const DontBelongConfig& config,
                                       int x, int y) {
    if (!Grid || !ItemUITemplate || !DummyUITemplate) return nullptr;
    ItemPtr item;
    for (const ItemPtr& i : items)
        if (i->Position.x == static_cast<float>(x) && i->Position.y == static_cast<float>(y)) {
            item = i;
            break;
        }
    eng::Object* cell = nullptr;
    if (item) {
        cell = ItemUITemplate(&Grid->object());
        if (auto* view = cell->GetComponent<DontBelongItemUI>()) {
            view->Init(item, ItemColors, ItemSpriteNames);
            _itemUIList.emplace_back(view);
            view->AnimateAfterStart(START_ANIMATION_TIME);
        }
    } else {
        cell = DummyUITemplate(&Grid->object());
        _dummyUIList.emplace_back(cell);
    }
    cell->SetName("cell" + std::to_string(x) + "_" + std::to_string(y));
    // A grid of four or more both ways shrinks its cells: the 108 wide tile becomes 86.4 and fits
    // the spacing of 90. The scale sits on the cell, apart from the symbol's own scale that the
    // animations change.
    const float scale = config.GridWidth >= 4 && config.GridHeight >= 4 ? 0.8f : 1.0f;
    cell->SetLocalScale({scale, scale, 1});
    return cell;
}

std::vector<DontBelongItemUI*> MG_dontBelong::views() const {
    std::vector<DontBelongItemUI*> out;
    // Skips references whose view is gone, so callers get pointers they can use at once but should
    // not store.
    for (const auto& v : _itemUIList)
        if (v) out.push_back(v.get());
    return out;
}

DontBelongItemUI* MG_dontBelong::GetTrueAnswerUI() const {
    for (DontBelongItemUI* v : views())
        if (v->item && v->item->IsValidAnswer) return v;
    return nullptr;
}

std::vector<DontBelongItemUI*> MG_dontBelong::GetFalseAnswersUI() const {
    std::vector<DontBelongItemUI*> out;
    // A view without an item counts as a false answer, so it shrinks away with the twins.
    for (DontBelongItemUI* v : views())
        if (!v->item || !v->item->IsValidAnswer) out.push_back(v);
    return out;
}

void MG_dontBelong::AnimateItemsAfterTrueAnswer(float time) {
    if (DontBelongItemUI* odd = GetTrueAnswerUI()) odd->AnimateAsTrueAnswer(time);
    // The twins wait two thirds of the time and shrink in the last third, ending together with the
    // shake of the odd one. For 0.5 s that is a delay of 0.33 s and a shrink of 0.17 s.
    for (DontBelongItemUI* v : GetFalseAnswersUI()) v->AnimateAsFalseAnswer(time / 3, 2 * time / 3);
}

void MG_dontBelong::AnimateItemsAfterFalseAnswer(float time) {
    // A wrong answer shows the same reveal, pointing out the odd symbol; callers pass a longer
    // time for it.
    AnimateItemsAfterTrueAnswer(time);
}

void MG_dontBelong::OnItemUIClick(const ItemPtr& item, DontBelongItemUI* ui) {
    // Every adapter hears every view; only this game's views answer its question.
    if (!ui || !ui->object().IsDescendantOf(&object())) return;
    // Asked after the ownership test, so that a tap in another game's grid cannot use up this
    // game's answer.
    if (!MG_takeAnswer()) return;
    if (MG_isTutorial() && Tutorial) Tutorial->StopTutorial();
    currentAnswer = item;
    if (item && item->IsValidAnswer)
        AnimateItemsAfterTrueAnswer(ANSWER_ANIMATION_TIME);
    else
        AnimateItemsAfterFalseAnswer(MG_wrongAnswerDelay + ANSWER_ANIMATION_TIME);
    // The wait ends once currentAnswer is stored, as MG_processAnswer takes its verdict from
    // there.
    MG_waitForAnswer = false;
}

bool MG_dontBelong::MG_processAnswer() {
    if (currentAnswer) return currentAnswer->IsValidAnswer;
    // No tap was stored, so no reveal has run yet; it is played here and the question counts as
    // wrong.
    AnimateItemsAfterFalseAnswer(MG_wrongAnswerDelay + ANSWER_ANIMATION_TIME);
    return false;
}

}  // namespace Mindolo::MiniGamesCollection::DontBelong
