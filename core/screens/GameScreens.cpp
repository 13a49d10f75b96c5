/*
 * Builds the whole interface in code: screens, menu, name editor, fade and alert layers become
 * objects under one UI root, and their parts are stored in the fields of the panel components that
 * run them. BuildGameScreens drives it, calling the builders one after another and then linking
 * the panels to the navigator and to each other. Screens are built inactive, and the navigator's
 * object is switched on last, when its pointers are set. Rows and tiles that repeat are registered
 * as templates instead. The catalogue must be filled before the icons are made, so the config
 * loader comes first.
 */
#include "core/screens/GameScreens.h"

#include "core/play/ConfigLoader.h"
#include "core/play/GamesController.h"
#include "core/play/GamesControllerLayout.h"
#include "core/screens/GameIcons.h"
#include "core/screens/LandingPanel.h"
#include "core/screens/MenuPanel.h"
#include "core/screens/MiniGameWidget.h"
#include "core/screens/MinigameDetailsPanel.h"
#include "core/screens/MinigameSelectPanel.h"
#include "core/screens/NameEditorPanel.h"
#include "core/screens/NewRecordPanel.h"
#include "core/screens/PanelManager.h"
#include "core/screens/Popup.h"
#include "core/screens/PopupTemplates.h"
#include "core/screens/RandomGamePanel.h"
#include "core/screens/TavolinPanel.h"
#include "core/screens/VokPlayerWG.h"
#include "core/widgets/AnimatedTextLabel.h"
#include "core/widgets/Breathe.h"
#include "core/widgets/ConfettiPanel.h"
#include "core/widgets/Panel.h"
#include "core/widgets/ScreenKit.h"
#include "core/widgets/TrackClick.h"
#include "foundation/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Events.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Widget.h"

