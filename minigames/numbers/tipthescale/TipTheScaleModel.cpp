/*
 * Builds and judges questions in which the player finds the heaviest of two to four symbols from
 * how balance scales tilt. StartRun must come before Prepare, since it fills lists that Prepare
 * shuffles. Prepare hands out the weights, fills the scales from pattern rows and opens the
 * question; OnTiltFinished then lets taps in, Tap takes one answer and Close ends the waiting. The
 * lists and tables keep their changed order, so a question also depends on those prepared before
 * it.
 */
#include "minigames/numbers/tipthescale/TipTheScaleModel.h"

#include <algorithm>
#include <numeric>

#include "minigames/kit/Catalogue.h"

namespace Mindolo::MiniGamesCollection::Numbers {

// The rows use only the odd weights Prepare hands out: 1 and 3 for two symbols, up to 5 for three
// and up to 7 for four. The REQUIRED rows settle the heaviest on their own: for four symbols, 7 >
// 1 + 5, 7 > 5 and 5 > 3 leave only the 7.
TipTheScaleModel::Tables TipTheScaleModel::DefaultTables() {
    Tables t;
    t.required22 = {{1, -1, -1, 3}};
    t.required33 = {{5, -1, -1, 3}, {3, -1, -1, 1}};
    t.varied33 = {{5, -1, 3, 1}, {5, -1, 3, 3}, {3, -1, 1, 1}};
    t.false33 = {{3, -1, 1, 5}, {3, -1, 5, 5}};
    t.required43 = {{7, -1, 1, 5}, {7, -1, -1, 5}, {5, -1, -1, 3}};
    t.varied43 = {{7, -1, -1, 3}, {5, -1, 1, 3}, {7, -1, 1, 1}, {3, -1, 1, 1}};
    t.false43 = {{3, -1, 5, 1}, {5, -1, 3, 3}, {3, -1, 1, 5}};
    return t;
}

TipTheScaleModel::Settings TipTheScaleModel::FromCatalogue(int x, int y, int questionCount, bool isTutorial) {
    Settings s;
    s.questionCount = questionCount;
    s.isTutorial = isTutorial;
    // The 4-symbol tables need all four weights; one symbol fewer is asked in the first half.
    s.symbols = gamekit::ClampValue(kKey, "y", y, 3, 4);
    // Only 2, 3, 4 and 6 scales have places, and a tutorial asks x of them in every question,
    // the others x - 2 and then x; three REQUIRED rows of four symbols need five scales or more.
    if (isTutorial)
        s.scales = (x >= 2 && x <= 4) || x == 6 ? x : 6;
    else
        s.scales = x < 5 ? 4 : 6;
    // Four symbols override the choice above, tutorial or not. With y = 4 and x = 3 a normal run
    // gets 6 scales, so its first half shows 4 and its second half 6.
    if (s.symbols == 4) s.scales = 6;
    s.scales = gamekit::CatalogueValue(kKey, "x", x, s.scales);
    return s;
}

bool TipTheScaleModel::Scale::RightPanHeavier() const {
    // An empty slot holds -1 and is raised to 0, or it would lighten its pan. Equal pans give
    // false.
    int left = 0, right = 0;
    for (int i = 0; i < 2; ++i) left += std::max(slotWeight[i], 0);
    for (int i = 2; i < 4; ++i) right += std::max(slotWeight[i], 0);
    return right > left;
}

TipTheScaleModel::Placement TipTheScaleModel::ScalePlacement(int k, int n) {
    Placement p;
    switch (n) {
        case 2:
            p = {true, 1.8f, 0, k == 0 ? -100.0f : 200.0f};
            break;
        case 3: {
            static constexpr float kY[] = {-50, 120, 290};
            p = {true, 1.6f, 0, kY[std::clamp(k, 0, 2)]};
            break;
        }
        case 4: {
            static constexpr float kY[] = {-220, -50, 120, 290};
            p = {true, 1.6f, 0, kY[std::clamp(k, 0, 3)]};
            break;
        }
        case 6: {
            static constexpr float kY[] = {-130, 40, 210};
            // Two columns filled row by row: k = 3 goes right (3 % 2 = 1) into the middle row (3 /
            // 2 = 1), at 175, 40.
            p = {true, 1, k % 2 == 0 ? -175.0f : 175.0f, kY[std::clamp(k / 2, 0, 2)]};
            break;
        }
        default:
            break;
    }
    return p;
}

float TipTheScaleModel::ContainerY(int difficulty) {
    static constexpr float kY[] = {-73, 0, -18, -18};
    return kY[std::clamp(difficulty, 0, 3)];
}

// At least one colour is kept, as Prepare divides by colorCount_; with fewer than four, some
// symbols share a colour.
TipTheScaleModel::TipTheScaleModel(int colorCount)
    : tables_(DefaultTables()), colorCount_(std::max(colorCount, 1)) {
    colorList_.resize(colorCount_);
    std::iota(colorList_.begin(), colorList_.end(), 0);
}

void TipTheScaleModel::StartRun(const Settings& settings) {
    settings_ = settings;
    scaleList_.resize(std::max(settings.scales, 0));
    std::iota(scaleList_.begin(), scaleList_.end(), 0);
    symbolList_.resize(kAnswerSymbols);
    std::iota(symbolList_.begin(), symbolList_.end(), 0);
    open_ = false;
    canClick_ = false;
}

std::vector<TipTheScaleModel::Row>* TipTheScaleModel::Table(int symbolCount, PatternType type) {
    if (symbolCount == 2) return type == PatternType::REQUIRED ? &tables_.required22 : nullptr;
    if (symbolCount == 3) {
        return type == PatternType::REQUIRED ? &tables_.required33
               : type == PatternType::VARIED ? &tables_.varied33
                                             : &tables_.false33;
    }
    return type == PatternType::REQUIRED ? &tables_.required43
           : type == PatternType::VARIED ? &tables_.varied43
                                         : &tables_.false43;
}

const TipTheScaleModel::Question& TipTheScaleModel::Prepare(int q, eng::Random& random,
                                                            const ShuffleSeeds& seeds) {
    hasCorrectAnswer_ = false;
    canClick_ = false;
    answered_ = false;
    open_ = true;

    const bool firstHalf = q < 0.5 * settings_.questionCount;
    question_ = Question{};
    question_.scaleCount = settings_.isTutorial || !firstHalf ? settings_.scales : settings_.scales - 2;
    question_.scaleCount = std::clamp(question_.scaleCount, 0, static_cast<int>(scaleList_.size()));
    question_.symbolCount =
        std::clamp(firstHalf ? settings_.symbols - 1 : settings_.symbols, 2, kAnswerSymbols);
    const int symbolCount = question_.symbolCount;

    // Each seeds() call advances the shuffle counter, so the number and order of the shuffles in
    // this method decide the puzzle; adding or moving one changes those after it.
    scaleList_ = Shuffle(scaleList_, seeds());
    colorList_ = Shuffle(colorList_, seeds());
    for (int i = 0; i < kAnswerSymbols; ++i) question_.symbols[i].color = colorList_[i % colorCount_];

    symbolList_ = Shuffle(symbolList_, seeds());
    std::array<int, 8> symbolOfWeight{};
    symbolOfWeight.fill(-1);
    std::vector<int> shown(symbolList_.begin(), symbolList_.begin() + symbolCount);
    for (int i = 0; i < symbolCount; ++i) {
        Symbol& s = question_.symbols[shown[i]];
        s.shown = true;
        // Weights 1, 3, 5, 7 follow the shuffled order, so the last shown symbol is the heaviest.
        // The screen order needs its own shuffle below, or the heaviest would stand at the right
        // end.
        s.weight = 2 * i + 1;
        s.isHeaviest = i == symbolCount - 1;
        symbolOfWeight[s.weight] = shown[i];
    }
    question_.heaviest = shown.back();
    const float left = symbolCount == 2 ? -75.0f : symbolCount == 3 ? -150.0f : -225.0f;
    const std::vector<int> lineUp = Shuffle(shown, seeds());
    for (int j = 0; j < symbolCount; ++j) question_.symbols[lineUp[j]].x = left + 150.0f * j;

    scaleList_ = Shuffle(scaleList_, seeds());
    std::array<std::vector<int>, 3> rowOrder;
    for (int type = 0; type < 3; ++type) {
        const auto* table = Table(symbolCount, static_cast<PatternType>(type));
        if (!table) continue;
        std::vector<int> order(table->size());
        std::iota(order.begin(), order.end(), 0);
        rowOrder[type] = Shuffle(order, seeds());
    }
    const bool hasVaried = Table(symbolCount, PatternType::VARIED) != nullptr;

    std::vector<Scale> byList(question_.scaleCount);
    for (int j = 0; j < question_.scaleCount; ++j) {
        Scale& scale = byList[j];
        scale.object = scaleList_[j];
        scale.listIndex = j;
        // Two symbols have REQUIRED rows only, so the hasVaried test also keeps the Table pointer
        // below from being null. With four symbols, the third REQUIRED scale is what brings in the
        // last of the three rows that settle the answer.
        if (j < 2 || (j == 2 && question_.scaleCount >= 5) || !hasVaried)
            scale.type = PatternType::REQUIRED;
        else if (j % 2 == 1)
            scale.type = PatternType::VARIED;
        else
            scale.type = random.Range(0, 10) <= 6 ? PatternType::VARIED : PatternType::FALSE;

        auto& table = *Table(symbolCount, scale.type);
        const auto& order = rowOrder[static_cast<int>(scale.type)];
        Row& stored = table[order[j % order.size()]];
        // The swap stays in the table, as both slots belong to the right pan it changes no sum.
        if (random.Range(0, 10) > 5 && stored[2] >= 0) std::swap(stored[2], stored[3]);
        Row row = stored;
        // Odd scales are mirrored: {5, -1, 3, 1} becomes {1, 3, -1, 5}, and the fills below put 1
        // and 3 on the left against 5 on the right.
        if (j % 2 == 1) row = {stored[3], stored[2], stored[1], stored[0]};

        auto fill = [&](int slot, int weight) {
            if (weight < 1 || weight > 7) return;
            scale.slotWeight[slot] = weight;
            scale.slotSymbol[slot] = symbolOfWeight[weight];
        };
        fill(0, row[0]);
        fill(2, row[3]);
        if (row[1] > 0) fill(1, row[1]);
        if (row[2] > 0) fill(3, row[2]);
    }

    std::vector<int> scaleOrder(question_.scaleCount);
    std::iota(scaleOrder.begin(), scaleOrder.end(), 0);
    scaleOrder = Shuffle(scaleOrder, seeds());
    for (int k = 0; k < question_.scaleCount; ++k) {
        // k is both the drop turn and the screen place. Without this shuffle the REQUIRED scales
        // would drop first and take the first places.
        Scale scale = byList[scaleOrder[k]];
        scale.dropDelay = kDropDelayStep * k;
        scale.opensTaps = k != question_.scaleCount - 1;
        question_.scales.push_back(scale);
    }
    return question_;
}

void TipTheScaleModel::OnTiltFinished() {
    if (open_ && !answered_) canClick_ = true;
}

bool TipTheScaleModel::Tap(int symbol) {
    if (!canClick_ || !open_ || answered_ || symbol < 0 || symbol >= kAnswerSymbols) return false;
    if (!question_.symbols[symbol].shown) return false;
    canClick_ = false;
    answered_ = true;
    hasCorrectAnswer_ = question_.symbols[symbol].isHeaviest;
    return true;
}

void TipTheScaleModel::Close() {
    // The result stays readable through IsCorrect, which is false if no tap was accepted since
    // Prepare.
    open_ = false;
    canClick_ = false;
}

}  // namespace Mindolo::MiniGamesCollection::Numbers
