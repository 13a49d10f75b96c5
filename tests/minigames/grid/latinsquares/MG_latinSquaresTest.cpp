/*
 * Plays the Latin squares game through real touches and checks the model and the screen side by
 * side. LatinPlay wraps the fixture with a fixed seed and helpers that find tray numbers and
 * cells, drag between them and snapshot both sides. A test starts a run, calls Open so that the
 * grid is at rest, and reads the blanks before placing anything, because a filled cell no longer
 * counts as blank. The cases cover solving, clashes, replacing numbers, input after the answer has
 * closed, and unusual sizes.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/widgets/ScreenKit.h"
#include "foundation/QuorvelPrefs.h"
#include "minigames/grid/latinsquares/MG_latinSquares.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/minigames/grid/latinsquares/LatinSquaresSolver.h"
#include "tests/minigames/support/PlayFixture.h"

using Mindolo::MiniGamesCollection::LatinSquares::BuildLatinSquaresTemplate;
using Mindolo::MiniGamesCollection::LatinSquares::LatinNumber;
using Mindolo::MiniGamesCollection::LatinSquares::MG_latinSquares;
using Status = MiniGameController::QuestionStatus;

namespace {

// Keeps the game's own basic config and swaps just x and y. x picks the grid size and y influences
// how many numbers are hidden; one-element lists pin a test to one setting.
MiniGame Record(std::vector<int> x = {3, 3, 4, 4}, std::vector<int> y = {3, 3, 5, 6}) {
    MiniGame r = MG_latinSquares{}.MG_basicConfig();
    r.x = std::move(x);
    r.y = std::move(y);
    return r;
}

struct LatinPlay : minigame_test::PlayFixture {
    explicit LatinPlay(MiniGame record = Record(), uint64_t seed = 9)
        : PlayFixture("latinsquares", &BuildLatinSquaresTemplate, record,
                      testing_support::HeadlessOptions{seed}) {}

    MG_latinSquares* g() { return game<MG_latinSquares>(); }
    // Numbers count from 1 and the array from 0. The "number" child is what gets dragged or
    // tapped, not the slot around it.
    eng::Object* Tray(int value) { return g()->userNumberObjects[value - 1]->FindChild("number"); }
    eng::Object* Cell(int i) { return g()->cellObjects[i].get(); }
    int Value(int i) { return g()->grid->cellList()[i].value; }

    // The question can be uncovered while the grid is still sliding, and a cell's window position
    // is only useful once it rests. A failed ASSERT returns from this helper, not from the test
    // that called it.
    void Open(MiniGameDifficulty d = MiniGameDifficulty::Easy, int question = 0) {
        ASSERT_TRUE(UntilQuestionUncovered(question, 40));
        ASSERT_TRUE(Until([&] { return g()->gridContainer->localPosition() == g()->gridPosition; }, 2));
        (void)d;
    }
    std::vector<int> Blanks() {
        std::vector<int> out;
        for (const auto& c : g()->grid->cellList())
            if (c.value == -1) out.push_back(c.i);
        return out;
    }
    // A drag from the object to a window point in eight steps.
    void DragToPoint(eng::Object* from, eng::Vec2 to) {
        // The start is read once, before anything moves. The last step has the factor 8/8, so the
        // path ends exactly on the target.
        const eng::Vec2 a = WindowOf(*from);
        std::vector<eng::Vec2> path;
        for (int k = 1; k <= 8; ++k) path.push_back(a + (to - a) * (static_cast<float>(k) / 8));
        Drag(a, path);
    }
    void DragTo(eng::Object* from, eng::Object* to) { DragToPoint(from, WindowOf(*to)); }
    // Placed numbers in the cell (children after its label).
    int Placed(int i) { return Cell(i)->childCount() - 1; }
    // What the screen shows in every cell, to compare before and after dropped input.
    std::vector<int> Screen() {
        // Two entries per cell, the shown value and the count of placed numbers, so a second
        // number object left in a cell is noticed even when the visible value is unchanged.
        std::vector<int> out;
        for (size_t k = 0; k < g()->cellObjects.size(); ++k) {
            out.push_back(g()->ShownValue(static_cast<int>(k)));
            out.push_back(Placed(static_cast<int>(k)));
        }
        return out;
    }
    std::vector<int> Model() {
        std::vector<int> out;
        for (const auto& c : g()->grid->cellList()) out.push_back(c.value);
        return out;
    }
    // The number a blank can take without solving the grid.
    int Wrong(int i) { return g()->grid->cellList()[i].number % g()->gridSize + 1; }
};

TEST(LatinSquaresPlay, DraggedNumbersSolveTheGridAndTheNextGridComesToRest) {
    LatinPlay play;
    play.RunPractice(MiniGameDifficulty::Easy);
    play.Open();
    const auto blanks = play.Blanks();
    ASSERT_FALSE(blanks.empty());
    for (int i : blanks) {
        // Checked before each drop, the last included: the answer has to stay open until the final
        // blank is filled.
        EXPECT_TRUE(play.g()->MG_answerOpen());
        play.DragTo(play.Tray(play.g()->grid->cellList()[i].number), play.Cell(i));
        EXPECT_EQ(play.Placed(i), 1);
        EXPECT_EQ(play.g()->ShownValue(i), play.g()->grid->cellList()[i].number);
    }
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(play.g()->questionStatus()[0], Status::correctAnswer);
    EXPECT_FLOAT_EQ(play.g()->MG_correctAnswerDelay, 2);
    // The old grid's slide-out would come 2.5 s after the answer, after the new grid slid in.
    ASSERT_TRUE(play.UntilQuestion(1));
    // With the 2 s delay before it, another 1.5 s passes the 2.5 s mark, so a slide-out left over
    // from the old grid would show up as a moved or hidden container.
    play.Seconds(1.5);
    EXPECT_EQ(play.g()->gridContainer->localPosition(), play.g()->gridPosition);
    EXPECT_TRUE(play.g()->gridContainer->activeInHierarchy());
}

TEST(LatinSquaresPlay, ARepeatBobsItsWholeClashAndTakingItAwayStopsEveryBob) {
    LatinPlay play(Record({4}, {6}), 21);
    play.RunPractice(MiniGameDifficulty::Easy);
    play.Open();
    const auto blanks = play.Blanks();
    // Two blanks mean that one is still empty after a single drop, so the grid cannot be complete.
    ASSERT_GE(blanks.size(), 2u);
    const int i = blanks[0];
    // The wrong number is the solution of some other cell in the same row, column and region, so
    // it clashes unless those cells are blank too. The fixed seed keeps the layout the same from
    // run to run.
    play.DragTo(play.Tray(play.Wrong(i)), play.Cell(i));
    play.Step(3);
    int bobbing = 0;
    for (const auto& c : play.g()->grid->cellList()) {
        if (c.value == -1) continue;
        eng::Object* w = play.Cell(c.i);
        // A given number is drawn by the cell's own "Label"; a placed one is a separate object,
        // child 1, shown while the label is inactive.
        const eng::Object* shown = w->FindChild("Label")->activeSelf() ? w->FindChild("Label") : w->child(1);
        if (c.conflict) {
            ++bobbing;
            EXPECT_GT(shown->localPosition().y, 0) << "cell " << c.i;
        } else {
            EXPECT_EQ(shown->localPosition().y, 0) << "cell " << c.i;
        }
    }
    // A clash has at least two members, so the given number that is repeated must bob along with
    // the placed one.
    EXPECT_GE(bobbing, 2);
    EXPECT_TRUE(play.g()->grid->cellList()[i].conflict);

    // Dragged off the grid: the number goes, the cell is blank and everything rests.
    play.DragToPoint(play.Cell(i)->child(1), play.WindowOf(*play.Tray(1)) + eng::Vec2{0, 250});
    play.Step(3);
    EXPECT_EQ(play.Value(i), -1);
    EXPECT_EQ(play.Placed(i), 0);
    // Looks at the given numbers as well: those that bobbed must return to zero rather than stop
    // halfway.
    for (auto& w : play.g()->cellObjects)
        EXPECT_EQ(w->FindChild("Label")->localPosition(), (eng::Vec3{0, 0, 0}));
    for (const auto& c : play.g()->grid->cellList()) EXPECT_FALSE(c.conflict);
}

TEST(LatinSquaresPlay, DropsAndTapsPlaceOneNumberPerCell) {
    LatinPlay play(Record({3}, {8}), 5);
    play.RunPractice(MiniGameDifficulty::Easy);
    play.Open();
    const auto blanks = play.Blanks();
    // Three blanks get filled below; the fourth keeps the grid unfinished, so the answer stays
    // open for the whole test.
    ASSERT_GE(blanks.size(), 4u);
    const int a = blanks[0], b = blanks[1], c = blanks[2];

    // A tray number dropped on a blank cell.
    play.DragTo(play.Tray(1), play.Cell(a));
    EXPECT_EQ(play.Value(a), 1);
    EXPECT_EQ(play.Placed(a), 1);
    // Another dropped on that number replaces it.
    play.DragTo(play.Tray(2), play.Cell(a)->child(1));
    // The drop landed on the placed number, not on the cell, and must still reach the cell
    // underneath.
    EXPECT_EQ(play.Value(a), 2);
    EXPECT_EQ(play.Placed(a), 1);
    EXPECT_EQ(play.g()->ShownValue(a), 2);
    // Dropped on the cell's edge, beside its number: still one number, the new one.
    const eng::Vec2 edge = play.WindowOf(*play.Cell(a)) + play.WindowDelta({80, 80});
    play.DragToPoint(play.Tray(3), edge);
    EXPECT_EQ(play.Value(a), 3);
    EXPECT_EQ(play.Placed(a), 1);
    EXPECT_EQ(play.g()->ShownValue(a), 3);
    // Dropped on a given number: gone, nothing changes.
    const auto before = play.Screen();
    // Looks for a number that came with the puzzle. Cell a is skipped by name, since it now has a
    // value but was filled by the player.
    int given = 0;
    while (play.Value(given) == -1 || given == a) ++given;
    play.DragTo(play.Tray(1), play.Cell(given));
    EXPECT_EQ(play.Screen(), before);

    // Tap a tray number, then a blank cell; a second cell needs a new tray tap.
    play.Tap(play.Tray(2));
    play.Tap(play.Cell(b));
    EXPECT_EQ(play.Value(b), 2);
    EXPECT_EQ(play.Placed(b), 1);
    // The tray selection was used up by the tap on b, so this tap places nothing.
    play.Tap(play.Cell(c));
    EXPECT_EQ(play.Value(c), -1);
    EXPECT_EQ(play.Placed(c), 0);
    // A tap on a placed number with a tray number selected replaces it.
    play.Tap(play.Tray(3));
    play.Tap(play.Cell(b)->child(1));
    EXPECT_EQ(play.Value(b), 3);
    EXPECT_EQ(play.Placed(b), 1);
    EXPECT_EQ(play.g()->ShownValue(b), 3);

    // While dragged over a blank cell, that cell is tinted the hover yellow.
    const eng::Vec2 from = play.WindowOf(*play.Tray(1)), to = play.WindowOf(*play.Cell(c));
    // Sent as separate touch events instead of DragTo, because the tint has to be read while the
    // finger is still down.
    play.ui().TouchDown(from);
    play.Step(1);
    for (int k = 1; k <= 6; ++k) {
        play.ui().TouchMove(from + (to - from) * (static_cast<float>(k) / 6));
        play.Step(1);
    }
    const auto* tint = play.Cell(c)->GetComponent<ui::Sprite>();
    EXPECT_EQ(tint->color(), kit::Hex(QuorvelPrefs::hexYellow));
    play.ui().TouchUp(to);
    play.Step(1);
    EXPECT_NE(tint->color(), kit::Hex(QuorvelPrefs::hexYellow));
    EXPECT_EQ(play.Value(c), 1);
}

TEST(LatinSquaresPlay, AfterTheSolvingDropAndAfterATimeOutInputChangesNothing) {
    LatinPlay play;
    play.RunPractice(MiniGameDifficulty::Easy);
    play.Open();
    ASSERT_TRUE(AnswerLatinSquares(play, true));
    EXPECT_FALSE(play.g()->MG_answerOpen());
    // Tries each kind of input: dragging a cell's label, dragging a placed number off the grid,
    // tapping a tray number and then the cells, and dropping from the tray. Model and screen are
    // compared with snapshots taken at the start, so it can run after a solve and after a time-out
    // alike.
    auto poke = [&] {
        const auto model = play.Model();
        const auto screen = play.Screen();
        int given = 0;
        play.DragToPoint(play.Cell(given)->child(0), play.WindowOf(*play.Tray(1)) + eng::Vec2{0, 250});
        for (size_t k = 0; k < play.g()->cellObjects.size(); ++k)
            if (play.Placed(static_cast<int>(k)) > 0) {
                play.DragToPoint(play.Cell(static_cast<int>(k))->child(1),
                                 play.WindowOf(*play.Tray(1)) + eng::Vec2{0, 250});
                break;
            }
        play.Tap(play.Tray(1));
        for (size_t k = 0; k < play.g()->cellObjects.size(); ++k) play.Tap(play.Cell(static_cast<int>(k)));
        play.DragTo(play.Tray(2), play.Cell(0));
        EXPECT_EQ(play.Model(), model);
        EXPECT_EQ(play.Screen(), screen);
    };
    poke();
    ASSERT_TRUE(play.UntilQuestion(1));
    // Question 1 gets no answer, so it closes by running out of time.
    ASSERT_TRUE(play.UntilAnswersStop(40));
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(play.g()->questionStatus()[1], Status::outOfTime);
    poke();
    // Asked again after the poke: late input must not change the verdict either.
    EXPECT_EQ(play.g()->questionStatus()[1], Status::outOfTime);
}

TEST(LatinSquaresPlay, CatalogueSizesPlayAsThreeOrFour) {
    struct Case {
        int x, y, size, blanksAtLeast;
    };
    // x = 2 gives 3 x 3 and x = 7 gives 4 x 4. A y of 0 or -5 still leaves something to fill in,
    // and the largest int has to end in a playable grid with at least 10 blanks.
    for (const Case c : {Case{2, 3, 3, 1}, Case{3, 0, 3, 1}, Case{7, -5, 4, 1}, Case{4, 2147483647, 4, 10}}) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " y " << c.y);
        LatinPlay play(Record({c.x}, {c.y}));
        play.RunTutorial();
        play.Open();
        EXPECT_EQ(play.g()->gridSize, c.size);
        EXPECT_EQ(play.g()->cellObjects.size(), static_cast<size_t>(c.size * c.size));
        // The tray keeps four numbers at both sizes; on a 3 x 3 grid the 4 is inactive.
        for (int v = 1; v <= 4; ++v) EXPECT_EQ(play.Tray(v)->activeInHierarchy(), v <= c.size) << v;
        EXPECT_GE(play.Blanks().size(), static_cast<size_t>(c.blanksAtLeast));
        ASSERT_TRUE(AnswerLatinSquares(play, true));
        ASSERT_TRUE(play.UntilJudged());
        EXPECT_EQ(play.g()->questionStatus()[0], Status::correctAnswer);
    }
}

}  // namespace

namespace {

// Run by hand (--gtest_also_run_disabled_tests) to look at the screens; files go to /tmp.
TEST(LatinSquaresPlay, DISABLED_Screenshots) {
    std::string error;
    LatinPlay tutorial;
    tutorial.RunTutorial();
    tutorial.Open();
    tutorial.Seconds(1.5);
    EXPECT_TRUE(
        render::SaveScreenshot(tutorial.h.engine(), 750, 1334, "/tmp/latinsquares_tutorial.png", error))
        << error;
    LatinPlay hard(Record(), 4);
    hard.RunPractice(MiniGameDifficulty::Hard);
    hard.Open();
    const auto blanks = hard.Blanks();
    // A wrong number is placed on purpose, so that the picture can show a clash; the few steps
    // after it let the bob begin.
    hard.DragTo(hard.Tray(hard.Wrong(blanks[0])), hard.Cell(blanks[0]));
    hard.Step(4);
    EXPECT_TRUE(render::SaveScreenshot(hard.h.engine(), 750, 1334, "/tmp/latinsquares_hard.png", error))
        << error;
}

}  // namespace