namespace {

using eng::Vec2;
using kit::Hex;

constexpr float kTop = ui::Root::kHeight / 2;  // 667

// Depths of the layers over the screens (UI panels ordered among the UI root's children).
constexpr int kBackdropDepth = -100;
// The order matters more than the values. The menu closer lies just under the menu so that it
// can't cover it, the fade hides both, and the name editor and alerts stay above the fade.
constexpr int kScreenDepth = 0;
constexpr int kMenuCloserDepth = 29;
constexpr int kMenuDepth = 30;
constexpr int kFadeDepth = 40;
constexpr int kNameEditorDepth = 60;
constexpr int kAlertDepth = 100;

// A screen: its own object with a UI panel, inactive, over a full background.
template <class T>
T* Screen(eng::Object* parent, const char* name) {
    // The object is switched off before the component is added, so the component's start-up hooks
    // wait until the builder has filled in its fields. Whoever adds a field to a screen can
    // therefore set it anywhere in that screen's builder.
    ui::UIPanel* panel = kit::PanelNode(parent, name, kScreenDepth);
    eng::Object* o = &panel->object();
    o->SetActive(false);
    // Three times the design size, so that a window of another shape shows no bare edge. Depth -10
    // leaves room for decorations between the background and the content, such as the beams of the
    // result screen at -5.
    kit::Sprite(o, "background", "white", {}, {ui::Root::kWidth * 3, ui::Root::kHeight * 3},
                Hex(kit::kBackground), -10);
    return o->AddComponent<T>();
}

ui::Label* Title(eng::Object* screen, const std::string& text) {
    return kit::Label(screen, "titleLBL", text, {0, kTop - 80}, 44, Hex(kit::kInk));
}

eng::Object* MenuButton(eng::Object* screen, PanelManager* nav) {
    eng::Object* b =
        kit::IconButton(screen, "menuBT", "menu", {-310, kTop - 80}, 84, Hex(kit::kCard), Hex(kit::kInk));
    // The handler keeps a Ref and tests it on each tap, so a tap after the navigator is gone does
    // nothing instead of using a dead pointer.
    eng::Ref<PanelManager> ref(nav);
    kit::OnClick(*b, [ref] {
        if (ref) ref->ToggleMenu();
    });
    return b;
}

// The difficulty name on its badge: the badge sprite is the label's first child, drawn below it.
ui::Label* DifficultyBadge(eng::Object* parent, Vec2 pos, int fontSize, Vec2 badgeSize) {
    // Dark ink: the difficulty colours are light.
    ui::Label* l = kit::Label(parent, "difficultyLBL", "EASY", pos, fontSize, Hex(kit::kInk), 6);
    // GameIcons::SetDifficultyLabel looks for the badge at child 0 of the label, so nothing may be
    // added to the label before this card. Colour 1 goes with the "EASY" placeholder; both are
    // replaced when a difficulty is set.
    kit::Card(&l->object(), "badge", {}, badgeSize, Hex(MiniGames::difficultyColors[1]), 5);
    return l;
}

// A game tile of the given size; the icon is a texture shown through its uv rectangle.
MiniGameWidget* Tile(eng::Object* parent, const char* name, Vec2 pos, Vec2 size, bool withDifficulty) {
    ui::Sprite* card = kit::Card(parent, name, pos, size, Hex(kit::kCard), 1);
    eng::Object* o = &card->object();
    auto* tile = o->AddComponent<MiniGameWidget>();
    // The icon takes 72% of the width and sits a tenth of the width below the top edge. On a 210
    // by 270 tile that is a side of 151.2 centred at y = 135 - 75.6 - 21 = 38.4.
    const float iconSide = size.x * 0.72f;
    auto* icon = kit::Node(o, "iconTXT", {0, size.y * 0.5f - iconSide * 0.5f - size.x * 0.1f})
                     ->AddComponent<ui::TextureWidget>();
    icon->SetSize(iconSide, iconSide);
    icon->SetDepth(2);
    tile->iconTXT = icon;
    // The title moves up when a badge has to fit below it. On the 190 by 240 tile it is centred at
    // -120 + 57.6 = -62.4 and its box ends at -81.6, while the badge, centred at -98.4 and 24
    // high, reaches up to -86.4.
    const float titleY = -size.y * 0.5f + (withDifficulty ? size.y * 0.24f : size.y * 0.14f);
    tile->titleLBL = kit::BoxLabel(o, "titleLBL", "", {0, titleY}, {size.x - 20, size.y * 0.16f},
                                   static_cast<int>(size.x * 0.12f), Hex(kit::kInk), 3);
    // Without a badge the widget's difficultyLBL is left unset, so code that fills a tile has to
    // allow for that.
    if (withDifficulty)
        tile->difficultyLBL =
            DifficultyBadge(o, {0, -size.y * 0.5f + size.y * 0.09f}, static_cast<int>(size.x * 0.08f),
                            {size.x * 0.55f, size.y * 0.1f});
    return tile;
}

eng::Object* BuildTileTemplate(eng::Object* parent) {
    MiniGameWidget* tile = Tile(parent, "MiniGameWidget", {}, {210, 270}, false);
    // Tile makes a picture without input; the touch area and events added here are what let a tile
    // in a strip be tapped. Its 210 by 270 size leaves gaps of 20 and 30 units in the strip's 230
    // by 300 cells.
    tile->object().AddComponent<ui::TouchArea>();
    ui::Events::Of(tile->object());
    return &tile->object();
}

// A horizontal strip of tiles that scrolls: the grid object carries the clip panel, the scroll
// view and the grid.
eng::Object* TileStrip(eng::Object* parent, const char* name, float y) {
    constexpr float kCell = 230, kHeight = 300;
    // Centre of the first cell, which becomes the strip's own origin. Seen from there the left
    // screen edge is at -kCell / 2 - 10 = -125, where the touch box starts, and the clip starts at
    // -105, exactly the left side of a 210-wide tile.
    const float firstX = -ui::Root::kWidth / 2 + kCell / 2 + 10;
    ui::UIPanel* clip = kit::PanelNode(parent, name, 1, {firstX, y});
    clip->SetClipping(true);
    // The view starts at the first tile, 20 units in from the screen's edges.
    clip->SetClipRect({-kCell / 2 + 10, -kHeight / 2, ui::Root::kWidth - 40, kHeight});
    eng::Object* o = &clip->object();
    auto* view = o->AddComponent<ui::ScrollView>();
    view->movement = ui::ScrollView::Movement::Horizontal;
    auto* grid = o->AddComponent<ui::Grid>();
    grid->arrangement = ui::Grid::Arrangement::Horizontal;
    grid->cellWidth = kCell;
    grid->cellHeight = kHeight;
    // The row starts at the grid's origin and grows to the right, so adding tiles does not shift
    // the first one away from the place worked out above.
    grid->pivot = {0, 0.5f};
    // A strip's own touch area takes drags between its tiles; no widget, whose alpha would reach them.
    o->AddComponent<ui::TouchArea>()->SetBox({-kCell / 2 - 10, -kHeight / 2, ui::Root::kWidth, kHeight});
    return o;
}

LandingPanel* BuildLanding(eng::Object* root, PanelManager* nav) {
    auto* p = Screen<LandingPanel>(root, "LandingPanel");
    eng::Object* o = &p->object();
    MenuButton(o, nav);
    // A few tiles in the game's colours, for the look of a box of puzzles.
    const char* colors[] = {kit::kBlue, kit::kGreen, kit::kYellow, kit::kRed, kit::kPurple};
    const char* glyphs[] = {"7", "?", "★", "♥", "+"};
    // The row is centred: x runs from -240 to 240 in steps of 120, y alternates between 380 and
    // 420, and the tilt goes from -12 to 12 degrees with the middle tile upright.
    for (int i = 0; i < 5; ++i) {
        ui::Sprite* t =
            kit::Card(o, "tile" + std::to_string(i), {-240.0f + 120.0f * i, 380.0f + (i % 2) * 40.0f},
                      {100, 100}, Hex(colors[i]), 1);
        t->object().SetLocalEuler({0, 0, -12.0f + 6.0f * i});
        // The glyph is a child of its tile and so tilts with it. The first tile takes the card
        // colour for its glyph, the others the dark ink.
        kit::Label(&t->object(), "glyph", glyphs[i], {}, 52, Hex(i == 0 ? kit::kCard : kit::kInk), 2);
    }
    kit::Label(o, "nameLBL", "Quorvel", {0, 170}, 96, Hex(kit::kBlue), 2);
    p->introLBL =
        kit::BoxLabel(o, "introLBL", "Short brain teasers to learn, to practise\nand to play with friends",
                      {0, 40}, {640, 120}, 32, Hex(kit::kSoftInk), 2);
    p->startButton = kit::Button(o, "startButton", "START", {0, -260}, {440, 130}, Hex(kit::kDeepGreen),
                                 eng::Color::White(), 52);
    p->_panelManager = nav;
    return p;
}

MinigameSelectPanel* BuildList(eng::Object* root, PanelManager* nav) {
    auto* p = Screen<MinigameSelectPanel>(root, "MinigameSelectPanel");
    eng::Object* o = &p->object();
    MenuButton(o, nav);
    Title(o, "Your games");
    kit::Label(o, "recentLBL", "Recently learnt", {0, 470}, 32, Hex(kit::kSoftInk));
    p->recentMgsGrid = TileStrip(o, "recentMgsGrid", 290);
    eng::Object* fav = kit::Node(o, "favoritesGRP");
    kit::Label(fav, "favoritesLBL", "Favorites", {0, 80}, 32, Hex(kit::kSoftInk));
    p->favoritesGrid = TileStrip(fav, "favoritesGrid", -100);
    // The hint for an empty list has the same centre as the favourites strip, so the two are
    // alternatives and should not be shown together.
    eng::Object* empty = kit::Node(fav, "favEmptyGRP", {0, -100});
    kit::Sprite(empty, "heart", "heart", {0, 40}, {80, 80}, Hex("e6e6e6"), 1);
    kit::BoxLabel(empty, "hintLBL", "Tap the heart of a game\nto keep it here", {0, -50}, {600, 90}, 30,
                  Hex(kit::kSoftInk), 1);
    // The whole favourites part starts hidden; the panel holds this group and the hint separately,
    // so it can switch either one.
    fav->SetActive(false);
    p->favoritesGRP = fav;
    p->favEmptyGRP = empty;
    p->newMinigameBT = kit::Button(o, "newMinigameBT", "NEW GAME", {0, -kTop + 120}, {480, 110},
                                   Hex(kit::kBlue), eng::Color::White(), 42);
    p->panelMgr = nav;
    return p;
}

MinigameDetailsPanel* BuildDetails(eng::Object* root, PanelManager* nav) {
    auto* p = Screen<MinigameDetailsPanel>(root, "MinigameDetailsPanel");
    eng::Object* o = &p->object();
    p->miniGameWG = Tile(o, "miniGameWG", {0, 300}, {280, 340}, false);

    eng::Object* fav =
        kit::IconButton(o, "favoriteButton", "heart", {300, kTop - 80}, 90, Hex(kit::kCard), Hex("d9d9d9"));
    // The favourite state is a second, red heart laid over the grey one. The panel keeps the
    // sprite's object, so showing or hiding it is enough and the button needs no recolouring.
    ui::Sprite* on = kit::Sprite(fav, "favoriteOnSPT", "heart", {}, {50, 50}, Hex(kit::kRed), 4);
    p->favoriteButton = fav;
    p->favoriteOnSPT = &on->object();

    eng::Object* selector = kit::Node(o, "selector", {0, 40});
    eng::Object* diff = kit::Node(selector, "difficultyGRP");
    const char* names[] = {"EASY", "MEDIUM", "HARD"};
    for (int i = 0; i < 3; ++i) {
        // Difficulties count from 1 here: button i is named "Diff1" to "Diff3" and takes colour i
        // + 1, so EASY uses colour 1 and HARD colour 3. Entry 0 of the colour table has no button.
        eng::Object* b =
            kit::Button(diff, "Diff" + std::to_string(i + 1), names[i], {-230.0f + 230.0f * i, 0}, {210, 84},
                        Hex(MiniGames::difficultyColors[i + 1]), Hex(kit::kInk), 30);
        // The marker is 226 by 100 around a 210 by 84 button, so its frame stands out 8 units on
        // each side. Slicing keeps the frame's corners from stretching with the size.
        ui::Sprite* marker = kit::Sprite(b, "marker", "roundedFrame", {}, {226, 100}, Hex(kit::kInk), 1);
        marker->SetType(ui::Sprite::Type::Sliced);
        // Despite the field's name, the list holds the marker frames and not the buttons. Its
        // order is that of the loop, so index 0 is EASY, one less than the difficulty's colour
        // index.
        p->difficultyButtons.emplace_back(&marker->object());
    }
    p->difficultyGRP = diff;
    eng::Object* best = kit::Node(selector, "bestTimeGRP");
    p->bestTimeLBL = kit::Label(best, "bestTimeLBL", "0:00.000", {0, -100}, 48, Hex(kit::kInk), 2);
    p->bestPlayerLBL = kit::Label(best, "bestPlayerLBL", "", {0, -150}, 28, Hex(kit::kSoftInk), 2);
    // The text here is a player's name and not the game's own wording, so the label is made
    // literal, as in the player rows and on the result screen.
    p->bestPlayerLBL->SetLiteral(true);
    p->bestTimeGRP = best;

    eng::Object* buttons = kit::Node(o, "buttonsGRP", {0, -200});
    p->practiceButton = kit::Button(buttons, "practiceButton", "PRACTICE", {0, 0}, {520, 110},
                                    Hex(kit::kDeepGreen), eng::Color::White(), 44);
    p->vokButton = kit::Button(buttons, "vokButton", "PLAY WITH FRIENDS", {0, -125}, {520, 100},
                               Hex(kit::kPurple), Hex(kit::kInk), 36);
    p->tutorialButton = kit::Button(buttons, "tutorialButton", "TUTORIAL", {-135, -240}, {250, 90},
                                    Hex(kit::kYellow), Hex(kit::kInk), 32);
    p->backButton = kit::Button(buttons, "backButton", "BACK", {135, -240}, {250, 90}, Hex(kit::kSoftInk),
                                eng::Color::White(), 32);
    p->buttonsGRP = buttons;
    p->panelMgr = nav;
    return p;
}

RandomGamePanel* BuildRandom(eng::Object* root, PanelManager* nav) {
    auto* p = Screen<RandomGamePanel>(root, "RandomGamePanel");
    eng::Object* o = &p->object();
    Title(o, "Your next game");
    // Takes the place and size that the menu button has on the landing and list screens; this
    // screen has no menu button.
    p->backBT = kit::IconButton(o, "backBT", "back", {-310, kTop - 80}, 84, Hex(kit::kCard), Hex(kit::kInk));
    kit::BoxLabel(o, "hintLBL", "A new game to learn, picked for you", {0, 440}, {620, 60}, 32,
                  Hex(kit::kSoftInk));
    p->miniGameWG = Tile(o, "miniGameWG", {0, 110}, {320, 390}, false);
    p->tutorialButton = kit::Button(o, "tutorialButton", "LEARN IT", {0, -300}, {440, 130}, Hex(kit::kGreen),
                                    eng::Color::White(), 50);
    p->panelMgr = nav;
    return p;
}

NewRecordPanel* BuildResult(eng::Object* root, PanelManager* nav) {
    auto* p = Screen<NewRecordPanel>(root, "NewRecordPanel");
    eng::Object* o = &p->object();
    eng::Object* beams = kit::Node(o, "laserBeamsGRP", {0, 160});
    for (int i = 0; i < 6; ++i) {
        // Each beam is 1400 long and passes through the centre, so six of them at steps of 30
        // degrees cover the half turn and look like twelve rays. Depth -5 keeps them over the
        // background and under the rest.
        ui::Sprite* beam = kit::Sprite(beams, "beam" + std::to_string(i), "white", {}, {46, 1400},
                                       Hex(kit::kYellow, 0.25f), -5);
        beam->object().SetLocalEuler({0, 0, 30.0f * i});
    }
    eng::Object* ribbon = kit::Node(o, "recordRibbonGRP", {0, kTop - 110});
    kit::Card(ribbon, "ribbon", {}, {520, 100}, Hex(kit::kRed), 3);
    kit::Label(ribbon, "ribbonLBL", "NEW RECORD!", {}, 48, eng::Color::White(), 4);
    p->recordRibbonGRP = ribbon;
    p->laserBeamsGRP = beams;

    // The time, tile, badge and player name hang from this one node, so they can be moved or
    // hidden together. The ribbon, the beams and the two bottom buttons are outside it and stay
    // put.
    eng::Object* reveal = kit::Node(o, "revealTF", {0, 80});
    ui::Label* time = kit::BoxLabel(reveal, "bestTimeLBL", "", {0, 330}, {700, 100}, 64, Hex(kit::kInk), 4);
    auto* animated = time->object().AddComponent<AnimatedTextLabel>();
    // Added now but disabled, so the time keeps still until something enables the effect.
    time->object().AddComponent<Breathe>()->SetEnabled(false);
    // The panel gets the animating component and not the label itself, so text for the time goes
    // through AnimatedTextLabel.
    p->bestTimeLBL = animated;
    p->miniGameWG = Tile(reveal, "miniGameWG", {0, 40}, {280, 340}, false);
    p->difficultyLBL = DifficultyBadge(reveal, {0, -190}, 30, {200, 56});
    p->difficultyLBL->object().SetName("difficultyLBL");
    p->playerNameLBL = kit::Label(reveal, "playerNameLBL", "", {-30, -290}, 40, Hex(kit::kInk), 4);
    p->playerNameLBL->SetLiteral(true);
    p->editNameBT = kit::IconButton(reveal, "editNameBT", "bubble", {250, -290}, 76, Hex(kit::kBlue),
                                    eng::Color::White());
    p->revealTF = reveal;

    // SHARE and CONTINUE are 250 wide with centres 280 apart, which leaves 30 units between them.
    p->shareBT = kit::Button(o, "shareBT", "SHARE", {-140, -kTop + 120}, {250, 100}, Hex(kit::kPurple),
                             eng::Color::White(), 36);
    p->continueBT = kit::Button(o, "continueBT", "CONTINUE", {140, -kTop + 120}, {250, 100}, Hex(kit::kGreen),
                                eng::Color::White(), 36);
    p->panelMgr = nav;
    return p;
}

eng::Object* BuildRowTemplate(eng::Object* parent) {
    // The row's own touch area is its drag area.
    eng::Object* o = kit::Node(parent, "VokPlayerWG");
    o->AddComponent<ui::TouchArea>()->SetBox({-350, -50, 700, 100});
    ui::Events::Of(*o);
    auto* row = o->AddComponent<VokPlayerWG>();
    row->dragArea = o;

    // What the row shows hangs from this child while the touch area belongs to the row, so sliding
    // the child sideways does not move the area that receives the drag.
    eng::Object* offset = kit::Node(o, "offsetTF");
    row->offsetTF = offset;
    kit::Card(offset, "background", {}, {700, 96}, Hex(kit::kCard), 1);
    row->rankLBL = kit::Label(offset, "rankLBL", "", {-315, 0}, 40, Hex(kit::kBlue), 3);

    eng::Object* up = kit::Node(offset, "upNextGRP");
    ui::Sprite* frame = kit::Sprite(up, "frame", "roundedFrame", {}, {704, 100}, Hex(kit::kGreen), 2);
    frame->SetType(ui::Sprite::Type::Sliced);
    kit::Sprite(up, "arrow", "play", {-315, 0}, {40, 40}, Hex(kit::kGreen), 3);
    row->upNextGRP = up;

    // The name exists three times, for the normal, up-next and winner looks, each with its left
    // edge at x = -270. The copies lie exactly on each other, so switching a group on recolours
    // the name without moving it; a new position must be given to all three, which this helper
    // ensures.
    auto nameLabel = [](eng::Object* parent, const char* name, eng::Color c, int depth) {
        ui::Label* l = kit::Label(parent, name, "", {-270, 0}, 36, c, depth);
        l->SetPivot({0, 0.5f});
        l->SetLiteral(true);
        return l;
    };
    row->playerNameLBL = nameLabel(offset, "playerNameLBL", Hex(kit::kInk), 3);
    row->currentPlayerNameLBL = nameLabel(up, "currentPlayerNameLBL", Hex(kit::kGreen), 4);

    eng::Object* winner = kit::Node(offset, "winnerGRP");
    // Depths 5 and 6 put the winner's frame and name over the up-next ones at 2 to 4, so the gold
    // look wins if both groups are active.
    ui::Sprite* gold = kit::Sprite(winner, "frame", "roundedFrame", {}, {704, 100}, Hex(kit::kYellow), 5);
    gold->SetType(ui::Sprite::Type::Sliced);
    // The crown sits on the corner, over the rank.
    kit::Sprite(winner, "crown", "crown", {-330, 40}, {44, 44}, Hex(kit::kYellow), 6)
        ->object()
        .SetLocalEuler({0, 0, 20});
    row->winnerNameLBL = nameLabel(winner, "winnerNameLBL", Hex("e08a1e"), 6);
    row->winnerGRP = winner;

    row->editNameBT =
        kit::IconButton(offset, "editNameBT", "bubble", {90, 0}, 64, Hex("eef0f8"), Hex(kit::kBlue));
    ui::Label* ms = kit::Label(offset, "msTakenLBL", "", {250, 0}, 34, Hex(kit::kInk), 3);
    row->msTakenLBL = ms->object().AddComponent<AnimatedTextLabel>();

    // These hang from the row itself, so they stay in place when offsetTF slides. They cover x
    // from 160 to 335, where the time is, and depth 8 puts them over the row's other parts.
    eng::Object* buttons = kit::Node(o, "buttonsGRP");
    row->playBT =
        kit::IconButton(buttons, "playBT", "play", {200, 0}, 80, Hex(kit::kGreen), eng::Color::White(), 8);
    row->deleteBT =
        kit::IconButton(buttons, "deleteBT", "cross", {295, 0}, 80, Hex(kit::kRed), eng::Color::White(), 8);
    row->buttonsGRP = buttons;
    return o;
}

TavolinPanel* BuildTavolin(eng::Object* root, PanelManager* nav) {
    auto* p = Screen<TavolinPanel>(root, "TavolinPanel");
    eng::Object* o = &p->object();
    Title(o, "Play with friends");
    p->backBT = kit::IconButton(o, "backBT", "back", {-310, kTop - 80}, 84, Hex(kit::kCard), Hex(kit::kInk));
    p->tutorialBT =
        kit::IconButton(o, "tutorialBT", "question", {310, kTop - 80}, 84, Hex(kit::kCard), Hex(kit::kInk));
    // The one tile in these builders with a difficulty badge; here the game and its difficulty are
    // shown together.
    MiniGameWidget* tile = Tile(o, "_minigameWG", {0, 410}, {190, 240}, true);
    p->_minigameWG = tile;

    ui::UIPanel* count = kit::PanelNode(o, "NumberOfPlayerPopup", 5);
    kit::Card(&count->object(), "background", {0, -40}, {660, 420}, Hex(kit::kCard), 1);
    kit::Label(&count->object(), "questionLBL", "How many players?", {0, 100}, 44, Hex(kit::kInk), 2);
    eng::Object* numbers = kit::Node(&count->object(), "numberGrid", {0, -60});
    auto* grid = numbers->AddComponent<ui::Grid>();
    // Cells of 124 leave 16 units between number buttons 108 wide, and the middle pivot keeps the
    // block centred however many there are.
    grid->cellWidth = 124;
    grid->cellHeight = 124;
    grid->pivot = {0.5f, 0.5f};
    p->numberGrid = numbers;
    // A pattern for the number buttons, kept inactive and outside the grid so that it takes no
    // cell. Icon and button share one blue, so what stands out is the white number at depth 5.
    eng::Object* number = kit::IconButton(&count->object(), "numberTemplateBT", "circle", {0, -60}, 108,
                                          Hex(kit::kBlue), Hex(kit::kBlue), 3);
    kit::Label(number, "label", "2", {}, 52, eng::Color::White(), 5);
    number->SetActive(false);
    p->numberTemplateBT = number;
    p->NumberOfPlayerPopup = count;

    eng::Object* board = kit::Node(o, "leaderboardGRP");
    // The field resetBT holds the table's heading row. Its captions follow the columns of the row
    // template: "Players" starts at x = -270 like the names, and "Time" is centred at 250 like the
    // times. Move a column there and the caption has to move too.
    eng::Object* header = kit::Node(board, "resetBT", {0, 250});
    kit::Label(header, "playersLBL", "Players", {-270, 0}, 28, Hex(kit::kSoftInk))->SetPivot({0, 0.5f});
    kit::Label(header, "timeLBL", "Time", {250, 0}, 28, Hex(kit::kSoftInk));
    p->resetBT = header;
    p->playersGrid = kit::Node(board, "playersGrid", {0, 180});
    p->addPlayerBT = kit::Button(board, "addPlayerBT", "+ ADD PLAYER", {0, -390}, {360, 80}, Hex("eef0f8"),
                                 Hex(kit::kBlue), 30);
    // START, PLAY TURN and NEW GAME have the same place and size. They are meant for different
    // moments of a match, so just one of them should be active at a time.
    p->startBT = kit::Button(board, "startBT", "START", {0, -500}, {460, 110}, Hex(kit::kDeepGreen),
                             eng::Color::White(), 46);
    p->playBT = kit::Button(board, "playBT", "PLAY TURN", {0, -500}, {460, 110}, Hex(kit::kDeepGreen),
                            eng::Color::White(), 46);
    p->newGameBT = kit::Button(board, "newGameBT", "NEW GAME", {0, -500}, {460, 110}, Hex(kit::kBlue),
                               eng::Color::White(), 46);
    p->deletePlayersBT = kit::Button(board, "deletePlayersBT", "PLAYERS", {-200, -kTop + 60}, {260, 70},
                                     Hex(kit::kSoftInk), eng::Color::White(), 28);
    p->resetResultsBT = kit::Button(board, "resetResultsBT", "CLEAR TIMES", {200, -kTop + 60}, {260, 70},
                                    Hex(kit::kSoftInk), eng::Color::White(), 28);
    // The table starts hidden while the question about the number of players is left on, so an
    // untouched screen begins with the question.
    board->SetActive(false);
    p->leaderboardGRP = board;

    ui::UIPanel* confetti = kit::PanelNode(o, "confettiPanel", 20);
    auto* shower = confetti->object().AddComponent<ConfettiPanel>();
    eng::Object* pieces = kit::Node(&confetti->object(), "confettiGRP");
    // The pattern for one piece of confetti. It stays inactive and outside confettiGRP, so that
    // group starts empty and can be emptied again without losing the pattern.
    ui::Sprite* piece =
        kit::Sprite(&confetti->object(), "confettiSPT", "square", {}, {14, 22}, eng::Color::White(), 1);
    piece->object().SetActive(false);
    shower->confettiGRP = pieces;
    shower->confettiSPT = &piece->object();
    // Switched off after its fields are set, so that the shower waits until the panel is
    // activated.
    confetti->object().SetActive(false);
    p->confettiPanel = shower;
    p->panelMgr = nav;
    return p;
}

eng::Object* BuildNameRowTemplate(eng::Object* parent) {
    ui::Sprite* card = kit::Card(parent, "NameRowWidget", {}, {560, 84}, Hex("eef0f8"), 1);
    eng::Object* o = &card->object();
    o->AddComponent<ui::TouchArea>();
    ui::Events::Of(*o);
    auto* row = o->AddComponent<NameRowWidget>();
    row->playerNameLBL = kit::Label(o, "playerNameLBL", "", {-250, 0}, 34, Hex(kit::kInk), 2);
    row->playerNameLBL->SetPivot({0, 0.5f});
    row->playerNameLBL->SetLiteral(true);
    // The button starts at x = 290, just right of the card, which ends at 280. The list's clip
    // ends at 300, so nearly all of the button is out of view unless the row is shifted to the
    // left.
    row->deleteBT =
        kit::Button(o, "deleteBT", "DELETE", {360, 0}, {140, 76}, Hex(kit::kRed), eng::Color::White(), 26);
    return o;
}

NameEditorPanel* BuildNameEditor(eng::Object* root) {
    ui::UIPanel* panel = kit::PanelNode(root, "NameEditorPanel", kNameEditorDepth);
    eng::Object* o = &panel->object();
    // The same order as in Screen: off first, then the component, so its hooks wait for the fields
    // below. It does not use Screen because it has no full background and needs a depth above the
    // fade.
    o->SetActive(false);
    auto* p = o->AddComponent<NameEditorPanel>();
    // Outside the list part, so the screen behind stays dimmed while there is no name to offer.
    kit::Cover(o, "blocker", Hex("000000", 0.5f), -1);

    ui::UIPanel* list = kit::PanelNode(o, "listPanel", 0);
    kit::Card(&list->object(), "card", {0, 180}, {640, 720}, Hex(kit::kCard), 1);
    kit::Label(&list->object(), "pickLBL", "Names used before", {0, 500}, 32, Hex(kit::kSoftInk), 2);
    ui::UIPanel* clip = kit::PanelNode(&list->object(), "namesScrollView", 1, {0, 440});
    clip->SetClipping(true);
    // In the editor's coordinates the clip runs from y = -140 to 460, inside the card's -180 to
    // 540 and below the caption at 500. The touch box repeats the same rectangle, so a drag that
    // starts between two rows scrolls as well; change both together.
    clip->SetClipRect({-300, -580, 600, 600});
    auto* view = clip->object().AddComponent<ui::ScrollView>();
    view->movement = ui::ScrollView::Movement::Vertical;
    clip->object().AddComponent<ui::TouchArea>()->SetBox({-300, -580, 600, 600});
    eng::Object* names = kit::Node(&clip->object(), "namesGrid", {0, -50});
    auto* grid = names->AddComponent<ui::Grid>();
    grid->arrangement = ui::Grid::Arrangement::Vertical;
    grid->cellWidth = 560;
    // Twelve more than the height of a name card, which gives the gap between rows.
    grid->cellHeight = 96;
    grid->pivot = {0.5f, 1};
    p->namesScrollView = view;
    p->namesGrid = names;
    p->listPanel = list;

    // The input bar stands in for the phone's keyboard and stays in view.
    ui::UIPanel* bar = kit::PanelNode(o, "keyboardPanel", 1, {0, -380});
    kit::Cover(&bar->object(), "blocker", Hex("000000", 0), 0)->object().SetActive(false);
    kit::Card(&bar->object(), "card", {}, {700, 300}, Hex(kit::kCard), 1);
    p->titleLBL = kit::Label(&bar->object(), "titleLBL", "", {0, 100}, 36, Hex(kit::kInk), 2);
    ui::Sprite* field = kit::Card(&bar->object(), "nameTF", {0, 10}, {620, 90}, Hex("eef0f8"), 2);
    field->object().AddComponent<ui::TouchArea>();
    ui::Label* value = kit::Label(&field->object(), "label", "", {-290, 0}, 40, Hex(kit::kInk), 3);
    value->SetPivot({0, 0.5f});
    // The input sits on the field, which has the touch area, and writes into the child label. The
    // label has a left pivot, so text grows to the right from x = -290.
    auto* input = field->object().AddComponent<ui::TextInput>();
    input->SetLabel(value);
    input->SetCharacterLimit(20);
    input->SetPrompt("Enter Name");
    input->SetPromptColor(Hex("666666"));
    // The caret starts at the label's left edge, the right place for a field that is still empty.
    input->SetCaret(kit::Sprite(&field->object(), "caret", "white", {-290, 0}, {4, 48}, Hex(kit::kInk), 4));
    p->nameTF = input;
    p->cancelBT = kit::Button(&bar->object(), "cancelBT", "CANCEL", {-160, -95}, {280, 80},
                              Hex(kit::kSoftInk), eng::Color::White(), 30);
    // A deeper green than the palette's, so that white reads on it.
    p->okBT = kit::Button(&bar->object(), "okBT", "OK", {160, -95}, {280, 80}, Hex("2f7d5c"),
                          eng::Color::White(), 30);
    return p;
}

ui::Toggle* SettingToggle(eng::Object* parent, const char* name, const char* text, const char* prefKey,
                          const char* eventName, float y) {
    eng::Object* rowNode = kit::Node(parent, std::string(name) + "Row", {60, y});
    kit::Label(rowNode, "label", text, {-250, 0}, 34, Hex(kit::kInk), 2)->SetPivot({0, 0.5f});
    ui::Sprite* track = kit::Card(rowNode, name, {200, 0}, {110, 58}, Hex("d9d9d9"), 2);
    eng::Object* t = &track->object();
    t->AddComponent<ui::TouchArea>();
    kit::Sprite(t, "knobOff", "circle", {-26, 0}, {48, 48}, eng::Color::White(), 3);
    // The on state is a full green switch, as large as the grey track, that hides the track and
    // its left knob. Toggling therefore needs no more than showing or hiding this mark; its own
    // knob sits at the right, 26 from the centre.
    ui::Sprite* mark = kit::Card(t, "mark", {}, {110, 58}, Hex(kit::kGreen), 4);
    kit::Sprite(&mark->object(), "knobOn", "circle", {26, 0}, {48, 48}, eng::Color::White(), 5);
    auto* toggle = t->AddComponent<ui::Toggle>();
    toggle->prefKey = prefKey;
    toggle->startsOn = true;
    toggle->SetMark(mark);
    auto* track2 = t->AddComponent<TrackClick>();
    // The name reported for a tap is given apart from the preference key: the sound switch stores
    // under "EnableSound" but reports "Sound".
    track2->eventName = eventName;
    track2->sendToAnalytics = true;
    return toggle;
}

MenuPanel* BuildMenu(eng::Object* root, PanelManager* nav, SoundManager* music) {
    ui::UIPanel* container = kit::PanelNode(root, "menuContainer", kMenuDepth);
    // Built inactive, so the menu's hooks run once its parts are set.
    container->object().SetActive(false);
    // The closed position is one screen width to the left, less 2 units, so a sliver of 2 units
    // stays inside the left screen edge.
    ui::UIPanel* menuPanel =
        kit::PanelNode(&container->object(), "menuPanel", 0, {-(ui::Root::kWidth - 2), 0});
    eng::Object* m = &menuPanel->object();
    // The background carries a touch area of its own, so that taps between the menu's controls end
    // here and do not reach the screen behind.
    kit::Sprite(m, "background", "white", {}, {ui::Root::kWidth, ui::Root::kHeight * 3}, Hex(kit::kCard), 0)
        ->object()
        .AddComponent<ui::TouchArea>();
    auto* menu = m->AddComponent<MenuPanel>();
    kit::Label(m, "titleLBL", "Quorvel", {60, kTop - 100}, 56, Hex(kit::kBlue), 2);
    kit::Label(m, "settingsLBL", "Settings", {60, 430}, 30, Hex(kit::kSoftInk), 2);
    menu->soundToggle = SettingToggle(m, "soundToggle", "Sound", "EnableSound", "Sound", 350);
    menu->musicToggle = SettingToggle(m, "musicToggle", "Music", "EnableMusic", "Music", 260);
    menu->vibrationsToggle =
        SettingToggle(m, "vibrationsToggle", "Vibrations", "EnableVibrations", "Vibrations", 170);
    menu->mathGamesToggle =
        SettingToggle(m, "mathGamesToggle", "Number games", "EnableMathGames", "MathGames", 80);
    // The same column as the headings above and the setting rows, which SettingToggle also places
    // at 60.
    const float x = 60;
    menu->contactUsBT = kit::Button(m, "contactUsBT", "CONTACT US", {x, -60}, {500, 90}, Hex(kit::kBlue),
                                    eng::Color::White(), 32);
    menu->rateUsBT = kit::Button(m, "rateUsBT", "RATE US", {x, -170}, {500, 90}, Hex(kit::kGreen),
                                 eng::Color::White(), 32);
    menu->shareBT =
        kit::Button(m, "shareBT", "SHARE", {x, -280}, {500, 90}, Hex(kit::kPurple), eng::Color::White(), 32);
    menu->legalBT =
        kit::Button(m, "legalBT", "LEGAL", {x, -390}, {500, 90}, Hex(kit::kSoftInk), eng::Color::White(), 32);
    ui::Label* version = kit::Label(m, "versionLabel", "", {x, -kTop + 60}, 24, Hex(kit::kSoftInk), 2);
    menu->soundManager = music;

    // Over the strip of the screen that stays in view; a tap there closes the menu.
    ui::UIPanel* closer = kit::PanelNode(root, "closeMenuObject", kMenuCloserDepth);
    // The width is read once, here, so a later change to leftEdgeWidth does not resize the strip.
    // Its centre lies half a strip in from the right screen edge: a strip of 100 covers the last
    // 100 units.
    const float strip = nav->leftEdgeWidth;
    ui::Sprite* cover =
        kit::Sprite(&closer->object(), "cover", "white", {ui::Root::kWidth / 2 - strip / 2, 0},
                    {strip, ui::Root::kHeight * 3}, Hex("000000", 0.15f), 0);
    cover->object().AddComponent<ui::TouchArea>();
    eng::Ref<PanelManager> ref(nav);
    kit::OnClick(closer->object(), [ref] {
        if (ref) ref->CloseMenu();
    });
    kit::OnClick(*closer->object().FindChild("cover"), [ref] {
        if (ref) ref->CloseMenu();
    });

    // Opening and closing is the navigator's work, so it gets the container, the sliding panel,
    // the closer and the version label. The container is still inactive when this function
    // returns.
    nav->menuContainer = &container->object();
    nav->menuPanel = menuPanel;
    nav->closeMenuObject = &closer->object();
    nav->versionLabel = version;
    return menu;
}

}  // namespace

