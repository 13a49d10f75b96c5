/*
 * Builds the What's New? screen: it registers the picture of an empty slot in the shared atlas,
 * then makes a root with a panel, the game component and two container nodes. The game keeps a
 * pointer to each container, and both have the same offset, so equal local positions in the two
 * coincide on screen.
 */
#include "core/widgets/ScreenKit.h"
#include "minigames/memory/imagevortex/MG_whatsNew.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace {

using Mindolo::MiniGamesCollection::MG_Template::kAtlas;

void AddSprites(ui::Atlas& atlas) {
    // An empty place of the grid: a soft square with a dashed-looking inner frame.
    ui::Recipe slot;
    slot.size = {180, 180};
    slot.shapes = {ui::shape::Rect({0.04f, 0.04f, 0.92f, 0.92f}, 0.18f, kit::Hex("ffffff", 0.55f)),
                   ui::shape::Frame({0.04f, 0.04f, 0.92f, 0.92f}, 0.18f, 0.05f)};
    atlas.Add("slot", slot);
}

}  // namespace

eng::Object* BuildWhatsNewTemplate(eng::Object* parent) {
    AddSprites(ui::UI::Of(parent->engine()).atlases().Get(kAtlas));
    eng::Object* root = kit::Node(parent, "MG_imagevortex");
    root->AddComponent<ui::UIPanel>();
    auto* game = root->AddComponent<Mindolo::MiniGamesCollection::MG_Template::MG_whatsNew>();
    game->slotBoard = kit::Node(root, "slotBoard", {0, -10});
    game->m_playGrid = kit::Node(root, "m_playGrid", {0, -10});
    return root;
}
