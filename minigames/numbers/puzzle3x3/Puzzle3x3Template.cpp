/*
 * Builds the whole equation-board screen in code: the board object with its three grids, prompts,
 * intro panel and hint button, and the listeners around it. Slots, tiles and signs are not made
 * here; the board gets functions for them and calls these for each new set of equations. The
 * helpers at the top each add one kind of widget and return it for further wiring. The tree stays
 * inactive until every reference is set, and only then is the root switched on.
 */
#include "minigames/numbers/puzzle3x3/Puzzle3x3Template.h"

#include <string>

#include "foundation/QuorvelPrefs.h"
#include "minigames/numbers/puzzle3x3/GridListeners.h"
#include "minigames/numbers/puzzle3x3/MG_puzzle3x3.h"
#include "minigames/numbers/puzzle3x3/NumberSlot.h"
#include "minigames/numbers/puzzle3x3/NumberTile.h"
#include "minigames/numbers/puzzle3x3/OperatorSprite.h"
#include "minigames/numbers/puzzle3x3/QuorvelGridController.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Events.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"

namespace Quorvel {

namespace {

// Rows of slots 190 apart with the signs half-way between them; the selection row below.
constexpr float kSlotSize = 120;
// Slots are 120 wide, so a cell of 190 leaves a gap of 70 for a sign, and a cell height of 150
// leaves 30 between rows.
constexpr float kRowCellWidth = 190, kRowCellHeight = 150;
// Three rows lie at 330, 180 and 30, so the lowest slots end at -30, above the undo prompt at -75.
constexpr float kRowsTop = 330;
// The three columns lie at -150, 0 and 150. The right one ends at 210, which keeps it clear of the
// hint button.
constexpr float kSelectionCellWidth = 150, kSelectionCellHeight = 140;
constexpr float kSelectionTop = -170;

// The hint button sits right of the middle selection row, its pointer just below it.
constexpr eng::Vec2 kHintButtonAt{300, -310};
// Around x = 300 the button spans 255 to 345, so it starts 45 to the right of the last selection
// slot.
constexpr float kHintButtonSize = 90;
// The pointer is 80 high, so its top is at -365, 10 below the button's lower edge at -355.
constexpr eng::Vec2 kPointerAt{300, -405};

// The bulb is stored under this atlas name and looked up by the same name when the hint button is
// built.
constexpr const char* kAtlas = "Puzzle3x3";

// Depths: slots below tiles, tiles below the intro panel.
constexpr int kSlotDepth = 2, kSignDepth = 4, kTileDepth = 10, kPromptDepth = 20, kIntroDepth = 30;

void AddSprites(ui::Atlas& atlas) {
    // A light bulb: the glass, its screw base and the tip.
    ui::Recipe bulb;
    bulb.size = {96, 96};
    // All three shapes are centred on 0.5 across, for example 0.18 + 0.64 / 2. The base reaches up
    // to 0.36 and the glass starts at 0.3, so they overlap without a seam, while the tip ends at
    // 0.12 and leaves a thin gap below the base.
    bulb.shapes = {ui::shape::Ellipse({0.18f, 0.3f, 0.64f, 0.66f}),
                   ui::shape::Rect({0.34f, 0.14f, 0.32f, 0.22f}, 0.2f),
                   ui::shape::Rect({0.39f, 0.03f, 0.22f, 0.09f}, 0.5f)};
    atlas.Add("bulb", bulb);
}

eng::Color Hex(const char* hex) {
    return QuorvelPrefs::hexToColor(hex);
}

// The engine is taken from the parent, so the parent must not be null. The position is local to
// it.
eng::Object* Child(eng::Object* parent, const char* name, eng::Vec2 at = {0, 0}) {
    eng::Object* o = parent->engine().CreateObject(name, parent);
    o->SetLocalPosition({at.x, at.y, 0});
    return o;
}

ui::Sprite* AddSprite(eng::Object* o, const char* sprite, eng::Vec2 size, int depth, eng::Color color,
                      bool sliced = true) {
    auto* s = o->AddComponent<ui::Sprite>();
    s->SetSpriteName(sprite);
    // Sliced sprites keep their corners undistorted at any size, which suits frames and panels.
    // Pictures such as the hand, the circle and the bulb pass false, to be scaled as a whole.
    s->SetType(sliced ? ui::Sprite::Type::Sliced : ui::Sprite::Type::Simple);
    s->SetSize(size);
    s->SetDepth(depth);
    s->SetColor(color);
    return s;
}

ui::Label* AddLabel(eng::Object* o, const std::string& text, int fontSize, int depth, eng::Color color) {
    auto* l = o->AddComponent<ui::Label>();
    l->SetFontSize(fontSize);
    l->SetText(text);
    l->SetDepth(depth);
    l->SetColor(color);
    l->SetAlignment(ui::Label::Alignment::Center);
    return l;
}

ui::Grid* AddGrid(eng::Object* o, ui::Grid::Arrangement arrangement, float cellWidth, float cellHeight,
                  int maxPerLine) {
    auto* g = o->AddComponent<ui::Grid>();
    g->arrangement = arrangement;
    g->cellWidth = cellWidth;
    g->cellHeight = cellHeight;
    g->maxPerLine = maxPerLine;
    // The pivot is the top left corner, so a grid's object marks where its first cell goes and
    // lines are added downwards.
    g->pivot = {0, 1};
    return g;
}

// Both kinds of slot share this code; they differ in their look and in the marker, which selection
// slots lack.
NumberSlot* MakeSlot(eng::Object* parent, bool rowSlot) {
    eng::Object* o = Child(parent, rowSlot ? "EquationSlot" : "SelectionSlot");
    const eng::Vec2 size{kSlotSize, kSlotSize};
    if (rowSlot)
        AddSprite(o, "roundedFrame", size, kSlotDepth, Hex(QuorvelPrefs::hexLightGrey));
    else
        AddSprite(o, "roundedRect", size, kSlotDepth, {0.8f, 0.8f, 0.8f, 0.35f});
    // The touch area has to be on the same object as the NumberSlot, because the slot looks it up
    // there to switch presses on and off.
    o->AddComponent<ui::TouchArea>();
    auto* slot = o->AddComponent<NumberSlot>();
    // This matches the width of a tile's plain face, so a tile that lands here keeps a scale of 1.
    slot->buttonSize = size;
    if (rowSlot) {
        eng::Object* marker = Child(o, "Marker");
        // One step above the slot's frame but still below the tiles, so a tile that lands covers
        // it.
        AddSprite(marker, "roundedRect", size, kSlotDepth + 1, Hex(QuorvelPrefs::hexDarkGrey));
        slot->marker = marker;
    }
    return slot;
}

// The layers of a tile take depths 10 to 14: its coloured sprite, the plain face and label, then
// the other face and label. A new layer has to stay below the prompts at 20.
NumberTile* MakeTile(eng::Object* parent) {
    eng::Object* o = Child(parent, "NumberTile");
    const eng::Vec2 size{kSlotSize, kSlotSize};
    AddSprite(o, "roundedRect", size, kTileDepth, eng::Color::White());
    auto* tile = o->AddComponent<NumberTile>();

    eng::Object* face = Child(o, "SimpleFormBg");
    tile->simpleFormBg = AddSprite(face, "roundedFrame", size, kTileDepth + 1, {1, 1, 1, 0.9f});
    tile->simpleFormLabel =
        AddLabel(Child(face, "SimpleFormLabel"), "0", 56, kTileDepth + 2, eng::Color::White());

    eng::Object* other = Child(o, "ComplicatedFormBg");
    // This face lies above the plain one and starts at alpha 0; raising its alpha is what covers
    // the plain face.
    tile->complicatedFormBg = AddSprite(other, "roundedRect", size, kTileDepth + 3, {1, 1, 1, 0});
    tile->complicatedFormLabel =
        AddLabel(Child(other, "ComplicatedFormLabel"), "", 36, kTileDepth + 4, eng::Color::White());

    // One colour per operator, in the operators' order.
    tile->tileColors = {Hex(QuorvelPrefs::hexBlue), Hex(QuorvelPrefs::hexRed), Hex(QuorvelPrefs::hexGreen),
                        Hex(QuorvelPrefs::hexYellow), Hex(QuorvelPrefs::hexPurple)};
    tile->blinkColor = Hex(QuorvelPrefs::hexDarkGrey);
    return tile;
}

// The five operator pictures share one anchor, so SetOperatorDisplay moves a single object to
// place whichever is on show.
OperatorSprite* MakeSign(eng::Object* parent) {
    eng::Object* o = Child(parent, "OperatorSprite");
    auto* sign = o->AddComponent<OperatorSprite>();
    const eng::Color ink = Hex(QuorvelPrefs::hexDarkGrey);
    eng::Object* anchor = Child(o, "OperatorPos");
    sign->operatorPos = anchor;
    // The pictures are left active here; the first SetOperatorDisplay hides all but one of them.
    auto picture = [&](const char* name, const char* glyph) {
        eng::Object* p = Child(anchor, name);
        AddLabel(p, glyph, 72, kSignDepth, ink);
        return p;
    };
    sign->plus = picture("Plus", "+");
    sign->minus = picture("Minus", "\u2212");
    sign->multiply = picture("Multiply", "\u00d7");
    sign->divide = picture("Divide", "\u00f7");
    sign->questionMark = picture("QuestionMark", "?");
    eng::Object* equal = Child(o, "EqualSign");
    AddLabel(equal, "=", 72, kSignDepth, ink);
    sign->equalSign = equal;
    eng::Object* unequal = Child(o, "UnequalSign");
    AddLabel(unequal, "\u2260", 72, kSignDepth, ink);
    unequal->SetActive(false);
    sign->unequalSign = unequal;
    return sign;
}

// The order in which objects enter introObjects is a contract with the board, which finds them by
// index and not by name.
void BuildIntro(QuorvelGridController& board, eng::Object* boardObject) {
    eng::Object* panel = Child(boardObject, "IntroPanel", {0, 180});
    AddSprite(panel, "roundedRect", {640, 440}, kIntroDepth, eng::Color::White());
    AddLabel(Child(panel, "IntroTitle", {0, 150}), "Solve the equations", 44, kIntroDepth + 1,
             Hex(QuorvelPrefs::hexDarkGrey));
    // The panel must be entry 0: the board fades that one in and out, and the pictures move with
    // it as its children.
    board.introObjects.emplace_back(panel);
    struct Picture {
        const char* name;
        const char* text;
        int size;
    };
    // A picture's place here plus one is its index on the board. The first five follow the
    // operators and the sixth, for mixed rows, is index 6. The last two become 7 and 8, which
    // SetEquations keeps hidden.
    const Picture pictures[] = {
        {"IntroAddition", "+", 200},
        {"IntroSubtraction", "\u2212", 200},
        {"IntroMultiplication", "\u00d7", 200},
        {"IntroDivision", "\u00f7", 200},
        {"IntroAny", "?", 200},
        {"IntroMixed", "+ \u2212 \u00d7 \u00f7", 110},
        {"IntroVariable", "x", 200},
        {"IntroGift", "\u2605", 200},
    };
    for (const Picture& p : pictures) {
        // The pictures share one position because the board shows at most one of them.
        eng::Object* o = Child(panel, p.name, {0, -30});
        AddLabel(o, p.text, p.size, kIntroDepth + 1, Hex(QuorvelPrefs::hexBlue));
        o->SetActive(false);
        board.introObjects.emplace_back(o);
    }
}

}  // namespace

eng::Object* BuildPuzzle3x3Template(eng::Object* parent) {
    eng::Engine& engine = parent->engine();
    AddSprites(ui::UI::Of(engine).atlases().Get(kAtlas));
    eng::Object* root = engine.CreateObject("MG_puzzle3x3", parent);
    // Built inactive so that no hook sees a half-made tree.
    root->SetActive(false);
    root->AddComponent<ui::UIPanel>();

    eng::Object* boardObject = Child(root, "NumberGrid");
    auto* board = boardObject->AddComponent<QuorvelGridController>();
    // Starting one cell left of the centre puts the three slot columns at -190, 0 and 190.
    board->equationGrid = AddGrid(Child(boardObject, "EquationGrid", {-kRowCellWidth, kRowsTop}),
                                  ui::Grid::Arrangement::Horizontal, kRowCellWidth, kRowCellHeight, 3);
    // Starting half a cell left puts a sign object at -95, between the first two columns. Its
    // second sign, one cell further, falls at 95, between the last two.
    board->operatorGrid = AddGrid(Child(boardObject, "OperatorGrid", {-kRowCellWidth / 2, kRowsTop}),
                                  ui::Grid::Arrangement::Vertical, kRowCellWidth, kRowCellHeight, 0);
    board->selectionGrid =
        AddGrid(Child(boardObject, "SelectionGrid", {-kSelectionCellWidth, kSelectionTop}),
                ui::Grid::Arrangement::Horizontal, kSelectionCellWidth, kSelectionCellHeight, 3);
    // These functions run only when SetEquations needs a widget; the grids hold none until then.
    board->equationSlotTemplate = [](eng::Object* p) { return MakeSlot(p, true); };
    board->selectionSlotTemplate = [](eng::Object* p) { return MakeSlot(p, false); };
    board->numberTileTemplate = [](eng::Object* p) { return MakeTile(p); };
    board->operatorSpriteTemplate = [](eng::Object* p) { return MakeSign(p); };
    board->autoHintSeconds = 10;
    board->moveSound = "clickSoft";
    board->buzzSound = "buzz";

    // This height lies between the lowest row slots, which end at -30, and the first selection
    // slots, which begin at -110.
    eng::Object* undo = Child(boardObject, "UndoHelper", {0, -75});
    board->undoHelper = AddLabel(undo, "Tap a number in a row to take it back", 30, kPromptDepth,
                                 Hex(QuorvelPrefs::hexDarkGrey));
    undo->SetActive(false);

    // Shown only while the idle hint blinks it; the finger points up at the hint button.
    eng::Object* pointer = Child(boardObject, "HintAttentionPointer", kPointerAt);
    board->HintAttentionPointer =
        AddSprite(pointer, "hand", {80, 80}, kPromptDepth, Hex(QuorvelPrefs::hexDarkGrey), false);
    pointer->SetActive(false);

    BuildIntro(*board, boardObject);

    eng::Object* hintButton = Child(boardObject, "HintButton", kHintButtonAt);
    AddSprite(hintButton, "circle", {kHintButtonSize, kHintButtonSize}, kSignDepth,
              Hex(QuorvelPrefs::hexYellow), false);
    eng::Object* face = Child(hintButton, "bulb");
    // At 0.6 of the button's 90 the bulb is 54 across, which leaves a yellow rim. It needs its
    // atlas named, since its drawing was added to that one.
    AddSprite(face, "bulb", {kHintButtonSize * 0.6f, kHintButtonSize * 0.6f}, kSignDepth + 1,
              eng::Color::White(), false)
        ->SetAtlas(kAtlas);
    hintButton->AddComponent<ui::TouchArea>();
    auto* hint = hintButton->AddComponent<HintController>();
    hint->hintButton = &ui::Events::Of(*hintButton);
    // The listeners below take the board itself, so it has to exist before them, and the link is
    // set while the tree is still inactive.
    hintButton->AddComponent<EnableGridButton>()->grid = board;
    board->hintController = hint;

    root->AddComponent<GridSound>()->grid = board;
    root->AddComponent<MG_puzzle3x3>()->numberGrid = board;

    root->SetActive(true);
    return root;
}

}  // namespace Quorvel