void RegisterScreenTemplates(eng::Engine& engine) {
    // Templates are builder functions stored by name, called when a panel needs a row or tile.
    // They have to be registered before a panel asks for one, which is why BuildGameScreens starts
    // with this.
    RegisterPopupTemplates(engine);
    auto& t = engine.templates();
    t.Register(MinigameSelectPanel::kTileTemplate, BuildTileTemplate);
    t.Register(TavolinPanel::kRowTemplate, BuildRowTemplate);
    t.Register(NameEditorPanel::kRowTemplate, BuildNameRowTemplate);
}

GameScreens BuildGameScreens(eng::Object* uiRoot, bool withConfigLoader) {
    eng::Engine& engine = uiRoot->engine();
    RegisterScreenTemplates(engine);
    GameScreens s;

    // What shows between a screen hidden and the next shown: the screens' own colour.
    ui::UIPanel* backdrop = kit::PanelNode(uiRoot, "backdrop", kBackdropDepth);
    kit::Sprite(&backdrop->object(), "background", "white", {}, {ui::Root::kWidth * 3, ui::Root::kHeight * 3},
                Hex(kit::kBackground));

    eng::Object* musicObject = kit::Node(uiRoot, "MusicManager");
    s.music = musicObject->AddComponent<SoundManager>();
    if (withConfigLoader) {
        eng::Object* loaderObject = engine.CreateObject("ConfigLoader", uiRoot);
        // Inactive until its sound manager is set, since switching the object on is what starts
        // the loader.
        loaderObject->SetActive(false);
        s.configLoader = loaderObject->AddComponent<ConfigLoader>();
        s.configLoader->_soundManager = s.music;
        // Created now: the catalogue is filled before any screen is shown.
        loaderObject->SetActive(true);
    }
    // Has to follow the loader, because the pictures are made from the catalogue as it stands now.
    // With an empty catalogue the slot strip would be filled with plain tiles, and later calls
    // would keep it.
    GameIcons::Ensure(engine);

    // The navigator first among the screens' siblings; it shows the landing at its start.
    eng::Object* navObject = kit::Node(uiRoot, "PanelManager");
    // Off until the pointers further down are set. The builders can still take its address, and
    // BuildMenu can read leftEdgeWidth, because the component already exists.
    navObject->SetActive(false);
    PanelManager* nav = navObject->AddComponent<PanelManager>();
    s.navigator = nav;

    s.landing = BuildLanding(uiRoot, nav);
    s.list = BuildList(uiRoot, nav);
    s.details = BuildDetails(uiRoot, nav);
    s.random = BuildRandom(uiRoot, nav);
    s.result = BuildResult(uiRoot, nav);
    s.tavolin = BuildTavolin(uiRoot, nav);
    s.play = BuildGamesController(uiRoot);
    // The controller may be null, and this is the one place here that reaches into it. The links
    // below copy the pointer as it is, so the panels would then hold null too.
    if (s.play) s.play->soundManager = s.music;
    s.menu = BuildMenu(uiRoot, nav, s.music);

    ui::UIPanel* fade = kit::PanelNode(uiRoot, "fadePanel", kFadeDepth);
    kit::Cover(&fade->object(), "cover", Hex(kit::kBackground), 0);
    fade->object().SetActive(false);

    s.nameEditor = BuildNameEditor(uiRoot);
    ui::UIPanel* alerts = kit::PanelNode(uiRoot, Popup::kAlertParent, kAlertDepth);
    s.alertParent = &alerts->object();

    // These links wait until now because the random and friends screens are built before the
    // controller and the name editor exist.
    s.random->gamesController = s.play;
    s.tavolin->gamesController = s.play;
    s.tavolin->nameEditorPopup = s.nameEditor;

    nav->firstPanel = s.landing;
    nav->fadePanel = fade;
    nav->minigameSelectPanel = s.list;
    nav->minigameDetailsPanel = s.details;
    nav->tavolinPanel = s.tavolin;
    nav->gamesController = s.play;
    nav->randomGamePanel = s.random;
    nav->nameEditorPopup = s.nameEditor;
    nav->newRecordPanel = s.result;
    nav->musicManager = s.music;
    // The last step: switching the object on lets the navigator start and show firstPanel. A
    // pointer assigned after this line would come too late for that start, so new links belong
    // above it.
    navObject->SetActive(true);
    return s;
}
