/*
 * Plays the light beam game through taps and drags on a headless engine and compares the grid's
 * cell types with the objects on screen. BeamPlay starts a round, waits in Open until board and
 * tray are ready, and can swap in a known board with Fixture. Most timing checks count frames at
 * 64 to the second. Screenshots are taken just when a directory is set in the environment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "minigames/grid/lightbeams/MG_lightBeams.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Sprite.h"
#include "tests/minigames/grid/lightbeams/LightBeamsSolver.h"

using namespace Mindolo::MiniGamesCollection::LightBeams;
using Status = MiniGameController::QuestionStatus;

namespace {

// x sets how many mirrors the player gets and z the bends of the path; the rest comes from the
// game's basic configuration.
MiniGame Record(std::vector<int> x = {1, 1, 3, 4}, std::vector<int> z = {0, 0, 2, 3}) {
    MiniGame r = MG_lightBeams{}.MG_basicConfig();
    r.x = std::move(x);
    r.z = std::move(z);
    return r;
}

struct BeamPlay : minigame_test::PlayFixture {
    explicit BeamPlay(MiniGame record = Record(), uint64_t seed = 9)
        : PlayFixture("lightbeams", &BuildLightBeamsTemplate, record,
                      testing_support::HeadlessOptions{seed}) {}

    MG_lightBeams* g() { return game<MG_lightBeams>(); }
    // Cell objects are stored row by row, as in the grid: (3, 5) is index 38.
    eng::Object* Cell(int x, int y) { return g()->cellObjects[y * 7 + x].get(); }
    eng::Object* Tray(int k) { return g()->userMirrors[k].get(); }
    CellType Type(int x, int y) { return g()->grid->getCell(x, y).type; }

    void Open(int question = 0) {
        // A failed ASSERT leaves this helper but not the test that called it, which is why some
        // tests check MG_answerOpen afterwards. The tray needs its own wait, as it appears after
        // the board.
        ASSERT_TRUE(UntilQuestionUncovered(question, 40));
        ASSERT_TRUE(Until([&] { return g()->userMirrorGrid->activeInHierarchy(); }, 2));
    }
    void DragToPoint(eng::Object* from, eng::Vec2 to, int steps = 8) {
        const eng::Vec2 a = WindowOf(*from);
        std::vector<eng::Vec2> path;
        // The last point is exactly the target. Fewer steps make a faster drag, which the test of
        // quick moves depends on.
        for (int k = 1; k <= steps; ++k) path.push_back(a + (to - a) * (static_cast<float>(k) / steps));
        Drag(a, path);
    }
    void DragTo(eng::Object* from, eng::Object* to, int steps = 8) {
        DragToPoint(from, WindowOf(*to), steps);
    }
    // Replaces the open question's board by a fixture and draws it.
    void Fixture(const Grid::Map& map) {
        g()->grid->createGridFromMap(map);
        // The indices belong to the board just replaced. The trace must then run before the
        // sprites are drawn, as they show its result.
        g()->grid->removedMirrors.clear();
        g()->grid->shineLight();
        g()->populateSprites();
    }
    // A snapshot of the whole board, so that a test also notices changes in cells it did not aim
    // at.
    std::vector<CellType> Types() {
        std::vector<CellType> out;
        for (const auto& c : g()->grid->cellList()) out.push_back(c.type);
        return out;
    }
};

std::string ShotDir() {
    // getenv gives null when the variable is unset, and a string cannot be built from null; empty
    // means no screenshots.
    const char* d = std::getenv("QUORVEL_SHOTS");
    return d ? d : "";
}

// Sun (0, 3) into a fixed \ at (3, 3), which sends the beam down into the bottom wall; a stone at
// (2, 2); the Eye at (6, 5), reached when a \ lies at (3, 5).
const Grid::Map kBoard = {"XXXXXXX", "X00000X", "X0x000X", "S00L00X", "X00000X", "X00000E", "XXXXXXX"};

TEST(LightBeamsPlay, OnlyEmptyFloorTakesAMirrorAndTapsTurnMirrors) {
    BeamPlay play;
    play.RunPractice(MiniGameDifficulty::Medium);
    play.Open();
    ASSERT_TRUE(play.g()->MG_answerOpen());
    play.Fixture(kBoard);
    ASSERT_FALSE(play.g()->grid->complete);
    MG_lightBeams& game = *play.g();
    // Taken while the mirror rests in its slot, to compare with its parent after each failed drop.
    eng::Object* slot0 = play.Tray(0)->parent();

    struct Miss {
        const char* what;
        int x, y;
    };
    const std::vector<CellType> before = play.Types();
    for (const Miss m : {Miss{"wall", 0, 0}, Miss{"stone", 2, 2}, Miss{"sun", 0, 3}, Miss{"eye", 6, 5},
                         Miss{"fixed mirror", 3, 3}, Miss{"off the board", -1, -1}}) {
        SCOPED_TRACE(m.what);
        // Negative coordinates have no cell object, so this case drops the mirror at an offset
        // from its own slot instead.
        if (m.x < 0) {
            play.DragToPoint(play.Tray(0), play.WindowOf(*slot0) + play.WindowDelta({0, 100}));
        } else {
            play.DragTo(play.Tray(0), play.Cell(m.x, m.y));
        }
        // Leaves time for the mirror to travel back before its parent and position are checked.
        play.Seconds(0.3);
        EXPECT_EQ(play.Types(), before);
        EXPECT_EQ(play.Tray(0)->parent(), slot0);
        EXPECT_EQ(play.Tray(0)->localPosition(), (eng::Vec3{0, 0, 0}));
    }

    // A tap turns a fixed mirror and the beam with it at once.
    eng::Object* fixed = play.Cell(3, 3)->FindChild("mirror");
    ASSERT_TRUE(play.Tap(fixed));
    // The beam comes from the left, so a / sends it up through (3, 2) and the second tap sends it
    // down through (3, 4) again. The sprite's angle is 0 for / and 90 for \.
    EXPECT_EQ(play.Type(3, 3), CellType::MirrorForward);
    EXPECT_EQ(game.grid->getCell(3, 2).direction, Direction::Up);
    EXPECT_EQ(fixed->localEuler().z, 0);
    ASSERT_TRUE(play.Tap(fixed));
    EXPECT_EQ(play.Type(3, 3), CellType::MirrorBackward);
    EXPECT_EQ(game.grid->getCell(3, 4).direction, Direction::Down);
    EXPECT_EQ(fixed->localEuler().z, 90);

    // Empty floor takes the mirror as a /, and the cell shows that one mirror only.
    play.DragTo(play.Tray(0), play.Cell(1, 1));
    EXPECT_EQ(play.Type(1, 1), CellType::MirrorForwardUser);
    // The cell's own mirror object stays hidden, or two mirrors would show in one cell.
    EXPECT_EQ(game.UserMirrorIn(*play.Cell(1, 1)), play.Tray(0));
    EXPECT_FALSE(play.Cell(1, 1)->FindChild("mirror")->activeSelf());

    // A tray mirror tapped first lands as a \; here it completes the beam.
    const int colour = game.lightBeamColorIndex;
    ASSERT_TRUE(play.Tap(play.Tray(1)));
    // Tapping in the tray must leave the board alone: the one difference from the start is the /
    // at (1, 1), index 8.
    EXPECT_EQ(play.Types(), [&] {
        auto t = before;
        t[1 * 7 + 1] = CellType::MirrorForwardUser;
        return t;
    }());
    play.DragTo(play.Tray(1), play.Cell(3, 5));
    EXPECT_EQ(play.Type(3, 5), CellType::MirrorBackwardUser);
    EXPECT_TRUE(game.grid->complete);
    EXPECT_TRUE(game.InputBlocked());
    int frames = 0;
    // About 13 frames make the expected 0.2 s. The limit of 64 ends the loop after a second if the
    // answer is not given.
    while (game.MG_waitForAnswer && frames < 64) {
        play.Step(1);
        ++frames;
    }
    EXPECT_NEAR(frames / 64.0, 0.2, 0.05);
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(game.questionStatus()[0], Status::correctAnswer);
    // Shut until the next board: 0.1 s, then the 1.2 s of the right answer.
    frames = 0;
    // About 83 frames are expected; input must stay refused in every one of them.
    while (!play.TakesAnswers() && frames < 200) {
        EXPECT_FALSE(game.TakesInput());
        play.Step(1);
        ++frames;
    }
    EXPECT_NEAR(frames / 64.0, 1.3, 0.1);
    EXPECT_NE(game.lightBeamColorIndex, colour);
    EXPECT_FALSE(game.InputBlocked());
    // Every mirror is back in its slot for the new board.
    for (auto& m : game.userMirrors) {
        // home is the slot a mirror returns to. The turn must be undone too, or a mirror tapped on
        // the last board would start this one as a \.
        auto* item = m->GetComponent<DragItem>();
        EXPECT_EQ(m->parent(), item->home.get());
        EXPECT_FALSE(m->GetComponent<clickRotate>()->rotated);
    }
}

TEST(LightBeamsPlay, AMirrorMovedFasterThanItsCellIsFreedDoesNotWinTheBoard) {
    // Sun (0, 3); the Eye (6, 5) needs a \ at (3, 3) and another at (3, 5).
    BeamPlay play;
    play.RunPractice(MiniGameDifficulty::Easy);
    play.Open();
    ASSERT_TRUE(play.g()->MG_answerOpen());
    play.Fixture({"XXXXXXX", "X00000X", "X00000X", "S00000X", "X00000X", "X00000E", "XXXXXXX"});
    MG_lightBeams& game = *play.g();
    ASSERT_TRUE(play.Tap(play.Tray(0)));
    play.DragTo(play.Tray(0), play.Cell(3, 3));
    ASSERT_EQ(play.Type(3, 3), CellType::MirrorBackwardUser);
    ASSERT_FALSE(game.grid->complete);

    // Lifted and dropped within 0.1 s: the old cell still turns the beam when the drop is traced.
    play.DragTo(play.Tray(0), play.Cell(3, 5), 2);
    // For a moment both (3, 3) and (3, 5) hold a \, so a single mirror does the work of two and
    // the trace reaches the Eye.
    EXPECT_EQ(play.Type(3, 5), CellType::MirrorBackwardUser);
    EXPECT_TRUE(game.grid->complete);
    // Longer than the 0.1 s until the old cell is freed and the 0.2 s until an answer is given, so
    // a false win would have shown by now.
    play.Seconds(0.5);
    EXPECT_EQ(play.Type(3, 3), CellType::Dirt);
    EXPECT_FALSE(game.grid->complete);
    EXPECT_EQ(game.questionStatus()[0], Status::current);
    EXPECT_TRUE(game.MG_waitForAnswer);
    EXPECT_TRUE(game.TakesInput());
    // The freed cell draws the beam straight across it again.
    eng::Object* light = play.Cell(3, 3)->FindChild("light");
    EXPECT_EQ(light->GetComponent<ui::Sprite>()->spriteName(), "lightbeam");
    EXPECT_EQ(light->localEuler().z, 90);
}

TEST(LightBeamsPlay, EveryCellShowsOneMirrorTurnedAsItsTypeAfterAnyScript) {
    for (uint64_t seed : {3u, 8u, 21u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        BeamPlay play(Record(), seed);
        play.RunPractice(MiniGameDifficulty::Hard);
        play.Open();
        MG_lightBeams& game = *play.g();
        // A generator apart from the game's, so the choice of moves depends on the seed alone.
        eng::Random pick(seed);
        for (int step = 0; step < 40 && game.MG_answerOpen(); ++step) {
            std::vector<eng::Object*> mirrors;
            for (auto& m : game.userMirrors)
                if (m->activeInHierarchy()) mirrors.push_back(m.get());
            // Adds the cells' own mirrors that are shown, so the script also turns fixed ones.
            for (auto& w : game.cellObjects)
                if (eng::Object* m = w->FindChild("mirror"); m->activeSelf()) mirrors.push_back(m);
            if (mirrors.empty()) break;
            eng::Object* m = mirrors[pick.Range(0, static_cast<int>(mirrors.size()))];
            // Mirrors without a DragItem cannot be moved and are tapped; of the others about one
            // in three is tapped and the rest are dragged, half of them quickly.
            if (pick.Range(0, 3) == 0 || !m->GetComponent<DragItem>()) {
                play.Tap(m);
            } else {
                play.DragTo(m, game.cellObjects[pick.Range(0, 49)].get(), pick.Range(0, 2) ? 2 : 8);
            }
            play.Step(pick.Range(0, 8));
            if (!game.MG_answerOpen()) break;
            // A moved mirror's old cell is freed after 0.1 s, and until then cells and mirrors may
            // disagree.
            play.Seconds(0.15);
            for (const auto& c : game.grid->cellList()) {
                eng::Object* w = game.cellObjects[c.i].get();
                eng::Object* own = w->FindChild("mirror");
                eng::Object* user = game.UserMirrorIn(*w);
                // Adds the cell's own mirror and the player's, so showing both gives 2 and fails
                // just as showing none would.
                const int shown = own->activeSelf() + (user && user->activeSelf());
                EXPECT_EQ(shown, IsMirror(c.type) ? 1 : 0) << c.print();
                EXPECT_EQ(user != nullptr, IsUserMirror(c.type)) << c.print();
                eng::Object* visible = user ? user : own;
                if (!IsMirror(c.type)) continue;
                EXPECT_EQ(visible->localEuler().z, IsBackward(c.type) ? 90 : 0) << c.print();
                EXPECT_EQ(visible->GetComponent<clickRotate>()->rotated, IsBackward(c.type)) << c.print();
            }
        }
    }
}

TEST(LightBeamsPlay, TheTrayShowsTheCatalogueMirrorsUpToFour) {
    for (int x : {0, 1, 4, 6}) {
        SCOPED_TRACE(x);
        eng::LogCapture log;
        BeamPlay play(Record({x}, {2}));
        play.RunPractice(MiniGameDifficulty::Easy);
        play.Open();
        int shown = 0;
        for (auto& m : play.g()->userMirrors) shown += m->activeInHierarchy();
        EXPECT_EQ(shown, std::min(x, 4));
        EXPECT_EQ(play.g()->numUserMirrors, std::min(x, 4));
        // The warning must come once for 6 and not at all for the values in range.
        EXPECT_EQ(log.Count("lightbeams: catalogue x 6 is out of range; 4 is used"), x == 6 ? 1 : 0);
    }
}

TEST(LightBeamsPlay, Screenshots) {
    if (ShotDir().empty()) GTEST_SKIP() << "set QUORVEL_SHOTS=<dir> to save screenshots";
    std::string error;
    BeamPlay tutorial;
    tutorial.RunTutorial();
    tutorial.Open();
    tutorial.Seconds(0.5);
    EXPECT_TRUE(
        render::SaveScreenshot(tutorial.h.engine(), 750, 1334, ShotDir() + "/lightbeams_tutorial.png", error))
        << error;
    BeamPlay hard(Record(), 4);
    hard.RunPractice(MiniGameDifficulty::Hard);
    hard.Open();
    EXPECT_TRUE(render::SaveScreenshot(hard.h.engine(), 750, 1334, ShotDir() + "/lightbeams_hard.png", error))
        << error;
    // A mirror on its way to the board.
    const eng::Vec2 from = hard.WindowOf(*hard.Tray(0)), to = hard.WindowOf(*hard.Cell(3, 3));
    hard.ui().TouchDown(from);
    hard.Step(1);
    // Stops at six eighths of the way with the finger still down, so the picture shows the mirror
    // in mid-drag.
    for (int k = 1; k <= 6; ++k) {
        hard.ui().TouchMove(from + (to - from) * (static_cast<float>(k) / 8));
        hard.Step(1);
    }
    EXPECT_TRUE(render::SaveScreenshot(hard.h.engine(), 750, 1334, ShotDir() + "/lightbeams_drag.png", error))
        << error;
    // Lifted at the starting point, not over a cell. The solver uses just the mirrors that rest in
    // their slots, so this one needs time to return.
    hard.ui().TouchUp(from);
    hard.Seconds(0.3);
    AnswerLightBeams(hard, true);
    // Short enough to catch the solved board before the next one replaces it.
    hard.Seconds(0.1);
    EXPECT_TRUE(
        render::SaveScreenshot(hard.h.engine(), 750, 1334, ShotDir() + "/lightbeams_solved.png", error))
        << error;
}

}  // namespace
