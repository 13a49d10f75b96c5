#include <gtest/gtest.h>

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
    eng::Object* Cell(int x, int y) { return g()->cellObjects[y * 7 + x].get(); }
    eng::Object* Tray(int k) { return g()->userMirrors[k].get(); }
    CellType Type(int x, int y) { return g()->grid->getCell(x, y).type; }

    void Open(int question = 0) {
        ASSERT_TRUE(UntilQuestionUncovered(question, 40));
        ASSERT_TRUE(Until([&] { return g()->userMirrorGrid->activeInHierarchy(); }, 2));
    }
    void DragToPoint(eng::Object* from, eng::Vec2 to, int steps = 8) {
        const eng::Vec2 a = WindowOf(*from);
        std::vector<eng::Vec2> path;
        for (int k = 1; k <= steps; ++k) path.push_back(a + (to - a) * (static_cast<float>(k) / steps));
        Drag(a, path);
    }
    void DragTo(eng::Object* from, eng::Object* to, int steps = 8) {
        DragToPoint(from, WindowOf(*to), steps);
    }
    // Replaces the open question's board by a fixture and draws it.
    void Fixture(const Grid::Map& map) {
        g()->grid->createGridFromMap(map);
        g()->grid->removedMirrors.clear();
        g()->grid->shineLight();
        g()->populateSprites();
    }
    std::vector<CellType> Types() {
        std::vector<CellType> out;
        for (const auto& c : g()->grid->cellList()) out.push_back(c.type);
        return out;
    }
};

std::string ShotDir() {
    const char* d = std::getenv("QUORVEL_SHOTS");
    return d ? d : "";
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
    AnswerLightBeams(hard, true);
    hard.Seconds(0.1);
    EXPECT_TRUE(
        render::SaveScreenshot(hard.h.engine(), 750, 1334, ShotDir() + "/lightbeams_solved.png", error))
        << error;
}

}  // namespace
