/*
 * Checks the scale puzzle's rules without any scene: its pattern tables, the correction of
 * catalogue values, the questions built from them, and when a tap counts. Table rows and prepared
 * questions both go through SinglesOut, a brute-force check that the tilts alone prove one weight
 * the heaviest. The model tests follow one order of calls: settings from FromCatalogue, StartRun,
 * Prepare for a question index, then OnTiltFinished before a tap can be accepted. Random
 * generators and shuffle seeds are fixed, so a failure repeats.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "minigames/numbers/tipthescale/TipTheScaleModel.h"
#include "platform/engine/Log.h"

namespace {

using Mindolo::MiniGamesCollection::Numbers::TipTheScaleModel;
using PatternType = TipTheScaleModel::PatternType;
using Row = TipTheScaleModel::Row;

// The shuffle counter and the game second it is multiplied with.
struct Seeds {
    int32_t counter = 0;
    int32_t seconds = 3;
    // Steps the counter by 12123 before using it, so with the defaults the first results are 36369
    // and 72738. The arithmetic runs on unsigned values because signed overflow would be undefined
    // behaviour.
    int32_t operator()() {
        counter = static_cast<int32_t>(static_cast<uint32_t>(counter) + 12123u);
        return static_cast<int32_t>(static_cast<uint32_t>(counter) * static_cast<uint32_t>(seconds));
    }
};

// Adds up one pan: entries 0 and 1 lie on the left, 2 and 3 on the right. A negative entry is an
// empty place and counts as 0, so {5, -1, -1, 3} gives 5 on the left and 3 on the right.
int PanSum(const Row& row, bool right) {
    return right ? std::max(row[2], 0) + std::max(row[3], 0) : std::max(row[0], 0) + std::max(row[1], 0);
}

// Every assignment of values 1..7 to the shown weights that tilts these scales the same way
// leaves `heaviest` strictly the heaviest.
bool SinglesOut(const std::vector<Row>& rows, const std::vector<int>& weights, int heaviest) {
    // value[i] is the trial value of weights[i]. The search starts with all ones and walks through
    // every combination, which for four weights is 7^4 = 2401.
    std::vector<int> value(weights.size(), 1);
    auto valueOf = [&](int weight) {
        if (weight < 1) return 0;
        // The weight has to be listed in `weights`; otherwise find returns the end and the index
        // runs past `value`.
        return value[std::find(weights.begin(), weights.end(), weight) - weights.begin()];
    };
    while (true) {
        bool consistent = true;
        for (const Row& r : rows) {
            const int left = valueOf(r[0]) + valueOf(r[1]), right = valueOf(r[2]) + valueOf(r[3]);
            // An assignment that balances a scale is rejected too, since a shown scale has to
            // tilt.
            if ((PanSum(r, true) > PanSum(r, false)) != (right > left) || left == right) consistent = false;
        }
        if (consistent) {
            const int top = valueOf(heaviest);
            for (int w : weights)
                if (w != heaviest && valueOf(w) >= top) return false;
        }
        // Counts up like an odometer: a digit that passes 7 falls back to 1 and carries into the
        // next, so {7, 1, 1} becomes {1, 2, 1}. When the carry leaves the last digit, no
        // counterexample was found.
        size_t i = 0;
        while (i < value.size() && ++value[i] > 7) value[i++] = 1;
        if (i == value.size()) return true;
    }
}

TEST(TipTheScaleModelTest, PatternTablesNeverBalanceAndTheirRequiredRowsSingleOutTheHeaviest) {
    const auto t = TipTheScaleModel::DefaultTables();
    // Proves that the checker can fail: the values 2 for weight 5, 1 for weight 3 and 7 for weight
    // 1 keep the tilt, yet weight 1 comes out on top.
    ASSERT_FALSE(SinglesOut({{5, -1, -1, 3}}, {1, 3, 5}, 5));  // weight 1 is left open
    struct Set {
        const std::vector<Row>* required;
        std::vector<const std::vector<Row>*> others;
        const std::vector<Row>* falseRows;
        std::vector<int> weights;
    };
    // The sets point into `t`, which therefore has to outlive them. Weights are listed in
    // ascending order because back() is taken as the heaviest.
    const Set sets[] = {{&t.required22, {}, nullptr, {1, 3}},
                        {&t.required33, {&t.varied33, &t.false33}, &t.false33, {1, 3, 5}},
                        {&t.required43, {&t.varied43, &t.false43}, &t.false43, {1, 3, 5, 7}}};
    for (const Set& s : sets) {
        // Only the required rows have to settle the answer by themselves; the other tables are
        // checked for balance below.
        EXPECT_TRUE(SinglesOut(*s.required, s.weights, s.weights.back()));
        std::vector<const std::vector<Row>*> all = s.others;
        all.push_back(s.required);
        for (auto* table : all)
            for (const Row& r : *table) EXPECT_NE(PanSum(r, false), PanSum(r, true));
        if (s.falseRows) {
            for (const Row& r : *s.falseRows) {
                // An empty second place on the left means the left pan must be the lighter one;
                // otherwise the right pan must be. The single symbol may thus be heavy by itself
                // and still lose against two.
                const bool leftSingle = r[1] < 0;
                EXPECT_LT(PanSum(r, !leftSingle), PanSum(r, leftSingle));
            }
        }
    }
}

TEST(TipTheScaleModelTest, CatalogueValuesAreBroughtToBuildableCounts) {
    struct Case {
        int x, y;
        bool tutorial;
        int scales, symbols, lines;
    };
    // The last column is the number of log lines, one for each corrected value: 0, 0 changes both
    // and logs twice. Three scales are kept only with the tutorial flag, so 3, 3 without it
    // becomes 4, 3. Four scales with four symbols become six scales.
    const Case cases[] = {
        {3, 3, true, 3, 3, 0},  {4, 3, false, 4, 3, 0}, {6, 4, false, 6, 4, 0}, {2, 3, true, 2, 3, 0},
        {5, 3, false, 6, 3, 1}, {5, 3, true, 6, 3, 1},  {1, 3, true, 6, 3, 1},  {3, 3, false, 4, 3, 1},
        {4, 4, false, 6, 4, 1}, {3, 2, true, 3, 3, 1},  {6, 9, true, 6, 4, 1},  {0, 0, false, 4, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("x " + std::to_string(c.x) + " y " + std::to_string(c.y) +
                     (c.tutorial ? " tutorial" : ""));
        eng::LogCapture log;
        const auto s = TipTheScaleModel::FromCatalogue(c.x, c.y, 6, c.tutorial);
        EXPECT_EQ(s.scales, c.scales);
        EXPECT_EQ(s.symbols, c.symbols);
        EXPECT_EQ(static_cast<int>(log.lines().size()), c.lines);
        // The text is checked only for a changed x; a corrected symbol count shows up in the
        // number of lines alone.
        if (c.scales != c.x) {
            EXPECT_TRUE(log.Contains("[VESK] tipthescale: catalogue x " + std::to_string(c.x)));
        }
    }
}

TEST(TipTheScaleModelTest, EveryQuestionShowsScalesThatSingleOutTheHeaviest) {
    // Indexed by difficulty, with entry 0 as the tutorial.
    const int kX[] = {3, 4, 6, 6}, kY[] = {3, 3, 4, 4}, kQuestions[] = {3, 6, 7, 8};
    for (int difficulty = 0; difficulty <= 3; ++difficulty) {
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE("difficulty " + std::to_string(difficulty) + " seed " + std::to_string(seed));
            eng::Random random(seed);
            // seed % 5 also yields 0 seconds, as with seed 5. Every shuffle then gets seed 0, and
            // the questions still have to be solvable.
            Seeds seeds{static_cast<int32_t>(seed), static_cast<int32_t>(seed % 5)};
            TipTheScaleModel model;
            const auto settings = TipTheScaleModel::FromCatalogue(kX[difficulty], kY[difficulty],
                                                                  kQuestions[difficulty], difficulty == 0);
            model.StartRun(settings);
            for (int q = 0; q < kQuestions[difficulty]; ++q) {
                // std::ref keeps the counter in this one object, so it runs on from question to
                // question instead of restarting in a copy.
                const auto& question = model.Prepare(q, random, std::ref(seeds));
                std::vector<int> weights;
                std::set<int> objects, xs;
                for (const auto& s : question.symbols) {
                    if (!s.shown) continue;
                    weights.push_back(s.weight);
                    xs.insert(static_cast<int>(s.x));
                }
                std::sort(weights.begin(), weights.end());
                ASSERT_EQ(static_cast<int>(weights.size()), question.symbolCount);
                // No two shown symbols may share an x position, compared after cutting off the
                // fraction.
                EXPECT_EQ(static_cast<int>(xs.size()), question.symbolCount);
                EXPECT_EQ(question.symbols[question.heaviest].weight, weights.back());
                std::vector<Row> rows;
                int opening = 0;
                for (size_t k = 0; k < question.scales.size(); ++k) {
                    const auto& scale = question.scales[k];
                    objects.insert(scale.object);
                    EXPECT_LT(scale.object, settings.scales);
                    // The delay follows the place in the list, so the scale at k = 3 drops after
                    // 0.3.
                    EXPECT_FLOAT_EQ(scale.dropDelay, 0.1f * k);
                    // Adds the flag as 0 or 1; the sum below has to be one less than the number of
                    // scales.
                    opening += scale.opensTaps;
                    for (int slot = 0; slot < 4; ++slot) {
                        if (scale.slotWeight[slot] < 0) continue;
                        // Stops here on a missing symbol, because the next line uses the value as
                        // an index.
                        ASSERT_GE(scale.slotSymbol[slot], 0);
                        EXPECT_EQ(question.symbols[scale.slotSymbol[slot]].weight, scale.slotWeight[slot]);
                    }
                    const auto& w = scale.slotWeight;
                    // The last two slots swap places: a lone right-hand weight sits in slot 2 but
                    // comes last in a Row, as in {5, -1, -1, 3}.
                    rows.push_back({w[0], w[1], w[3], w[2]});
                }
                // The set drops duplicates, so a scale object used twice would make it too small.
                EXPECT_EQ(static_cast<int>(objects.size()), question.scaleCount);
                EXPECT_EQ(opening, question.scaleCount - 1);
                EXPECT_GE(question.scaleCount, 2);
                // The player's view of the question: the tilts on screen must be enough to find
                // the answer.
                EXPECT_TRUE(SinglesOut(rows, weights, weights.back()));
            }
        }
    }
}

TEST(TipTheScaleModelTest, TwoSymbolsWeighOneAgainstThreeMirroredOnOddScales) {
    eng::Random random(5);
    Seeds seeds;
    TipTheScaleModel model;
    model.StartRun(TipTheScaleModel::FromCatalogue(6, 3, 8, false));
    const auto& q = model.Prepare(0, random, std::ref(seeds));
    ASSERT_EQ(q.symbolCount, 2);
    ASSERT_EQ(q.scaleCount, 4);
    EXPECT_EQ(q.symbols[q.heaviest].weight, 3);
    for (const auto& scale : q.scales) {
        // Index 0 puts 1 on the left and 3 on the right; index 1 mirrors that, so the heavy side
        // changes with the index.
        const bool odd = scale.listIndex % 2 == 1;
        EXPECT_EQ(scale.slotWeight[0], odd ? 3 : 1);
        EXPECT_EQ(scale.slotWeight[2], odd ? 1 : 3);
        EXPECT_EQ(scale.slotWeight[1], -1);
        EXPECT_EQ(scale.slotWeight[3], -1);
        EXPECT_EQ(scale.RightPanHeavier(), !odd);
    }
}

TEST(TipTheScaleModelTest, TapsOpenOnlyAtTheFirstTiltOfAnOpenUnansweredQuestion) {
    eng::Random random(9);
    Seeds seeds;
    TipTheScaleModel model;
    model.StartRun(TipTheScaleModel::FromCatalogue(6, 4, 8, false));
    // A pointer, because a later Prepare call assigns a new result to it.
    const auto* q = &model.Prepare(7, random, std::ref(seeds));
    ASSERT_EQ(q->scaleCount, 6);
    const int heaviest = q->heaviest;
    const int other = heaviest == 0 ? 1 : 0;
    EXPECT_FALSE(model.Tap(heaviest));  // before any tilt
    model.OnTiltFinished();
    EXPECT_TRUE(model.Tap(heaviest));
    EXPECT_TRUE(model.IsCorrect());
    // With six scales five tilts open taps. The first was used above, and the remaining four must
    // not reopen an answered question or replace its answer.
    for (int later = 0; later < 4; ++later) {
        model.OnTiltFinished();
        EXPECT_FALSE(model.CanClick());
        EXPECT_FALSE(model.Tap(other));
    }
    EXPECT_TRUE(model.IsCorrect());

    // The next question starts closed; a time-out leaves it closed for the one after.
    q = &model.Prepare(7, random, std::ref(seeds));
    EXPECT_FALSE(model.IsCorrect());
    EXPECT_FALSE(model.CanClick());
    // Closing comes before the first tilt here, so the tilt that follows must find the question
    // closed for good.
    model.Close();
    model.OnTiltFinished();
    EXPECT_FALSE(model.Tap(q->heaviest));
    // Preparing again lifts the close, but taps still have to wait for a tilt.
    model.Prepare(7, random, std::ref(seeds));
    EXPECT_FALSE(model.CanClick());
    EXPECT_FALSE(model.Tap(model.question().heaviest));
    model.OnTiltFinished();
    EXPECT_TRUE(model.Tap(model.question().heaviest));
}

TEST(TipTheScaleModelTest, HiddenSymbolsTakeNoTap) {
    eng::Random random(2);
    Seeds seeds;
    TipTheScaleModel model;
    model.StartRun(TipTheScaleModel::FromCatalogue(3, 3, 3, true));
    const auto& q = model.Prepare(0, random, std::ref(seeds));
    // Opens the taps first, so that a refusal below can only come from the symbol being hidden.
    model.OnTiltFinished();
    for (int i = 0; i < TipTheScaleModel::kAnswerSymbols; ++i) {
        if (!q.symbols[i].shown) {
            EXPECT_FALSE(model.Tap(i));
        }
    }
    // A refused tap must not use up the answer.
    EXPECT_TRUE(model.CanClick());
}

TEST(TipTheScaleModelTest, PlacesAndShuffle) {
    // The arguments are the index of the scale and the number of scales, so this is the second of
    // two.
    EXPECT_FLOAT_EQ(TipTheScaleModel::ScalePlacement(1, 2).y, 200);
    EXPECT_FLOAT_EQ(TipTheScaleModel::ScalePlacement(1, 2).scale, 1.8f);
    EXPECT_FLOAT_EQ(TipTheScaleModel::ScalePlacement(3, 4).y, 290);
    const auto six = TipTheScaleModel::ScalePlacement(5, 6);
    EXPECT_FLOAT_EQ(six.x, 175);
    EXPECT_FLOAT_EQ(six.y, 210);
    EXPECT_FALSE(TipTheScaleModel::ScalePlacement(2, 5).setsScale);
    EXPECT_FLOAT_EQ(TipTheScaleModel::ContainerY(0), -73);

    EXPECT_TRUE(TipTheScaleModel::Shuffle(std::vector<int>{}, 4).empty());
    EXPECT_EQ(TipTheScaleModel::Shuffle(std::vector<int>{7}, 4), std::vector<int>{7});
    std::vector<int> items{1, 2, 3, 4, 5, 6};
    auto shuffled = TipTheScaleModel::Shuffle(items, 99);
    // The same seed has to give the same order. Sorting afterwards shows that no item was lost or
    // doubled.
    EXPECT_EQ(shuffled, TipTheScaleModel::Shuffle(items, 99));
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, items);
}

}  // namespace
