/*
 * Tests the counting rules without a scene: how a number is written on a tile, how catalogue
 * values are brought into range, and how taps advance a run. A run needs StartRun with the
 * settings, then Prepare to lay out the tiles, and only then Tap. Seeded random generators keep
 * each run repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "minigames/numbers/counting/SpeedCountingModel.h"
#include "platform/engine/Log.h"

namespace {

using Mindolo::MiniGamesCollection::Numbers::SpeedCountingModel;
using TapResult = SpeedCountingModel::TapResult;

// The value a compact arithmetic form or plain number stands for, or -1 for other forms.
long Evaluate(const std::string& text) {
    // The whole text must match, so "4x3" gives 12 while "4²" and "√25" give -1 and are left to
    // the caller to skip. Tile numbers start at 1, so -1 cannot be mistaken for one.
    std::smatch m;
    if (std::regex_match(text, m, std::regex("([0-9]+)([-+x/])([0-9]+)"))) {
        const long l = std::stol(m[1]), r = std::stol(m[3]);
        const char op = m[2].str()[0];
        return op == '+' ? l + r : op == '-' ? l - r : op == 'x' ? l * r : l / r;
    }
    return std::regex_match(text, std::regex("[0-9]+")) ? std::stol(text) : -1;
}

TEST(SpeedCountingModelTest, TileFormsByDifficultyCodes) {
    eng::Random random(1);
    struct Case {
        int number;
        char code;
        std::set<std::string> texts;
    };
    // A code that does not suit the number falls back to the plain numeral: 12 becomes "4x3" under
    // x but 7 stays "7", and 16 becomes "4²" under s but 17 stays "17". Where two texts are
    // listed, either is accepted.
    const Case cases[] = {
        {7, 'x', {"7"}},         {12, 'x', {"4x3"}}, {2, '+', {"2"}},   {3, '+', {"1+2"}},
        {11, 't', {"11"}},       {16, 's', {"4²"}},  {17, 's', {"17"}}, {5, 'p', {"√25"}},
        {4, 'p', {"2²", "√16"}}, {9, 'n', {"9"}},    {9, 'X', {"9"}},
    };
    for (const Case& c : cases) {
        // The form may be picked at random, so each case is drawn repeatedly to give a rare wrong
        // form a chance to appear.
        for (int i = 0; i < 20; ++i) {
            const std::string text = SpeedCountingModel::TileText(c.number, c.code, random);
            EXPECT_TRUE(c.texts.count(text)) << c.number << " " << c.code << " gave " << text;
        }
    }
}

TEST(SpeedCountingModelTest, CatalogueIsBroughtIntoRange) {
    struct Case {
        int z;
        const char* b;
        int tiles;
        std::string codes;
        int lines;
    };
    // Counts are held between 3 and 999, so -5 becomes 3 and 100000 becomes 999. The last column
    // is the number of log lines, one per corrected value: the row with -5 has both count and
    // codes replaced and logs two.
    const Case cases[] = {{6, "n+x", 6, "n+x", 0}, {14, "n", 12, "n", 0}, {2, "n", 3, "n", 1},
                          {-5, "", 3, "n", 2},     {18, "", 18, "n", 1},  {100000, "t", 999, "t", 1}};
    for (const Case& c : cases) {
        // A new capture for each case keeps earlier log lines out of its count.
        eng::LogCapture log;
        const auto s = SpeedCountingModel::FromCatalogue(c.z, c.b);
        EXPECT_EQ(s.tileCount, c.tiles) << c.z;
        EXPECT_EQ(s.codes, c.codes) << c.z;
        EXPECT_EQ(static_cast<int>(log.lines().size()), c.lines) << c.z;
    }
}

// Runs 4 difficulties with 50 seeds each, 200 layouts in all, and plays each one to the end.
TEST(SpeedCountingModelTest, EveryRunHoldsOneToNOnceAndIsAnsweredByTappingInOrder) {
    const char* codes[] = {"n+x", "n+-x/", "n+-x/t", "n+-x/spt"};
    const int counts[] = {6, 12, 15, 18};
    for (int d = 0; d < 4; ++d) {
        for (uint64_t seed = 1; seed <= 50; ++seed) {
            SCOPED_TRACE("difficulty " + std::to_string(d) + " seed " + std::to_string(seed));
            eng::Random random(seed);
            SpeedCountingModel model;
            model.StartRun(SpeedCountingModel::FromCatalogue(counts[d], codes[d]));
            const auto& tiles = model.Prepare(random);
            ASSERT_EQ(static_cast<int>(tiles.size()), counts[d]);
            std::set<int> numbers;
            for (const auto& t : tiles) {
                numbers.insert(t.number);
                const long value = Evaluate(t.text);
                if (value != -1) {
                    EXPECT_EQ(value, t.number) << t.text;
                }
            }
            // As many distinct numbers as tiles, with lowest 1 and highest n, leaves no room for a
            // gap or a repeat.
            EXPECT_EQ(static_cast<int>(numbers.size()), counts[d]);
            EXPECT_EQ(*numbers.begin(), 1);
            EXPECT_EQ(*numbers.rbegin(), counts[d]);
            for (int n = 1; n <= counts[d]; ++n) {
                // Only the tap on the highest number reports Completed; the ones before it report
                // Right.
                const TapResult expected = n == counts[d] ? TapResult::Completed : TapResult::Right;
                ASSERT_EQ(model.Tap(model.TileOf(n)), expected);
            }
            EXPECT_TRUE(model.IsCompleted());
            EXPECT_EQ(model.HintText(), "Next: " + std::to_string(counts[d] + 1));
        }
    }
}

// A wrong tap does not use up its tile, so tapping 3 twice is Wrong both times. A correct tap
// does, so tapping 1 again is Ignored.
TEST(SpeedCountingModelTest, WrongAndRepeatedTapsChangeNothing) {
    eng::Random random(4);
    SpeedCountingModel model;
    model.StartRun(SpeedCountingModel::FromCatalogue(6, "n"));
    model.Prepare(random);
    EXPECT_EQ(model.Tap(model.TileOf(3)), TapResult::Wrong);
    EXPECT_EQ(model.Tap(model.TileOf(3)), TapResult::Wrong);
    EXPECT_EQ(model.NextNumber(), 1);
    EXPECT_EQ(model.Tap(model.TileOf(1)), TapResult::Right);
    EXPECT_EQ(model.Tap(model.TileOf(1)), TapResult::Ignored);
    EXPECT_EQ(model.HintText(), "Next: 2");
    // The time ran out: a late tap neither counts nor costs.
    model.Close();
    // After Close even the number that was due is Ignored, and the next number stays 2.
    EXPECT_EQ(model.Tap(model.TileOf(2)), TapResult::Ignored);
    EXPECT_EQ(model.Tap(model.TileOf(5)), TapResult::Ignored);
    EXPECT_EQ(model.NextNumber(), 2);
}

}  // namespace
