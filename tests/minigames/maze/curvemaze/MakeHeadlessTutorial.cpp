// Writes HeadlessTutorial.txt: the Curve Maze tutorial played from the landing screen through the
// program's own script driver, with the data folder and seed that the headless test uses. The
// boards depend on every draw before and inside the tutorial, so the taps are found by playing;
// build and run it again whenever those draws change:
//
//   cmake --build --preset dev --target make_curvemaze_tutorial
//   cd tests/minigames/maze/curvemaze
//   ../../../../build/dev/tests/minigames/maze/curvemaze/make_curvemaze_tutorial tutorial_config.json
//   HeadlessTutorial.txt
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/MainScene.h"
#include "app/Options.h"
#include "app/Program.h"
#include "app/Script.h"
#include "minigames/maze/curvemaze/MG_curveMaze.h"
#include "tests/minigames/maze/curvemaze/CurveMazeSolver.h"

using Mindolo::MiniGamesCollection::Maze::MG_curveMaze;

namespace {

// The object that holds the game component; the tile, mouse and cheese paths used while playing
// are built by appending to it.
constexpr const char* kGame = "/UI Root/GamesController/miniGamesParent/MG_curvemaze";
constexpr const char* kDone = "MiniTutorialCompleted:curvemaze";

// Passes commands to the script driver and keeps the ones that belong in the script, in the order
// they ran. Run records a command and executes it, while Quiet and Printed only execute, so
// looking at the state of the program leaves no trace in the output.
class Recorder {
  public:
    Recorder(eng::Engine& engine) : engine_(engine), driver_(engine, out_, err_) {}

    bool Run(const std::string& line) {
        // Runs of frames merge into one line.
        const std::string prefix = "frames ";
        if (line.rfind(prefix, 0) == 0 && !lines_.empty() && lines_.back().rfind(prefix, 0) == 0) {
            // Only the recorded text is summed: after two calls with "frames 8" the script holds
            // one line "frames 16", while the driver has run 8 frames each time.
            const int n =
                std::stoi(lines_.back().substr(prefix.size())) + std::stoi(line.substr(prefix.size()));
            lines_.back() = prefix + std::to_string(n);
        } else {
            lines_.push_back(line);
        }
        return Quiet(line);
    }
    // A command that changes nothing and is left out of the script.
    bool Quiet(const std::string& line) {
        if (driver_.Run(line) == app::kScriptOk) return true;
        std::cerr << "make_curvemaze_tutorial: '" << line << "' failed: " << err_.str() << out_.str();
        return false;
    }
    std::string Printed(const std::string& line) {
        // Emptying the stream first keeps the output of earlier commands out of the result, and
        // the trimmed line end lets the caller compare with a bare "1".
        out_.str("");
        Quiet(line);
        std::string text = out_.str();
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        return text;
    }
    // Looked up afresh on each call, and null while the object is missing or inactive, so callers
    // must test the result before use.
    MG_curveMaze* Game() const {
        eng::Object* o = engine_.Find(kGame);
        return o && o->activeInHierarchy() ? o->GetComponent<MG_curveMaze>() : nullptr;
    }
    const std::vector<std::string>& lines() const { return lines_; }

  private:
    eng::Engine& engine_;
    std::ostringstream out_, err_;
    // Declared after the two streams it is given, so that they are built before it and destroyed
    // after it.
    app::ScriptDriver driver_;
    std::vector<std::string> lines_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_curvemaze_tutorial CONFIG SCRIPT\n";
        return 2;
    }
    namespace fs = std::filesystem;
    // mkdtemp writes the folder's real name over the six X characters in place, so this string
    // must stay modifiable.
    std::string folder = (fs::temp_directory_path() / "quorvel-curvemaze-XXXXXX").string();
    if (!mkdtemp(folder.data())) return 1;
    const fs::path data = fs::path(folder) / "data";
    fs::create_directories(data);
    fs::copy_file(argv[1], data / "config");

    app::Options options;
    // The seed is repeated in the header written to the script, so the two must change together.
    const std::vector<std::string> args = {"--headless",
                                           "--seed",
                                           "1",
                                           "--data-dir",
                                           data.string(),
                                           "--config-url",
                                           "https://127.0.0.1:9/config"};
    if (!app::ParseOptions(args, options).ok) return 2;
    auto engine = app::MakeEngine(options, app::Mode::Headless);
    app::InstallServices(*engine, options, app::Mode::Headless);
    engine->LoadScene(app::BuildMainScene);

    Recorder r(*engine);
    for (const char* line : {"wait 2", "tap /UI Root/LandingPanel/startButton", "wait 6",
                             "tap /UI Root/RandomGamePanel/tutorialButton", "wait 3"})
        if (!r.Run(line)) return 1;
    int presses = 0;
    uint64_t board = 0;
    // The preference is read through Printed, which keeps the polling out of the script. The limit
    // of 2000 steps ends a run that never completes the tutorial; the recorded expectation after
    // the loop then fails and no script is written.
    for (int step = 0; step < 2000 && r.Printed(std::string("print pref ") + kDone) != "1"; ++step) {
        MG_curveMaze* game = r.Game();
        // While no press can be taken, time passes in steps of 8 frames, and these merge into one
        // line until the next tap.
        if (!game || !game->MG_answerOpen() || game->isDrawingPath()) {
            if (!r.Run("frames 8")) return 1;
            continue;
        }
        // A changed stamp means a new board, so the press count starts again at 0.
        if (game->MG_questionStamp() != board) {
            // Each board shows the mouse and the cheese it has to reach.
            board = game->MG_questionStamp();
            presses = 0;
            for (const char* part : {"mouseSPT", "cheeseSPT"})
                if (!r.Run(std::string("expect visible ") + kGame + "/tilesGrid/" + part)) return 1;
        }
        // The solver gets the number of presses already made on this board: 0 for the first, 1 for
        // the second.
        const auto press = curvemaze_test::NextPress(game->model(), true, presses++);
        if (press.tile < 0) {
            std::cerr << "make_curvemaze_tutorial: no tile leads to the cheese\n";
            return 1;
        }
        if (!r.Run(std::string("tap ") + kGame + "/tilesGrid/tile" + std::to_string(press.tile))) return 1;
    }
    if (!r.Run("wait 3") || !r.Run(std::string("expect pref ") + kDone + " 1")) return 1;
    engine->Quit();
    // The recorder still refers to the engine, so from here on only its stored lines are read. The
    // engine goes before the folder that holds its data.
    engine.reset();
    fs::remove_all(folder);

    // Opened only after the whole tutorial has succeeded, so a failed run leaves an existing
    // script as it was.
    std::ofstream script(argv[2]);
    script << "# The Curve Maze tutorial played to its end with --seed 1; written by\n"
           << "# tests/minigames/maze/curvemaze/MakeHeadlessTutorial.cpp.\n";
    for (const auto& line : r.lines()) script << line << "\n";
    return script ? 0 : 1;
}
