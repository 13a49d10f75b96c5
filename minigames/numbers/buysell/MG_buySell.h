// Buy / Sell: a share price moves every 0.2 s along a scrolling graph; Buy turns all cash into
// shares, Sell all shares into cash, and a sale that passes the goal wins. Prices, trades,
// texts and the graph's columns are BuySellModel's; this controller ticks it and shows it.
#pragma once

#include <string>
#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/numbers/buysell/BuySellModel.h"
#include "minigames/numbers/buysell/GraphSegmentWG.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

namespace Mindolo::MiniGamesCollection::MG_buySell {

using Numbers::BuySellModel;

class MG_buySell : public MiniGameController {
  public:
    // Template parts.
    eng::Ref<ui::Label> labelTemplate;
    eng::Ref<ui::Label> balanceLBL;
    eng::Ref<ui::Label> stockPriceLBL;
    eng::Ref<ui::Label> cashLBL, stocksLBL;
    eng::Ref<ui::Sprite> cashMeterSPT, stocksMeterSPT;
    eng::Ref<eng::Object> buyBT, sellBT;
    eng::Ref<eng::Object> labelsGrid;
    eng::Ref<GraphSegmentWG> segmentTemplate;
    eng::Ref<ui::Sprite> stockGraphBG;
    eng::Color buyColor = eng::Color::White(), sellColor = eng::Color::White(),
               goalColor = eng::Color::White();
    std::string goalStockSound, goalCashedSound;
    eng::Ref<ui::Label> goalLBL;

    int numberOfsegments = 0;
    int segmentDx = BuySellModel::kSegmentDx;
    // However small the balance against the goal, a bar keeps at least this drawn height.
    float minMeterHeight = 10;
    float meterLabelGap = 8;  // from a bar's top to the foot of its text
    std::vector<eng::Ref<ui::Label>> valueLabels;
    std::vector<eng::Ref<GraphSegmentWG>> stockGraphSegments;  // index 0 the newest

    std::string MG_key() const override { return std::string(BuySellModel::kKey); }
    MiniGame MG_basicConfig() override;
    void MG_awake() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int qi) override;
    // Right whenever the game itself ended the question; a time-out is the loop's to judge.
    bool MG_processAnswer() override;

    // Click handler of both buttons: the Buy button's object buys, any other sells.
    void RetrieveAnswer_OnClick(eng::Object* clickedButton);
    const BuySellModel& model() const { return model_; }

  private:
    // Shows the texts, the meter and the graph of the model's last portfolio update.
    void UpdatePortofio();
    void BuildGraph(ui::Sprite& graphBG);
    void DrawGraph();
    void SlideMeter(float x, eng::Color color);
    eng::Routine UpdateStock_routine();

    BuySellModel model_;
    eng::Color stocksInk_ = eng::Color::White();
    float meterHeight_ = 0;  // the bars' height at a full meter
    eng::RoutineHandle stockRoutine_;
};

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_buysell".
eng::Object* BuildBuySellTemplate(eng::Object* parent);

}  // namespace Mindolo::MiniGamesCollection::MG_buySell
