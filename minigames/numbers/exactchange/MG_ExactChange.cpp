/*
 * Connects the exact-change screen to ExactChangeModel: taps on tray items become collected coins
 * with copies in the box, and the confirm button submits the answer. Awake() fixes the tray order,
 * and its indices then identify coins in both the controller and the model. Each question draws a
 * price, rebuilds the box layout and, in tutorial mode, starts a routine that makes a helpful coin
 * hop. Everything the layout shift moves is put back when the screen is disabled.
 */
#include "minigames/numbers/exactchange/MG_ExactChange.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace Mindolo::MiniGamesCollection::Numbers {

// A tapped item is cloned into the box, and the copy's value comes from here. A new field in Coin
// must be copied here as well.
eng::Component* Coin::CloneOnto(eng::Object& target) const {
    auto* c = target.AddComponent<Coin>();
    c->m_coinValue = m_coinValue;
    return c;
}

MiniGame MG_ExactChange::MG_basicConfig() {
    MiniGame record;
    record.title = "Exact change";
    record.key = std::string(ExactChangeModel::kKey);
    record.powerups = "f";
    record.timer = {-1, 30};
    record.penalty = {-1, 10};
    record.questions = {4, 10};
    // Only x is passed to the model, as the euro given, so each of these amounts needs a matching
    // "euro given" picture in the atlas.
    record.x = {2, 5, 10, 20};
    record.y = {2, 5, 10, 20};
    record.z = {2, 5, 10, 20};
    return record;
}

void MG_ExactChange::Awake() {
    MiniGameController::Awake();
    std::vector<double> values;
    if (ui::Grid* tray = m_initialCoinsGrid.get()) {
        std::vector<Coin*> found;
        tray->object().GetComponentsInChildren(found, true);
        for (Coin* c : found) {
            // The reference and the value are added together, so position i in tray_ is also tray
            // index i in the model.
            tray_.emplace_back(c);
            values.push_back(c->m_coinValue);
            eng::Ref<MG_ExactChange> self(this);
            ui::Events::Of(c->object()).click.Add([self](eng::Object* obj) {
                if (self) self->OnCoinClick(obj);
            });
        }
    }
    model_.SetTray(values);
    // Only this copy is sorted by value. Sorting tray_ itself would break its match with the
    // model's indices.
    m_initialCoins = tray_;
    std::stable_sort(
        m_initialCoins.begin(), m_initialCoins.end(),
        [](const eng::Ref<Coin>& a, const eng::Ref<Coin>& b) { return a->m_coinValue > b->m_coinValue; });

    if (auto* confirm = m_confirmButton.get()) {
        eng::Ref<MG_ExactChange> self(this);
        ui::Events::Of(*confirm).click.Add([self](eng::Object*) {
            if (self) self->CheckResult();
        });
    }
    // Read once here, because ApplyBoxLayout() later overwrites maxPerLine with the current number
    // of columns.
    if (ui::Grid* grid = m_resultCoinsGrid.get()) m_initialMaxColumns = std::max(grid->maxPerLine, 1);
    if (ui::Sprite* box = m_coinBox.get()) m_maxCoinBoxSize = box->size() - eng::Vec2{20, 20};
    // MG_initGame() resizes this sprite, so the original size is remembered for later runs.
    if (ui::Sprite* given = m_moneyGivenSprite.get()) m_givenSpriteInitialSize = given->size();
}

void MG_ExactChange::MG_initGame() {
    MG_tutorialText(ExactChangeModel::kTutorialText);
    MG_waitForQuestion = false;
    model_.StartRun(
        ExactChangeModel::FromCatalogue(MG_x, MG_isTutorial(), MG_mode == MiniGameModes::Tutorial));

    if (ui::Sprite* given = m_moneyGivenSprite.get()) {
        given->SetSpriteName(model_.GivenSpriteName());
        if (model_.GivenIsCoin()) {
            // A coin needs a square, so its side is the mean of the two sides, cut to a whole
            // number: 200 x 110 gives 155.
            const float side = static_cast<float>(
                static_cast<int>((m_givenSpriteInitialSize.x + m_givenSpriteInitialSize.y) / 2));
            given->SetSize(side, side);
        } else {
            given->SetSize(m_givenSpriteInitialSize);
        }
    }
    if (ui::Label* label = m_moneyGivenLabel.get()) label->SetText(model_.GivenText());

    // Moved once per showing; the disable hook moves it back.
    if (!layoutMoved_) MoveLayout(1);
}

void MG_ExactChange::OnDisable() {
    MiniGameController::OnDisable();
    // Completing the hops leaves the tray items at rest in their places before the screen goes
    // away.
    FinishHops();
    if (layoutMoved_) MoveLayout(-1);
}

// A sign of 1 applies the shift and -1 takes the same amounts back. The result grid isn't moved
// here, because ClearCoins() derives its place from the box.
void MG_ExactChange::MoveLayout(float sign) {
    auto shift = [sign](eng::Object* o, float dy) {
        if (!o) return;
        eng::Vec3 p = o->localPosition();
        p.y += sign * dy;
        o->SetLocalPosition(p);
    };
    shift(m_container.get(), -kContainerDown);
    shift(m_coinBox ? &m_coinBox->object() : nullptr, kBoxUp);
    shift(m_initialCoinsGrid ? &m_initialCoinsGrid->object() : nullptr, kTrayUp);
    layoutMoved_ = sign > 0;
}

void MG_ExactChange::MG_prepareQuestion(int) {
    const float now = engine().time();
    // The model's new price has to be set before PriceText() is read, and the time passed in
    // starts the wait for the first hint.
    model_.Prepare(engine().random(), now);
    if (ui::Label* price = m_priceLabel.get()) price->SetText(model_.PriceText());
    ClearCoins();
    // Completed, not killed: a hop cut short would leave its coin off its place in the tray.
    FinishHops();
    if (MG_mode == MiniGameModes::Tutorial) m_hintRoutine = MG_scope().Start(TutorialHintRoutine());
}

