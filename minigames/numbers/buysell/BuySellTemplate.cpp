#include "core/widgets/ScreenKit.h"
#include "minigames/numbers/buysell/MG_buySell.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::MG_buySell {

namespace {

// One graph column: the vertical line, the dot with its link to the next newer column, and the
// trade label (its background inside it, so that both show only for a trade).
GraphSegmentWG* BuildSegment(eng::Object* parent, float graphHeight) {
    eng::Object* column = kit::Node(parent, "segmentTemplate");
    ui::Sprite* line =
        kit::Sprite(column, "verticalLine", "white", {0, 0}, {2, graphHeight}, {0.5f, 0.5f, 0.5f, 0.25f}, 1);
    line->SetPivot({0.5f, 0});
    ui::Sprite* dot = kit::Sprite(column, "dot", "circle", {0, 0}, {10, 10}, {0.5f, 0.5f, 0.5f, 1}, 3);
    ui::Sprite* link = kit::Sprite(&dot->object(), "link", "white", {0, 0}, {12, 3}, kit::Hex(kit::kInk), 2);
    link->SetPivot({0, 0.5f});
    ui::Label* value = kit::Label(column, "valueLBL", "", {0, graphHeight - 20}, 18, eng::Color::White(), 5);
    ui::Sprite* bg = kit::Card(&value->object(), "labelBG", {0, 0}, {84, 28}, {0.5f, 0.5f, 0.5f, 1}, 4);
    value->object().SetActive(false);

    auto* segment = column->AddComponent<GraphSegmentWG>();
    segment->dotSPT = dot;
    segment->linkSPT = link;
    segment->verticalLineSPT = line;
    segment->valueLBL = value;
    segment->labelBG = bg;
    column->SetActive(false);
    return segment;
}

}  // namespace

eng::Object* BuildBuySellTemplate(eng::Object* parent) {
    eng::Object* root = kit::Node(parent, "MG_buysell");
    root->AddComponent<ui::UIPanel>();
    const eng::Color ink = kit::Hex(kit::kInk);
    const eng::Color buyColor = kit::Hex(kit::kBlue), sellColor = kit::Hex(kit::kDeepGreen);
    const eng::Color goalColor = kit::Hex(kit::kYellow);

    // Below the progress dots, just above the graph.
    ui::Label* price = kit::Label(root, "stockPriceLBL", "Share Price: $0.00", {0, 388}, 34, ink, 2);

    // The graph's origin is its lower right corner: the newest column stands there, older ones to its left.
    const eng::Vec2 graphSize{648, 270};
    ui::Sprite* graph =
        kit::Sprite(root, "stockGraphBG", "white", {324, 100}, graphSize, kit::Hex("e9ecf2"), 0);
    graph->SetPivot({1, 0});
    GraphSegmentWG* segment = BuildSegment(root, graphSize.y);

    ui::Label* balance = kit::Label(root, "balanceLBL", "$0", {-60, 50}, 56, ink, 2);
    ui::Label* goal = kit::Label(root, "goalLBL", "", {250, 50}, 24, kit::Hex(kit::kSoftInk), 2);

    eng::Object* table = kit::Node(root, "labelsGrid", {-150, -5});
    auto* grid = table->AddComponent<ui::Grid>();
    grid->cellWidth = 300;
    grid->cellHeight = 34;
    grid->maxPerLine = 2;
    grid->pivot = {0, 1};
    ui::Label* row = kit::Label(root, "labelTemplate", "", {0, 0}, 26, ink, 2);
    row->object().SetActive(false);

    // The balance bar stands in the cash column and slides into the shares column on a buy. The
    // bars grow up to 140 units; their labels ride just above their tops, below the table at most.
    eng::Object* meter = kit::Node(root, "meter", {-170, -85});
    ui::Sprite* shares =
        kit::Card(meter, "stocksMeterSPT", {340, -300}, {200, 140}, {0.5f, 0.5f, 0.5f, 0.15f}, 0);
    shares->SetPivot({0.5f, 0});
    ui::Sprite* cashBar = kit::Card(meter, "cashMeterSPT", {0, -300}, {200, 140}, sellColor, 1);
    cashBar->SetPivot({0.5f, 0});
    ui::Label* cash = kit::Label(meter, "cashLBL", "Cash\n$0", {0, -150}, 24, ink, 3);
    cash->SetPivot({0.5f, 0});
    ui::Label* stocks = kit::Label(meter, "stocksLBL", "0 Shares\n\nTotal\n$0", {340, -150}, 24, ink, 3);
    stocks->SetPivot({0.5f, 0});

    eng::Object* buy = kit::Button(root, "buyBT", "BUY", {-170, -450}, {300, 90}, buyColor);
    eng::Object* sell = kit::Button(root, "sellBT", "SELL", {170, -450}, {300, 90}, sellColor);

    // Added last, so that its creation hook finds every part in place.
    auto* game = root->AddComponent<MG_buySell>();
    game->labelTemplate = row;
    game->balanceLBL = balance;
    game->stockPriceLBL = price;
    game->cashLBL = cash;
    game->stocksLBL = stocks;
    game->cashMeterSPT = cashBar;
    game->stocksMeterSPT = shares;
    game->buyBT = buy;
    game->sellBT = sell;
    game->labelsGrid = table;
    game->segmentTemplate = segment;
    game->stockGraphBG = graph;
    game->buyColor = buyColor;
    game->sellColor = sellColor;
    game->goalColor = goalColor;
    game->goalStockSound = "chimeLow";
    game->goalCashedSound = "chime";
    game->goalLBL = goal;
    return root;
}

}  // namespace Mindolo::MiniGamesCollection::MG_buySell
