/*
 * Builds the node tree of the trail screen under the given parent and hands its parts and colours
 * to the MG_trailTracker component on the root. movesGrid and playGrid start as empty nodes, one
 * over the white strip and one below it. The cell and the arrow are patterns that are left
 * inactive.
 */
#include "core/widgets/ScreenKit.h"
#include "minigames/maze/trailtracker/MG_trailTracker.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Events.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::TrailTracker {

eng::Object* BuildTrailTrackerTemplate(eng::Object* parent) {
    eng::Object* root = kit::Node(parent, "MG_trailtracker");
    root->AddComponent<ui::UIPanel>();
    auto* game = root->AddComponent<MG_trailTracker>();
    game->gridCellColor = kit::Hex("dfe3ea");
    game->startPointColor = kit::Hex(kit::kBlue);
    game->correctAnswerColor = kit::Hex(kit::kGreen);
    game->wrongAnswerColor = kit::Hex(kit::kRed);
    game->arrowColor = kit::Hex(kit::kInk);
    game->arrowHighlightColor = kit::Hex("e8702a");

    kit::Card(root, "movesBG", {0, 330}, {700, 110}, eng::Color::White(), 0);
    game->movesGrid = kit::Node(root, "movesGrid", {0, 330});
    game->playGrid = kit::Node(root, "playGrid", {0, -90});

    ui::Sprite* cell = kit::Card(root, "cellTemplate", {}, {108, 108}, kit::Hex("dfe3ea"), 1);
    cell->object().AddComponent<ui::TouchArea>();
    ui::Events::Of(cell->object());
    cell->object().SetActive(false);
    game->cellTemplate = &cell->object();

    // The pattern has the same ink as arrowColor and is switched off before its object is handed
    // over, so it does not show by itself.
    ui::Sprite* arrow = kit::Sprite(root, "arrowTemplate", "arrowLeft", {}, {72, 72}, kit::Hex(kit::kInk), 3);
    arrow->object().SetActive(false);
    game->arrowTemplate = &arrow->object();
    return root;
}

}  // namespace Mindolo::MiniGamesCollection::TrailTracker
