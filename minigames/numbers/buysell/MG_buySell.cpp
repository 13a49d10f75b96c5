/*
 * Puts the trading model on screen and feeds it clicks and time. Waking wires the buttons and
 * clones the table rows, MG_initGame builds the graph columns and starts the run, and
 * MG_prepareQuestion opens the model and starts the routine that ticks it. After a tick or a sale
 * UpdatePortofio copies the model's view to the widgets and ends the question when the view
 * reports the goal; a buy repaints just the newest column and leaves the rest to the next tick.
 * Widgets and model columns correspond by index, 0 being the newest.
 */
#include "minigames/numbers/buysell/MG_buySell.h"

#include <algorithm>

#include "core/play/GamesController.h"
#include "core/play/ScreenHooks.h"
#include "minigames/kit/Fades.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Events.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace Mindolo::MiniGamesCollection::MG_buySell {

namespace {

void PaintButton(eng::Object* button, eng::Color c) {
    if (!button) return;
    if (auto* sprite = button->GetComponent<ui::Sprite>()) sprite->SetColor(c);
    if (auto* b = button->GetComponent<ui::Button>()) {
        // Darkens red, green and blue alike and leaves alpha, so the other two button colours stay
        // shades of c.
        auto scaled = [c](float k) { return eng::Color{c.r * k, c.g * k, c.b * k, c.a}; };
        b->SetColors(c, c, scaled(0.8f), scaled(0.5f));
    }
}

void SetText(const eng::Ref<ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

MiniGame MG_buySell::MG_basicConfig() {
    MiniGame record;
    record.title = "Buy / Sell";
    record.key = std::string(BuySellModel::kKey);
    record.category = MiniGameCategory::Numbers;
    record.powerups = "f";
    record.timer = {-1, 300};
    // The single question spans many trades and is answered only when the cash passes the goal.
    record.questions = {1};
    record.x = {100000, 100000, 10000, 1000};
    record.y = {1000000};
    record.z = {64, 64, 48, 32};
    return record;
}

void MG_buySell::MG_awake() {
    segmentDx = BuySellModel::kSegmentDx;
    // The template's ink and bar height are saved here because UpdatePortofio overwrites both on
    // the widgets.
    if (stocksLBL) stocksInk_ = stocksLBL->color();
    if (cashMeterSPT) meterHeight_ = cashMeterSPT->height();
    // Whole columns only: a width of 648 at 12 apart gives 54. Without a background there are
    // none.
    numberOfsegments = stockGraphBG ? static_cast<int>(stockGraphBG->width()) / segmentDx : 0;

    eng::Ref<MG_buySell> self(this);
    for (eng::Object* button : {buyBT.get(), sellBT.get()}) {
        if (!button) continue;
        // The handler tests its reference first, so a click after the controller is gone does
        // nothing.
        ui::Events::Of(*button).click.Add([self](eng::Object* clicked) {
            if (self) self->RetrieveAnswer_OnClick(clicked);
        });
    }
    PaintButton(buyBT.get(), buyColor);
    PaintButton(sellBT.get(), sellColor);

    valueLabels.clear();
    if (labelTemplate && labelsGrid) {
        eng::Object& source = labelTemplate->object();
        for (std::string_view title : BuySellModel::kLabelsContent) {
            std::string name(title);
            for (char& c : name)
                if (c == ' ') c = '_';
            // Title and value are cloned in turn because the grid fills two cells a line. The
            // values follow the order of kLabelsContent, which is how UpdatePortofio matches them
            // to the view's texts.
            eng::Object* titleLabel = source.Clone(labelsGrid.get());
            titleLabel->SetName(name + "_titleLBL");
            titleLabel->SetLocalScale(eng::Vec3::One());
            titleLabel->SetActive(true);
            titleLabel->GetComponent<ui::Label>()->SetText(std::string(title));
            eng::Object* valueLabel = source.Clone(labelsGrid.get());
            valueLabel->SetName(name + "_valueLBL");
            valueLabel->SetLocalScale(eng::Vec3::One());
            valueLabel->SetActive(true);
            auto* value = valueLabel->GetComponent<ui::Label>();
            value->SetText("$0.00");
            valueLabels.emplace_back(value);
        }
        if (auto* grid = labelsGrid->GetComponent<ui::Grid>()) grid->Reposition();
    }
    // Must come before StartRun, which already draws this first price into the graph.
    model_.Awake(engine().random());
}

void MG_buySell::MG_initGame() {
    MG_tutorialText(BuySellModel::kTutorialText);
    MG_defaultAnimationForCorrectAnswer = false;
    MG_correctAnswerDelay = BuySellModel::kCorrectAnswerDelay;
    MG_wrongAnswerDelay = BuySellModel::kWrongAnswerDelay;

    // The widgets and the model's columns both use numberOfsegments, and DrawGraph below needs the
    // two in place.
    if (stockGraphBG) BuildGraph(*stockGraphBG);
    model_.StartRun(BuySellModel::FromCatalogue(MG_x, MG_y), MG_isTutorial(), numberOfsegments,
                    engine().random());
    SetText(goalLBL, model_.GoalText());
    DrawGraph();
}

void MG_buySell::BuildGraph(ui::Sprite& graphBG) {
    eng::Object& bg = graphBG.object();
    // Counts down so that removing a child cannot shift the ones still to be visited; children
    // that are not columns stay.
    for (int i = bg.childCount() - 1; i >= 0; --i)
        if (bg.child(i)->GetComponent<GraphSegmentWG>()) engine().Destroy(bg.child(i));
    stockGraphSegments.clear();
    if (!segmentTemplate) return;
    eng::Object& source = segmentTemplate->object();
    for (int i = 0; i < numberOfsegments; ++i) {
        eng::Object* column = source.Clone(&bg);
        column->SetName("segment" + std::to_string(i));
        column->SetLocalScale(eng::Vec3::One());
        // The background's origin is its right edge, so older columns go to negative x: column 53
        // stands at -636.
        column->SetLocalPosition({-static_cast<float>(i * segmentDx), 0, 0});
        column->SetActive(true);
        auto* segment = column->GetComponent<GraphSegmentWG>();
        // The clone's parts must be found before the label below is used; if they already were,
        // this does nothing.
        segment->ResolveClonedParts();
        // Makes a price of 100 reach the top: a height of 270 gives 2.7 units for each unit of
        // price.
        segment->scaleY = graphBG.height() / 100;
        // A trade's price label near either end of the graph moves in so that it stays inside.
        if (ui::Label* label = segment->valueLBL.get()) {
            const float half = (segment->labelBG ? segment->labelBG->width() : 0) / 2 + 2;
            const float x = column->localPosition().x;
            // With a graph 648 wide and half at 44, the newest column's label moves 44 left, the
            // one at x -636 moves 32 right, and one at -300 stays centred.
            const float inside = std::min(-half - x, std::max(0.0f, -graphBG.width() + half - x));
            eng::Vec3 p = label->object().localPosition();
            p.x = 2 * half < graphBG.width() ? inside : 0;
            label->object().SetLocalPosition(p);
        }
        segment->sellColor = sellColor;
        segment->buyColor = buyColor;
        stockGraphSegments.emplace_back(segment);
    }
}

void MG_buySell::DrawGraph() {
    const auto& graph = model_.graph();
    // The model keeps at least one column even when no widgets were built, so the shorter of the
    // two sets the range.
    const size_t n = std::min(graph.size(), stockGraphSegments.size());
    for (size_t i = 0; i < n; ++i) {
        GraphSegmentWG* segment = stockGraphSegments[i].get();
        if (!segment) continue;
        segment->SetStatus(graph[i].status);
        segment->SetYValue(graph[i].yValue);
        segment->SetLabelText(graph[i].label);
    }
    if (n > 0 && stockGraphSegments[0]) stockGraphSegments[0]->HideLink();
    // A second pass, because a link is measured between two dots and both must already stand at
    // their new heights.
    for (size_t i = 0; i + 1 < n; ++i)
        if (stockGraphSegments[i + 1] && stockGraphSegments[i])
            stockGraphSegments[i + 1]->DrawLinkTo(*stockGraphSegments[i]);
}

void MG_buySell::MG_prepareQuestion(int) {
    model_.Prepare(engine().random());
    // Brings the bar back to the cash column, since an earlier play may have ended with it under
    // the shares.
    if (cashMeterSPT) cashMeterSPT->object().SetLocalPosition({0, -300, 0});
    DrawGraph();
    stockRoutine_ = MG_scope().Start(UpdateStock_routine());
}

bool MG_buySell::MG_processAnswer() {
    // Closing makes later ticks and trades do nothing and also releases a tutorial hand that is
    // still waiting.
    model_.Close();
    return true;
}

eng::Routine MG_buySell::UpdateStock_routine() {
    for (;;) {
        // Either side can end the loop: the controller by no longer waiting for an answer, or the
        // model by being closed.
        if (!MG_waitForAnswer || !model_.Tick(engine().random(), engine().time())) co_return;
        UpdatePortofio();
        co_await eng::wait::Seconds{BuySellModel::kTickSeconds};
        if (!MG_isTutorial()) continue;
        // The price stands still while the hand points at the button to press.
        const BuySellModel::Hand hand = model_.TutorialHand();
        // No tick runs inside this wait, which is what freezes the price. It ends when the cash
        // shows that the trade was made or when the model closes.
        if (hand != BuySellModel::Hand::None) {
            MG_showTutorialHand(hand == BuySellModel::Hand::Buy ? buyBT.get() : sellBT.get(), 0,
                                TutorialHandMode::click);
            while (model_.HandHolds(hand)) co_await eng::wait::NextFrame{};
        }
        MG_hideTutorialHand();
    }
}

void MG_buySell::UpdatePortofio() {
    const BuySellModel::View& v = model_.view();
    SetText(stocksLBL, v.stocksText);
    SetText(cashLBL, v.cashText);
    // White reads on the blue bar under the shares, the template's ink on the page: white only once
    // the bar is tall enough to hold the whole label.
    if (ui::Label* label = stocksLBL.get()) {
        bool onBar = v.cashBar == BuySellModel::Bar::BuyColor && cashMeterSPT;
        if (onBar) {
            const float barTop =
                cashMeterSPT->object().localPosition().y + cashMeterSPT->height() * v.meterScale;
            onBar = label->object().localPosition().y + label->printedSize().y <= barTop;
        }
        label->SetColor(onBar ? eng::Color::White() : stocksInk_);
    }
    // The height is raised so that height times scale is never below minMeterHeight while there is
    // a balance. A scale of zero skips the division.
    for (auto* bar : {cashMeterSPT.get(), stocksMeterSPT.get()}) {
        if (!bar) continue;
        bar->object().SetLocalScale({1, v.meterScale, 1});
        // The scale follows the balance; the sprite grows where that would leave too thin a bar.
        const float height =
            v.meterScale > 0 ? std::max(meterHeight_, minMeterHeight / v.meterScale) : meterHeight_;
        bar->SetHeight(height);
    }
    // The bars' texts stand just above the bars, so that they follow them and never lie on them.
    if (ui::Sprite* bar = cashMeterSPT.get()) {
        // Must follow the loop above, because the top depends on the height just set. For a height
        // of 140 and a scale of 0.5 it lies 70 units plus the gap above the bar's foot.
        const float top = bar->object().localPosition().y + bar->height() * v.meterScale + meterLabelGap;
        for (ui::Label* label : {cashLBL.get(), stocksLBL.get()}) {
            if (!label) continue;
            eng::Vec3 p = label->object().localPosition();
            p.y = top;
            label->object().SetLocalPosition(p);
        }
    }
    // Unchanged leaves the colour alone, so the fade that SlideMeter starts after a sale is not
    // overwritten.
    if (ui::Sprite* bar = cashMeterSPT.get()) {
        if (v.cashBar == BuySellModel::Bar::BuyColor) bar->SetColor(buyColor);
        if (v.cashBar == BuySellModel::Bar::GoalFlash) {
            // The weight climbs from 0 to just under 0.5 and drops back twice a second, so the bar
            // jumps to pure goalColor and drifts halfway to buyColor.
            const float f = v.flash;
            bar->SetColor({buyColor.r * f + goalColor.r * (1 - f), buyColor.g * f + goalColor.g * (1 - f),
                           buyColor.b * f + goalColor.b * (1 - f), buyColor.a * f + goalColor.a * (1 - f)});
        }
    }
    GamesController* gc = MG_gamesController.get();
    if (v.playGoalStockSound && gc) gc->PlaySound(goalStockSound);
    for (size_t i = 0; i < valueLabels.size() && i < v.valueTexts.size(); ++i)
        SetText(valueLabels[i], v.valueTexts[i]);
    SetText(stockPriceLBL, v.priceText);
    SetText(balanceLBL, v.balanceText);
    // Clearing the flag stops the routine at its next pass. MG_takeAnswer is asked only once the
    // goal is reached.
    if (v.goalReached && MG_takeAnswer()) {
        MG_waitForAnswer = false;
        if (balanceLBL) MG_pulseClickedButton(&balanceLBL->object(), 0.2f, 0.2f);
        if (gc) gc->PlaySound(goalCashedSound);
    }
    DrawGraph();
}

void MG_buySell::SlideMeter(float x, eng::Color color) {
    ui::Sprite* bar = cashMeterSPT.get();
    if (!bar) return;
    // Stops a slide still under way, so that a quick buy and sell do not pull the bar both ways.
    tw::Kill(engine(), tw::Target(bar->object()));
    MG_scope().Keep(tw::LocalMoveX(bar->object(), x, 0.2f));
    MG_scope().Keep(gamekit::ColorTo(*bar, color, 0.2f).SetEase(tw::Ease::OutQuad));
}

void MG_buySell::RetrieveAnswer_OnClick(eng::Object* clickedButton) {
    if (!MG_answerOpen()) return;
    GamesController* gc = MG_gamesController.get();
    // Anything other than the buy button counts as a sale, a null object included.
    const bool buy = clickedButton && clickedButton == buyBT.get();
    const BuySellModel::TradeResult r = buy ? model_.Buy() : model_.Sell(engine().time());
    // The first four results leave cash and shares as they were, so they return before the balance
    // is pulsed.
    switch (r) {
        case BuySellModel::TradeResult::Ignored:
            return;
        case BuySellModel::TradeResult::Impossible:
            if (gc) gc->PlaySound(gc->mistakeSound);
            MG_wrongAnswerShake(clickedButton, 20);
            return;
        case BuySellModel::TradeResult::TooExpensive:
            ScreenHooks::Of(engine()).TimedAlert(std::string(BuySellModel::kTooExpensiveText), 2, {});
            return;
        case BuySellModel::TradeResult::TooCheap:
            ScreenHooks::Of(engine()).TimedAlert(std::string(BuySellModel::kTooCheapText), 2, {});
            return;
        case BuySellModel::TradeResult::Bought:
            // Buy does not shift the model's graph, so repainting column 0 is enough to show the
            // mark; the next tick carries it to column 1.
            if (!stockGraphSegments.empty() && stockGraphSegments[0]) {
                stockGraphSegments[0]->SetStatus(model_.graph()[0].status);
                stockGraphSegments[0]->SetLabelText(model_.graph()[0].label);
            }
            if (gc) gc->PlaySound(gc->correctSound);
            SlideMeter(340, buyColor);
            break;
        case BuySellModel::TradeResult::Sold:
            if (gc) gc->PlaySound(gc->correctSound);
            // Sell has already rebuilt the view and shifted the graph, so both are shown now; this
            // is also where a winning sale ends the question.
            UpdatePortofio();
            SlideMeter(0, sellColor);
            break;
    }
    if (balanceLBL) MG_pulseClickedButton(&balanceLBL->object(), 0.2f, 0.2f);
}

}  // namespace Mindolo::MiniGamesCollection::MG_buySell