bool MG_ExactChange::MG_processAnswer() {
    model_.Close();
    const bool right = model_.IsCorrect();
    // After a wrong answer the routine may keep running, but the closed model gives it no coin to
    // hop.
    if (right) StopHint();
    return right;
}

void MG_ExactChange::ClearCoins() {
    m_coins.clear();
    ui::Grid* grid = m_resultCoinsGrid.get();
    ui::Sprite* box = m_coinBox.get();
    if (grid && box) {
        // The box's local position is used as the grid's, so both must have the same parent.
        // Reading it anew for each question picks up the shift made by MoveLayout().
        const eng::Vec3 at = box->object().localPosition();
        layout_.emplace(grid->cellWidth, grid->cellHeight, m_initialMaxColumns, box->width(), box->height(),
                        at.x, at.y);
        ApplyBoxLayout();
    }
}

void MG_ExactChange::ApplyBoxLayout() {
    ui::Grid* grid = m_resultCoinsGrid.get();
    if (!grid || !layout_) return;
    grid->maxPerLine = layout_->columns();
    eng::Object& o = grid->object();
    o.SetLocalScale(eng::Vec3::One() * layout_->scale());
    o.SetLocalPosition({layout_->x(), layout_->y(), o.localPosition().z});
}

// Compares object identity, so anything that isn't a tray item, such as a copy in the box, gives
// -1.
int MG_ExactChange::TrayIndex(const eng::Object* obj) const {
    for (size_t i = 0; i < tray_.size(); ++i)
        if (tray_[i] && &tray_[i]->object() == obj) return static_cast<int>(i);
    return -1;
}

void MG_ExactChange::OnCoinClick(eng::Object* obj) {
    // A tap between questions or after the confirm belongs to no question.
    if (!MG_answerOpen()) return;
    const int index = TrayIndex(obj);
    // Taken before Collect() adds the coin, since the layout expects the count without the new
    // one.
    const int before = static_cast<int>(model_.collected().size());
    if (index < 0 || !model_.Collect(index, engine().time())) return;
    ui::Grid* grid = m_resultCoinsGrid.get();
    if (!grid) return;
    if (layout_) layout_->Add(before);
    ApplyBoxLayout();

    eng::Object* copy = MG_scope().Own(obj->Clone(&grid->object()));
    // The tray item may be in the middle of a hop, so the copy's scale is reset instead of
    // inheriting the enlarged one.
    copy->SetLocalScale(eng::Vec3::One());
    copy->SetLocalEuler({0, 0, 0});
    // A copy in the box takes no taps.
    if (auto* area = copy->GetComponent<ui::TouchArea>()) area->SetEnabled(false);
    m_coins.emplace_back(copy->GetComponent<Coin>());
    // The copy still has its local position from the tray; this puts it in its cell.
    grid->Reposition();
}

void MG_ExactChange::CheckResult() {
    if (!MG_answerOpen()) return;
    // Confirm() succeeds once per question, so a second press changes nothing. The wait ends only
    // if the base class takes the answer too.
    if (model_.Confirm() && MG_takeAnswer()) MG_waitForAnswer = false;
}

Coin* MG_ExactChange::FindBiggestSuitableCoin() const {
    const int i = model_.BiggestSuitableCoin();
    return i >= 0 && i < static_cast<int>(tray_.size()) ? tray_[i].get() : nullptr;
}

bool MG_ExactChange::hintRunning() const {
    return engine().IsRunning(m_hintRoutine);
}

// Runs without an end of its own and asks the model once per frame; HintStep() does the timing and
// mostly answers -1. StopHint() ends it early.
eng::Routine MG_ExactChange::TutorialHintRoutine() {
    for (;;) {
        const int i = model_.HintStep(engine().time());
        if (i >= 0 && i < static_cast<int>(tray_.size()) && tray_[i]) Hop(tray_[i]->object());
        co_await eng::wait::NextFrame{};
    }
}

void MG_ExactChange::StopHint() {
    if (m_hintRoutine) StopRoutine(m_hintRoutine);
    // Clearing the handle makes a repeated StopHint() harmless.
    m_hintRoutine = {};
}

void MG_ExactChange::Hop(eng::Object& item) {
    std::erase_if(hops_, [](const tw::Sequence& s) { return !s.IsActive(); });
    // The way down returns to this position, so the item must be at rest when a hop starts; in
    // mid-air it would settle in the wrong place.
    const eng::Vec3 at = item.localPosition();
    tw::Sequence hop = tw::MakeSequence(engine());
    hop.SetTarget(item);
    // Each Join runs alongside the Append before it: the item rises while growing, then falls
    // while shrinking back to scale 1.
    hop.Append(tw::LocalMove(item, at + eng::Vec3{0, kHopHeight, 0}, kHopSeconds).SetEase(tw::Ease::InQuad))
        .Join(tw::Scale(item, kHopScale, kHopSeconds).SetEase(tw::Ease::InQuad))
        .Append(tw::LocalMove(item, at, kHopSeconds).SetEase(tw::Ease::OutQuad))
        .Join(tw::Scale(item, 1.0f, kHopSeconds).SetEase(tw::Ease::OutQuad));
    hops_.push_back(hop);
}

void MG_ExactChange::FinishHops() {
    // A hop ends where it began, so finishing one puts the item back in its place.
    for (auto& hop : hops_) hop.Complete();
    hops_.clear();
}

}  // namespace Mindolo::MiniGamesCollection::Numbers
