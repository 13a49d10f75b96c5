/*
 * Puts a small question screen with a right and a wrong button into the engine's templates, but
 * only when an environment variable asks for it. Registration hands over just the builder
 * function, so the objects come into being when that builder is run with a parent.
 */
#include "app/TestMiniGame.h"

#include <cstdlib>
#include <cstring>

#include "core/widgets/ScreenKit.h"
#include "platform/engine/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "tests/core/play/MG_TestGame.h"

namespace app {

namespace {

eng::Object* BuildTestGame(eng::Object* parent) {
    eng::Object* o = kit::Node(parent, "MG_testgame");
    o->AddComponent<ui::Widget>()->SetSize(700, 700);
    auto* game = o->AddComponent<MG_TestGame>();
    kit::Label(o, "questionLBL", "Tap RIGHT", {0, 150}, 44, kit::Hex(kit::kInk));
    // Both click handlers capture this Ref by value and test it before answering, so a tap does
    // nothing once it tests false.
    eng::Ref<MG_TestGame> ref(game);
    eng::Object* right = kit::Button(o, "rightBT", "RIGHT", {-150, -50}, {260, 120}, kit::Hex(kit::kGreen));
    kit::OnClick(*right, [ref] {
        if (ref) ref->Answer(true);
    });
    eng::Object* wrong = kit::Button(o, "wrongBT", "WRONG", {150, -50}, {260, 120}, kit::Hex(kit::kRed));
    kit::OnClick(*wrong, [ref] {
        if (ref) ref->Answer(false);
    });
    return o;
}

}  // namespace

bool RegisterTestMiniGameIfAsked(eng::Engine& engine) {
    const char* asked = std::getenv(kTestMiniGameVariable);
    // Only the exact text "1" counts: an unset variable, "0" or "true" registers nothing.
    if (!asked || std::strcmp(asked, "1") != 0) return false;
    engine.templates().Register("MiniGames/MG_" + std::string(MG_TestGame::kKey), BuildTestGame);
    eng::Log::Info(std::string("[VESK] The test mini-game \"") + MG_TestGame::kKey + "\" is registered");
    return true;
}

}  // namespace app
