// The equation board in the real play screen under a UI root, its template taken from the
// mini-game registry, taps delivered through the toolkit's input queue on the fixed step, and
// stand-ins for the screens around a play that record what the play asked of them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/GamesController.h"
#include "core/GamesControllerLayout.h"
#include "core/MiniGames.h"
#include "core/ScreenHooks.h"
#include "minigames/Registry.h"
#include "minigames/numbers/puzzle3x3/MG_puzzle3x3.h"
#include "minigames/numbers/puzzle3x3/NumberSlot.h"
#include "minigames/numbers/puzzle3x3/NumberTile.h"
#include "minigames/numbers/puzzle3x3/QuorvelGridController.h"
#include "platform/testing/Headless.h"
#include "platform/ui/Root.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace puzzle3x3_test {

using Quorvel::Equation;
using Quorvel::MG_puzzle3x3;
using Quorvel::NumberSlot;
using Quorvel::NumberTile;
using Quorvel::QuorvelGridController;

inline MiniGame Puzzle3x3Record() {
    MG_puzzle3x3 prototype;
    MiniGame record = prototype.MG_basicConfig();
    record.key = MG_puzzle3x3::kKey;
    record.category = "numbers";
    record.pickOrder = 1;
    return record;
}

class BoardPlayFixture {
  public:
    explicit BoardPlayFixture(uint64_t seed = 12345) : h(Options(seed)) {
        MiniGames::Reset();
        eng::Engine& e = h.engine();
        ui::UI::Of(e);
        root = &ui::CreateRoot(e);
        Quorvel::RegisterMiniGameTemplates(e);
        SetRecord(Puzzle3x3Record());
        gc = BuildGamesController(&root->object());
        WireHooks();
        gc->object().SetActive(true);
        Step(1);
    }
    ~BoardPlayFixture() { MiniGames::Reset(); }

    void SetRecord(MiniGame record) {
        std::vector<MiniGame> list{std::move(record)};
        MiniGames::LoadList(&list);
    }

    MG_puzzle3x3* game() const {
        return gc ? dynamic_cast<MG_puzzle3x3*>(gc->current_MG_controller()) : nullptr;
    }
    QuorvelGridController* board() const { return game() ? game()->numberGrid.get() : nullptr; }

    void Start(MiniGameModes mode, MiniGameDifficulty d = MiniGameDifficulty::Easy,
               bool tutorialDone = true) {
        if (tutorialDone) MiniGames::SetIsTutorialCompleted(MG_puzzle3x3::kKey, true);
        MiniGames::currentMgKey = MG_puzzle3x3::kKey;
        MiniGames::SetCurrentDifficulty(d);
        gc->object().SetActive(true);
        if (mode == MiniGameModes::Tutorial)
            gc->RunTutorial(MG_puzzle3x3::kKey);
        else if (mode == MiniGameModes::Tavolin)
            gc->RunTavolin(MG_puzzle3x3::kKey, d);
        else if (mode == MiniGameModes::Practice)
            gc->RunPractice(MG_puzzle3x3::kKey, d);
        else
            gc->RunMiniGame(MG_puzzle3x3::kKey, mode, d);
    }

    // Steps until the board has opened its input and the question takes answers.
    bool UntilBoardOpen(double maxSeconds = 30) {
        return Until(
            [&] {
                return game() && game()->MG_questionOpen() && game()->MG_waitForAnswer && board() &&
                       board()->GridStarted();
            },
            maxSeconds);
    }
    bool Until(const std::function<bool()>& condition, double maxSeconds) {
        const int frames = static_cast<int>(maxSeconds * 64);
        for (int f = 0; f <= frames; ++f) {
            if (condition()) return true;
            Step(1);
        }
        return false;
    }

    // Finger down at the object's centre in one frame, up in the next.
    bool Tap(eng::Object* object) {
        eng::Vec2 window;
        if (!Centre(object, window)) return false;
        ui::UI& ui = ui::UI::Of(h.engine());
        ui.TouchDown(window);
        Step(1);
        ui.TouchUp(window);
        Step(1);
        return true;
    }
    // Taps the slot the tile sits in.
    bool TapTile(int tileIndex) {
        NumberTile* tile = Tile(tileIndex);
        return tile && tile->occupyingSlot() && Tap(&tile->occupyingSlot()->object());
    }
    NumberTile* Tile(int i) const {
        QuorvelGridController* b = board();
        return b && i >= 0 && i < static_cast<int>(b->tiles.size()) ? b->tiles[i].get() : nullptr;
    }

    // Tile indices in an order that solves every row: a row's numbers were made as
    // n1 + n2 = n3 or n1 x n2 = n3, which a subtraction row takes as n3, n1, n2 and a division
    // row as n3, n2, n1.
    std::vector<int> SolvingOrder() const {
        std::vector<int> order;
        QuorvelGridController* b = board();
        if (!b) return order;
        const auto& rows = b->equations();
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            const int t = 3 * r;
            switch (rows[r].op) {
                case Equation::Operator::Subtraction:
                    order.insert(order.end(), {t + 2, t, t + 1});
                    break;
                case Equation::Operator::Division:
                    order.insert(order.end(), {t + 2, t + 1, t});
                    break;
                default:
                    order.insert(order.end(), {t, t + 1, t + 2});
            }
        }
        return order;
    }
    bool SolveByTaps() {
        for (int t : SolvingOrder())
            if (!TapTile(t)) return false;
        return true;
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            h.Frames(1);
            auto pending = std::move(pendingAnswers_);
            pendingAnswers_.clear();
            for (auto& answer : pending) answer(0);
        }
    }
    void Seconds(double seconds) { Step(static_cast<int>(seconds * 64 + 0.5)); }

    int Played(const std::string& clip) {
        int n = 0;
        for (auto& c : h.audio().oneShots) n += c == clip ? 1 : 0;
        return n;
    }

    testing_support::Headless h;
    ui::Root* root = nullptr;
    GamesController* gc = nullptr;
    std::vector<ResultMode> results;
    int pops = 0;
    std::vector<int> turns;
    std::vector<std::string> queries;

  private:
    static testing_support::HeadlessOptions Options(uint64_t seed) {
        testing_support::HeadlessOptions o;
        o.seed = seed;
        return o;
    }

    bool Centre(eng::Object* o, eng::Vec2& window) const {
        if (!o || !o->activeInHierarchy()) return false;
        ui::Camera* camera = root->camera();
        if (!camera) return false;
        eng::Vec3 world = o->position();
        if (auto* w = o->GetComponent<ui::Widget>()) {
            auto c = w->worldCorners();
            world = (c[0] + c[1] + c[2] + c[3]) * 0.25f;
        }
        const eng::Vec3 screen = camera->WorldToScreen(world);
        window = camera->ScreenToWindow({screen.x, screen.y});
        return true;
    }

    void WireHooks() {
        ScreenHooks& hooks = ScreenHooks::Of(h.engine());
        hooks.swapToResult = [this](ResultMode mode, bool) {
            results.push_back(mode);
            gc->object().SetActive(false);
        };
        hooks.pop = [this] {
            ++pops;
            gc->object().SetActive(false);
        };
        hooks.queryOne = [this](const std::string& text, const std::string&, bool,
                                ScreenHooks::PopupHandler handler) {
            queries.push_back(text);
            if (handler) pendingAnswers_.push_back(std::move(handler));
            return ScreenHooks::PopupCloser{};
        };
        hooks.tavolinTurnCompleted = [this](int ms) { turns.push_back(ms); };
    }

    std::vector<ScreenHooks::PopupHandler> pendingAnswers_;
};

}  // namespace puzzle3x3_test
