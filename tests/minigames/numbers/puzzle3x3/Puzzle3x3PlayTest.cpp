/*
 * Plays the puzzle through its play screen with simulated taps and stepped time, then checks board
 * state, sounds, log lines and filed outcomes. A test builds a fixture, often with a seed that
 * picks the board, puts in a changed record before Start, and waits for the board to open before
 * it taps. Outcomes arrive some time after the last tap, so tests wait on results, turns or
 * queries instead of reading them at once. The first test stands apart: it compares the built-in
 * catalogue entry with the record that the fixture plays.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "assets/Assets.h"
#include "core/play/GridTimer.h"
#include "core/play/VokConfig.h"
#include "foundation/SafeJson.h"
#include "minigames/numbers/puzzle3x3/OperatorSprite.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "tests/minigames/numbers/puzzle3x3/BoardPlayFixture.h"

namespace {

using puzzle3x3_test::BoardPlayFixture;
using puzzle3x3_test::Puzzle3x3Record;
using Quorvel::Equation;
using Quorvel::NumberTile;
using Op = Equation::Operator;

constexpr float kNear = 1e-3f;

// A missing tile or a tile without a slot counts as not resting. Only x and y are compared, so a
// difference in depth does not matter.
bool RestsOnItsSlot(const NumberTile* tile) {
    if (!tile || !tile->occupyingSlot()) return false;
    const eng::Vec3 a = tile->object().position();
    const eng::Vec3 b = tile->occupyingSlot()->object().position();
    return std::abs(a.x - b.x) < kNear && std::abs(a.y - b.y) < kNear;
}

// Lists the numbers by tile index, which runs row by row: tiles 3r and 3r + 1 hold the operands of
// row r and tile 3r + 2 its result, before any reordering for subtraction or division.
std::vector<int32_t> TileNumbers(const BoardPlayFixture& f) {
    std::vector<int32_t> numbers;
    for (auto& t : f.board()->tiles) numbers.push_back(t->Number());
    return numbers;
}

// Keeps the record used by the other tests in step with the built-in configuration; a value
// changed on one side alone fails here.
TEST(Puzzle3x3Catalogue, TheBuiltInRecordIsTheGamesOwnDefault) {
    const MiniGame want = Puzzle3x3Record();
    std::string text;
    for (auto& t : quorvel::assets::BuiltinTexts())
        if (t.name == "defaultConfig") text = std::string(t.text);
    ASSERT_FALSE(text.empty());
    VokConfig config;
    ASSERT_TRUE(Utilities::SafeJson::Populate(text, config));
    ASSERT_TRUE(config.miniGameList.has_value());
    // Points into config's own list, so config must stay alive and its list unchanged while found
    // is in use.
    const MiniGame* found = nullptr;
    for (auto& g : *config.miniGameList)
        if (g.key == "puzzle3x3") found = &g;
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->title, want.title);
    EXPECT_EQ(found->category, "numbers");
    EXPECT_EQ(found->timer, want.timer);
    EXPECT_EQ(found->penalty, want.penalty);
    EXPECT_EQ(found->questions, want.questions);
    EXPECT_EQ(found->x, want.x);
    EXPECT_EQ(found->y, want.y);
    EXPECT_EQ(found->z, want.z);
    EXPECT_EQ(found->a, want.a);
    EXPECT_EQ(found->b, want.b);
    EXPECT_TRUE(found->c.empty());
    EXPECT_GT(found->pickOrder, 0);
}

TEST(Puzzle3x3Play, TheTutorialBoardIsFixedWhateverTheCatalogueSays) {
    BoardPlayFixture f;
    // Every value set here would change a practice board, so an unchanged tutorial shows that the
    // record is not consulted for it.
    MiniGame odd = Puzzle3x3Record();
    odd.z = {100000};
    odd.questions = {4};
    odd.a = {"?v+w-"};
    f.SetRecord(odd);
    f.Start(MiniGameModes::Tutorial);
    ASSERT_TRUE(f.UntilBoardOpen());
    EXPECT_TRUE(f.h.log().Contains("[VESK] Puzzle3x3 - MG_initGame, mode = Tutorial, istutorial = True"));
    EXPECT_EQ(f.gc->tutorialText, "[333333]Tap the Numbers\nto solve the equations above!");
    EXPECT_EQ(f.game()->MG_numberOfQuestions, 1);
    ASSERT_EQ(f.board()->equations().size(), 2u);
    for (auto& row : f.board()->equations()) EXPECT_EQ(row.op, Op::Multiplication);
    // The two fixed rows are 4 x 6 = 24 and 3 x 5 = 15, each stored as operand, operand, result.
    EXPECT_EQ(TileNumbers(f), (std::vector<int32_t>{4, 6, 24, 3, 5, 15}));
    EXPECT_EQ(f.board()->equationSlots.size(), 6u);
    EXPECT_EQ(f.board()->operatorSprites.size(), 2u);

    ASSERT_TRUE(f.SolveByTaps());
    ASSERT_TRUE(f.Until([&] { return !f.results.empty(); }, 5));
    EXPECT_EQ(f.results, std::vector<ResultMode>{ResultMode::Tutorial});
    EXPECT_TRUE(MiniGames::IsTutorialComplete("puzzle3x3"));
    // Two rows: the undo check runs after completion and never shows the prompt.
    EXPECT_EQ(f.h.prefs().GetInt("QuorvelUndoHelperSeen", 0), 0);
}

TEST(Puzzle3x3Play, RowsCompleteOneByOneBeforeTheGridAndThenNothingAnswers) {
    BoardPlayFixture f(7);
    f.Start(MiniGameModes::Practice);
    ASSERT_TRUE(f.UntilBoardOpen());
    // Both events write to one list, so the check covers their order relative to each other: the
    // third row must be announced before the grid.
    std::vector<std::string> heard;
    f.board()->OnCompletedEquation.Add([&] { heard.push_back("equation"); });
    f.board()->OnCompletedGrid.Add([&](const std::vector<int32_t>& numbers) {
        std::string s = "grid";
        for (int32_t n : numbers) s += " " + std::to_string(n);
        heard.push_back(s);
    });
    const std::vector<int> order = f.SolvingOrder();
    ASSERT_TRUE(f.SolveByTaps());

    // Taps fill the row slots from first to last, so the numbers in solving order are also what
    // the grid event must report.
    std::string grid = "grid";
    for (int t : order) grid += " " + std::to_string(f.Tile(t)->Number());
    EXPECT_EQ(heard, (std::vector<std::string>{"equation", "equation", "equation", grid}));
    // The row that finishes the board still plays its own sound, hence three row sounds beside the
    // single chime.
    EXPECT_EQ(f.Played("beepHigh"), 3);
    EXPECT_EQ(f.Played("chime"), 1);

    // Completed: no row slot answers any more.
    const int moves = f.Played("clickSoft");
    for (auto& slot : f.board()->equationSlots) EXPECT_FALSE(slot->touchEnabled());
    // Slot 4 is the middle slot of the second row (3 x 1 + 1). The sound count is compared with
    // the one taken after solving, because moves made while solving also play it.
    f.Tap(&f.board()->equationSlots[4]->object());
    EXPECT_EQ(f.Played("clickSoft"), moves);

    ASSERT_TRUE(f.Until([&] { return !f.results.empty(); }, 5));
    EXPECT_EQ(f.game()->questionStatus().at(0), MiniGameController::QuestionStatus::correctAnswer);
    // The bounds leave room for the glides but not for a penalty: the 60 seconds added by a
    // time-out would break the upper one.
    EXPECT_GT(MiniGames::latestMsTakenForCurrentMG, 1500);
    EXPECT_LT(MiniGames::latestMsTakenForCurrentMG, 5000);
}

// A practice play on each of the five operators, solved by taps through the play screen.
TEST(Puzzle3x3Play, SeededPracticePlaysOfEveryOperatorAreSolvedByTaps) {
    std::set<Op> covered;
    // Tries seeds until all five operators have turned up. The limit of 200 ends the loop if one
    // never does, and the final count then fails.
    for (uint64_t seed = 1; seed <= 200 && covered.size() < 5; ++seed) {
        BoardPlayFixture f(seed);
        f.Start(MiniGameModes::Practice, MiniGameDifficulty::Medium);
        ASSERT_TRUE(f.UntilBoardOpen()) << "seed " << seed;
        const Op op = f.board()->equations()[0].op;
        // A repeated operator is skipped before solving, so no more than five boards are played to
        // the end.
        if (covered.count(op)) continue;
        covered.insert(op);
        for (auto& row : f.board()->equations()) EXPECT_EQ(row.op, op);
        // Subtraction and division rows are made from a sum or product and read backwards, so no
        // tile needs a negative number.
        for (int32_t n : TileNumbers(f)) EXPECT_GE(n, 0);
        ASSERT_TRUE(f.SolveByTaps()) << "seed " << seed;
        ASSERT_TRUE(f.Until([&] { return !f.results.empty(); }, 5)) << "seed " << seed << " op " << int(op);
        // A first time stores the best time without a record to beat.
        EXPECT_EQ(f.results[0], ResultMode::Practice);
        EXPECT_EQ(MiniGames::BestTimeFor("puzzle3x3", MiniGameDifficulty::Medium),
                  MiniGames::latestMsTakenForCurrentMG);
        EXPECT_EQ(f.Played("buzz"), 0) << "seed " << seed;
    }
    EXPECT_EQ(covered.size(), 5u);
}

// A practice run of a game never learnt: the tutorial board first, then a new board for the run.
TEST(Puzzle3x3Play, AFirstPracticeRunPlaysTheTutorialBoardFirst) {
    BoardPlayFixture f(13);
    // The last argument starts the game as not yet learnt, which puts the tutorial board in front
    // of the practice run.
    f.Start(MiniGameModes::Practice, MiniGameDifficulty::Hard, false);
    ASSERT_TRUE(f.UntilBoardOpen());
    EXPECT_TRUE(f.game()->MG_isTutorial());
    EXPECT_EQ(TileNumbers(f), (std::vector<int32_t>{4, 6, 24, 3, 5, 15}));
    ASSERT_TRUE(f.SolveByTaps());
    ASSERT_TRUE(f.Until([&] { return !f.queries.empty(); }, 5));
    EXPECT_EQ(f.queries[0], "Tutorial Completed");
    // The tutorial board has six tiles, so nine of them prove that the new board has been built.
    // It may not take taps yet, hence the second wait for it to open.
    ASSERT_TRUE(f.Until([&] { return !f.game()->MG_isTutorial() && f.board()->tiles.size() == 9; }, 5));
    ASSERT_TRUE(f.UntilBoardOpen());
    EXPECT_EQ(f.board()->equationSlots.size(), 9u);
    EXPECT_EQ(f.board()->operatorSprites.size(), 3u);
    EXPECT_EQ(f.game()->MG_difficulty, 3);
    EXPECT_EQ(f.game()->rangeOfNumbers, 20);
    ASSERT_TRUE(f.SolveByTaps());
    ASSERT_TRUE(f.Until([&] { return !f.results.empty(); }, 5));
    EXPECT_EQ(f.results, std::vector<ResultMode>{ResultMode::Practice});
    EXPECT_EQ(f.Played("buzz"), 0);
}

// The outcome is read from turns, which must hold exactly one positive value; a turn handed over
// twice would fail.
TEST(Puzzle3x3Play, AHotSeatTurnIsPlayedAndHandedToTheMatch) {
    BoardPlayFixture f(3);
    f.Start(MiniGameModes::Tavolin, MiniGameDifficulty::Hard);
    ASSERT_TRUE(f.UntilBoardOpen());
    EXPECT_TRUE(f.h.log().Contains("mode = Tavolin, istutorial = False"));
    ASSERT_TRUE(f.SolveByTaps());
    ASSERT_TRUE(f.Until([&] { return !f.turns.empty(); }, 5));
    EXPECT_EQ(f.turns.size(), 1u);
    EXPECT_GT(f.turns[0], 0);
}

// A null stored value leaves the preference unset, which tests the default; other values are
// converted to an integer and saved before the run starts.
struct VibrationCase {
    const char* stored;  // "EnableVibrations", or null for none
    int vibrations;
};

class WrongRow : public ::testing::TestWithParam<VibrationCase> {};

// Three taps inside one glide: every tile turns back and rests exactly on its own selection slot.
TEST_P(WrongRow, ReturnsItsTilesWithOneBuzz) {
    const VibrationCase c = GetParam();
    BoardPlayFixture f(11);
    if (c.stored) f.h.prefs().SetInt("EnableVibrations", std::stoi(c.stored));
    f.Start(MiniGameModes::Practice);
    ASSERT_TRUE(f.UntilBoardOpen());
    const Equation row = f.board()->equations()[0];
    // The first ordered triple of tiles that does not solve the first row.
    std::vector<int> wrong;
    // Each loop also stops once wrong is filled, so the first hit ends all three. On an addition
    // or multiplication board tiles 0, 1, 2 solve the row, so the search moves on to 0, 1, 3, and
    // passes that too if tile 3 carries the same number as tile 2.
    for (int a = 0; a < 9 && wrong.empty(); ++a)
        for (int b = 0; b < 9 && wrong.empty(); ++b)
            for (int d = 0; d < 9 && wrong.empty(); ++d)
                if (a != b && b != d && a != d &&
                    !row.isCorrect(f.Tile(a)->Number(), f.Tile(b)->Number(), f.Tile(d)->Number()))
                    wrong = {a, b, d};
    ASSERT_EQ(wrong.size(), 3u);
    // The home slots are noted before the taps, so the later comparison does not depend on what
    // the moves do to the tiles.
    std::vector<int> homes;
    for (int t : wrong) homes.push_back(f.Tile(t)->selectionSlotIndex);
    const int vibrationsBefore = f.h.vibration().count;

    for (int t : wrong) ASSERT_TRUE(f.TapTile(t));
    f.Seconds(1);
    for (size_t i = 0; i < wrong.size(); ++i) {
        NumberTile* tile = f.Tile(wrong[i]);
        EXPECT_FALSE(tile->isOnEquationSlot);
        EXPECT_EQ(tile->occupyingSlot(), f.board()->selectionSlots[homes[i]].get());
        EXPECT_TRUE(RestsOnItsSlot(tile)) << "tile " << wrong[i];
        EXPECT_TRUE(tile->occupyingSlot()->touchEnabled());
    }
    for (auto& slot : f.board()->equationSlots) EXPECT_FALSE(slot->Occupied());
    EXPECT_EQ(f.Played("buzz"), 1);
    // A wrong row plays the buzz and leaves the question open. The mistake sound belongs to a lost
    // question, as in the time-out test.
    EXPECT_EQ(f.Played("mistake"), 0);
    EXPECT_EQ(f.h.vibration().count - vibrationsBefore, c.vibrations);
    EXPECT_TRUE(f.game()->MG_waitForAnswer);
}

// An unset preference behaves like 1. The buzz sound is expected in all three cases, so the
// setting affects the vibration alone.
INSTANTIATE_TEST_SUITE_P(Puzzle3x3Play, WrongRow,
                         ::testing::Values(VibrationCase{nullptr, 1}, VibrationCase{"1", 1},
                                           VibrationCase{"0", 0}));

TEST(Puzzle3x3Play, AnUndoDuringTheGlideLeavesTheTileOnItsSelectionSlot) {
    BoardPlayFixture f(5);
    f.Start(MiniGameModes::Practice);
    ASSERT_TRUE(f.UntilBoardOpen());
    // The first tile in solving order goes to row slot 0, which is why that slot is tapped below
    // to undo the move.
    const int t = f.SolvingOrder()[0];
    const int home = f.Tile(t)->selectionSlotIndex;
    ASSERT_TRUE(f.TapTile(t));
    // The tile is still gliding in when its row slot is tapped.
    EXPECT_TRUE(f.Tile(t)->gliding());
    ASSERT_TRUE(f.Tap(&f.board()->equationSlots[0]->object()));
    f.Seconds(1);
    EXPECT_EQ(f.Tile(t)->occupyingSlot(), f.board()->selectionSlots[home].get());
    EXPECT_TRUE(RestsOnItsSlot(f.Tile(t)));
    // Placing the tile and taking it back play this sound once between them.
    EXPECT_EQ(f.Played("clickSoft"), 1);
    EXPECT_FALSE(f.board()->equationSlots[0]->touchEnabled());
    // The marker is back on the first row slot.
    EXPECT_TRUE(f.board()->equationSlots[0]->marker->activeSelf());
}

TEST(Puzzle3x3Play, ATimedOutBoardCostsAQuestionTimeAndTakesNoMoreTaps) {
    BoardPlayFixture f(9);
    f.Start(MiniGameModes::Practice);
    ASSERT_TRUE(f.UntilBoardOpen());
    // The wait of 61 seconds just outlasts the 60 seconds that the question stays open.
    ASSERT_TRUE(f.Until([&] { return !f.game()->MG_questionOpen(); }, 61));
    EXPECT_EQ(f.game()->questionStatus().at(0), MiniGameController::QuestionStatus::outOfTime);
    const int t = f.SolvingOrder()[0];
    NumberTile* tile = f.Tile(t);
    // TapTile returning true shows only that the tap was delivered; the checks after it show that
    // the board did not act on it.
    ASSERT_TRUE(f.TapTile(t));
    EXPECT_FALSE(tile->isOnEquationSlot);
    EXPECT_EQ(f.Played("clickSoft"), 0);
    ASSERT_TRUE(f.Until([&] { return !f.results.empty(); }, 5));
    EXPECT_EQ(f.game()->totalPenaltySeconds, 60);
    // 60 seconds of play plus the 60 second penalty give at least 120000 ms.
    EXPECT_GE(MiniGames::latestMsTakenForCurrentMG, 120000);
    EXPECT_EQ(f.Played("mistake"), 1);
}

// Pairs catalogue values with the question count and number range that the game should end up
// using. The size of logged is also the exact number of catalogue log lines expected, so an empty
// list demands silence.
struct CatalogueCase {
    std::vector<int> questions, z;
    int wantQuestions, wantRange;
    std::vector<std::string> logged;
};

class CatalogueRange : public ::testing::TestWithParam<CatalogueCase> {};

TEST_P(CatalogueRange, OddValuesAreBroughtIntoRangeWithALogLine) {
    const CatalogueCase c = GetParam();
    BoardPlayFixture f(21);
    MiniGame r = Puzzle3x3Record();
    r.questions = c.questions;
    r.z = c.z;
    f.SetRecord(r);
    f.Start(MiniGameModes::Practice);
    ASSERT_TRUE(f.UntilBoardOpen());
    EXPECT_EQ(f.game()->MG_numberOfQuestions, c.wantQuestions);
    EXPECT_EQ(f.game()->rangeOfNumbers, c.wantRange);
    EXPECT_EQ(f.h.log().Count("[VESK] Catalogue \"puzzle3x3\""), static_cast<int>(c.logged.size()));
    for (auto& line : c.logged) EXPECT_TRUE(f.h.log().Contains(line)) << line;
    const Op op = f.board()->equations()[0].op;
    const bool products = op == Op::Multiplication || op == Op::Division;
    for (int i = 0; i < 9; ++i) {
        const int32_t n = f.Tile(i)->Number();
        // Every third tile is a row's result, the largest number its operands can make. Operands
        // stay below the range: with range 10 they reach 9, so a sum reaches 18 and a product 81.
        // With range 46341 the largest product is 46340 x 46340 = 2147395600, which still fits in
        // 32 signed bits, while 46341 squared would not.
        const int32_t bound = i % 3 == 2
                                  ? (products ? (c.wantRange - 1) * (c.wantRange - 1) : 2 * (c.wantRange - 1))
                                  : c.wantRange - 1;
        EXPECT_LE(n, bound);
    }
    ASSERT_TRUE(f.SolveByTaps());
    ASSERT_TRUE(f.Until([&] { return !f.results.empty(); }, 5));
}

// The cases cover values kept as they are, a question count above its range together with a z
// below its range, and a z above its range.
INSTANTIATE_TEST_SUITE_P(
    Puzzle3x3Play, CatalogueRange,
    ::testing::Values(
        CatalogueCase{{1}, {10}, 1, 10, {}},
        CatalogueCase{
            {3}, {1}, 1, 3, {"questions 3 is out of range, using 1", "z 1 is out of range, using 3"}},
        CatalogueCase{{1}, {100000}, 1, 46341, {"z 100000 is out of range, using 46341"}}));

TEST(Puzzle3x3Play, AModeItDoesNotImplementStopsTheRun) {
    BoardPlayFixture f;
    f.Start(MiniGameModes::SagaLevels);
    // No board opens in this mode, so the test lets time pass instead of waiting for one.
    f.Seconds(5);
    EXPECT_TRUE(f.h.log().Contains("Quorvel does not implement mode: SagaLevels"));
    EXPECT_FALSE(f.game()->playRunning());
    EXPECT_FALSE(f.board()->model().built());
    EXPECT_TRUE(f.results.empty());
}

TEST(Puzzle3x3Play, TheIdlePointerBlinksEveryTenSecondsUntilATileIsPlaced) {
    BoardPlayFixture f;
    f.Start(MiniGameModes::Tutorial);
    ASSERT_TRUE(f.UntilBoardOpen());
    ui::Widget* pointer = f.board()->HintAttentionPointer.get();
    ASSERT_NE(pointer, nullptr);
    // The resting alpha is read before the first blink and serves as the reference for every
    // dimming check.
    const float rest = pointer->alpha();
    auto shown = [&] { return pointer->object().activeInHierarchy(); };
    // Shown means on screen: the hand is hidden between blinks.
    auto dims = [&](double from, double to) {
        bool dimmed = false;
        f.Seconds(from);
        for (double t = from; t < to; t += 1.0 / 64) {
            dimmed = dimmed || (shown() && pointer->alpha() < rest - 0.01f);
            f.Step(1);
        }
        return dimmed;
    };
    auto hiddenThroughout = [&](double seconds) {
        bool hidden = true;
        for (double t = 0; t < seconds; t += 1.0 / 64) {
            hidden = hidden && !shown();
            f.Step(1);
        }
        return hidden;
    };
    // The calls add up: 9.9 s hidden, then a watch from 10.1 s to 13.1 s, which outlasts the first
    // blink. Another 6.5 s leads to 19.6 s, and the next watch runs from 19.8 s to 22.8 s, so the
    // tap lands while the second blink is still running.
    EXPECT_TRUE(hiddenThroughout(9.9));
    EXPECT_TRUE(dims(0.2, 3.2));  // blinks for 3 s from 10 s on
    EXPECT_FLOAT_EQ(pointer->alpha(), rest);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(hiddenThroughout(6.5));
    EXPECT_TRUE(dims(0.2, 3.2));  // and again at 20 s
    ASSERT_TRUE(f.TapTile(0));
    // The blink under way ends; none comes after it.
    EXPECT_FALSE(dims(0.5, 25));
    EXPECT_FALSE(shown());
}

TEST(Puzzle3x3Play, TheHintButtonHasAFaceBesideTheTiles) {
    BoardPlayFixture f;
    f.Start(MiniGameModes::Practice);
    ASSERT_TRUE(f.UntilBoardOpen());
    eng::Object* button = f.board()->object().Find("HintButton");
    ASSERT_NE(button, nullptr);
    auto* disc = button->GetComponent<ui::Sprite>();
    ASSERT_NE(disc, nullptr);
    // A touch area alone would take taps without being seen, so the size and opacity of the disc
    // are checked as well.
    EXPECT_GT(disc->size().x, 40);
    EXPECT_GT(disc->color().a, 0.9f);
    ASSERT_NE(button->Find("bulb"), nullptr);
    EXPECT_NE(button->GetComponent<ui::TouchArea>(), nullptr);
}

TEST(Puzzle3x3Play, ClearEmptiesTheBoardAndStopsTheStopwatch) {
    BoardPlayFixture f;
    f.Start(MiniGameModes::Practice);
    ASSERT_TRUE(f.UntilBoardOpen());
    // Gives the stopwatch time to count, so that the zero after Clear shows a reset and not a
    // timer that never moved.
    f.Seconds(0.5);
    ASSERT_TRUE(f.gc->gridTimer->running);
    f.game()->Clear();
    EXPECT_FALSE(f.gc->gridTimer->running);
    EXPECT_EQ(f.gc->gridTimer->timer, 0);
    EXPECT_TRUE(f.board()->tiles.empty());
    EXPECT_FALSE(f.board()->model().built());
}

}  // namespace
