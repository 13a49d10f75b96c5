/*
 * Creates the play screen's object tree in code and stores its parts in the fields of the
 * GamesController it returns. Small helpers stack on one another: Node makes a placed object,
 * SpriteNode and LabelNode add a picture or a text to it, and ButtonNode and Cover add touch on
 * top of a sprite. Positions are relative to the parent, with the screen's centre at 0,0, x
 * growing to the right and y upwards. Depth numbers order the widgets of one panel, while the
 * surrender dialog and the countdown have panels of their own and start again from 0 inside. The
 * screen, the card template, the dialog and the countdown are left inactive.
 */
#include "core/play/GamesControllerLayout.h"

#include "core/play/CoundDownPanel.h"
#include "core/play/GamesController.h"
#include "core/play/GridTimer.h"
#include "core/play/MG_card.h"
#include "foundation/QuorvelPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Events.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace {

eng::Color Hex(const char* hex) {
    return QuorvelPrefs::hexToColor(hex);
}

// The object is made by the parent's own engine, so parent must not be null. The position is
// local: a child at {20, -50} keeps that distance when its parent is moved.
eng::Object* Node(eng::Object* parent, const char* name, eng::Vec2 pos = {}) {
    eng::Object* o = parent->engine().CreateObject(name, parent);
    o->SetLocalPosition(pos);
    return o;
}

eng::Object* SpriteNode(eng::Object* parent, const char* name, const char* sprite, eng::Vec2 pos,
                        eng::Vec2 size, eng::Color color = eng::Color::White(), int depth = 0) {
    eng::Object* o = Node(parent, name, pos);
    auto* s = o->AddComponent<ui::Sprite>();
    s->SetSpriteName(sprite);
    s->SetSize(size);
    s->SetColor(color);
    s->SetDepth(depth);
    return o;
}

eng::Object* LabelNode(eng::Object* parent, const char* name, const char* text, eng::Vec2 pos, int fontSize,
                       eng::Color color = Hex("333333"), int depth = 1) {
    eng::Object* o = Node(parent, name, pos);
    auto* l = o->AddComponent<ui::Label>();
    l->SetText(text);
    l->SetFontSize(fontSize);
    l->SetColor(color);
    l->SetDepth(depth);
    return o;
}

// A sprite that takes taps, with a label on it when text is given.
eng::Object* ButtonNode(eng::Object* parent, const char* name, const char* sprite, const char* text,
                        eng::Vec2 pos, eng::Vec2 size, eng::Color color, eng::Object** labelOut = nullptr) {
    // Depth 2 here and 3 for the text put a button over plates at depth 0 or 1, such as the
    // dialog's headerSPT.
    eng::Object* o = SpriteNode(parent, name, sprite, pos, size, color, 2);
    o->AddComponent<ui::TouchArea>();
    ui::Events::Of(*o);
    // With a null text no label is made and labelOut is not written, so a caller that passes
    // labelOut has to initialise its own pointer.
    if (text) {
        eng::Object* label = LabelNode(o, "label", text, {}, 34, eng::Color::White(), 3);
        if (labelOut) *labelOut = label;
    }
    return o;
}

// A full-screen sprite that swallows the touches under it.
eng::Object* Cover(eng::Object* parent, const char* name, eng::Color color, int depth) {
    // 750 x 1334 is the whole reference screen, so the cover reaches the edges only under a parent
    // that sits at the screen's centre.
    eng::Object* o = SpriteNode(parent, name, "white", {}, {750, 1334}, color, depth);
    o->AddComponent<ui::TouchArea>();
    return o;
}

// The root carries the touch area and the MG_card, and every visible part hangs under the offset
// child. That split lets a reveal move, turn or fade the offset while the root keeps the place it
// was given.
eng::Object* BuildCardTemplate(eng::Object* parent) {
    eng::Object* card = Node(parent, "MG_cardTemplate");
    card->SetActive(false);
    auto* w = card->AddComponent<ui::Widget>();
    w->SetSize(140, 140);
    card->AddComponent<ui::TouchArea>();
    eng::Object* offset = Node(card, "offset");
    offset->AddComponent<ui::Widget>()->SetSize(140, 140);
    eng::Object* bg = SpriteNode(offset, "cardBG", "roundedRect", {}, {140, 140}, {0.5f, 0.5f, 0.5f, 1});
    eng::Object* sprite = SpriteNode(offset, "cardSPT", "white", {}, {110, 110}, eng::Color::White(), 1);
    eng::Object* label = LabelNode(offset, "cardLBL", "", {}, 64, eng::Color::White(), 2);
    eng::Object* texture = Node(offset, "cardTXT");
    auto* t = texture->AddComponent<ui::TextureWidget>();
    t->SetSize(120, 80);
    t->SetDepth(1);
    // Depth 3 lies over the label (2), the sprite and the texture (1). It starts hidden because a
    // card begins face up; MG_card::SetFlipped switches between the sides.
    eng::Object* back =
        SpriteNode(offset, "backSideSPT", "roundedRect", {}, {140, 140}, {0.5f, 0.5f, 0.5f, 1}, 3);
    back->SetActive(false);
    auto* c = card->AddComponent<MG_card>();
    c->offset = offset;
    c->cardBG = bg;
    c->cardSPT = sprite;
    c->cardLBL = label;
    c->cardTXT = texture;
    c->backSideSPT = back;
    return card;
}

}  // namespace

// The parts are created under an inactive screen and linked to the controller as they are made. A
// part that other code has to reach must be stored in a field here; the background, the bar's
// track and the covers of the dialog and countdown are reached only through the tree.
GamesController* BuildGamesController(eng::Object* parent) {
    eng::Engine& engine = parent->engine();
    MG_card::RegisterPictures(ui::UI::Of(engine));

    eng::Object* screen = Node(parent, "GamesController");
    // Switched off before any component or child is added, so the half-built screen is not active
    // at any point.
    screen->SetActive(false);
    screen->AddComponent<ui::UIPanel>();
    auto* gc = screen->AddComponent<GamesController>();
    SpriteNode(screen, "background", "white", {}, {750, 1334}, Hex("f6f3ee"), -10);

    // The games' centre lies 40 units below the screen's centre. goodAnswerSPT uses the same {0,
    // -40}, so its check mark appears over the middle of the game; move both together.
    gc->miniGamesParent = Node(screen, "miniGamesParent", {0, -40});
    // Invisible but still a touch area. Depth 5 is above the corner buttons at 2 and below the
    // penalty label and check mark at 8, the pointer at 9 and the hand at 10 and 11.
    gc->noTouchCover = Cover(screen, "noTouchCover", eng::Color::Clear(), 5);
    gc->gridTimer = Node(screen, "gridTimer")->AddComponent<GridTimer>();

    // The top rows go down from here: title 610, clock 550, bar 505, penalty 470, dots 420. The
    // upper screen edge is at 1334 / 2 = 667.
    gc->titleLBL = LabelNode(screen, "titleLBL", "", {0, 610}, 40);
    gc->topBannerLBL =
        LabelNode(screen, "topBannerLBL", "0:00.000", {0, 550}, 44, GamesController::ClockInk());
    eng::Object* barBack = SpriteNode(screen, "timerBack", "white", {0, 505}, {750, 12}, Hex("e6e6e6"));
    (void)barBack;
    gc->timerSPT = SpriteNode(screen, "timerSPT", "white", {-375, 505}, {750, 12}, Hex("405dbc"), 1);
    // With the pivot at the left middle, x = -375 is the bar's left edge and scaling x fills it to
    // the right: a scale of 0.5 covers -375 to 0. A centred pivot would make it grow both ways
    // from the screen's edge.
    gc->timerSPT->GetComponent<ui::Sprite>()->SetPivot({0, 0.5f});
    gc->timerSPT->SetLocalScale({0, 1, 1});

    // Below the penalty label's line (470), so the label never lies over the dots.
    eng::Object* grid = Node(screen, "questionProgressDotsGrid", {0, 420});
    // The dot row's cell width is sized for a row of 900 units; this screen is 750 wide, so the
    // row is drawn at 700 / 900 and a full row still fits with a margin.
    grid->SetLocalScale({700.0f / 900.0f, 700.0f / 900.0f, 1});
    // Eleven cells of 80 units take 880, which the scale above draws about 684 wide.
    auto* g = grid->AddComponent<ui::Grid>();
    g->cellWidth = 80;
    g->cellHeight = 40;
    g->pivot = {0.5f, 0.5f};
    gc->questionProgressDotsGrid = grid;
    // The check, the cross and the ring are stacked on the circle, and nothing here hides one of
    // them; the template is switched off as a whole.
    eng::Object* dot =
        SpriteNode(screen, "questionDotTemplate", "circle", {0, 420}, {30, 30}, eng::Color::White(), 2);
    SpriteNode(dot, "right", "check", {}, {22, 22}, eng::Color::White(), 3);
    SpriteNode(dot, "wrong", "cross", {}, {22, 22}, eng::Color::White(), 3);
    SpriteNode(dot, "ring", "ring", {}, {30, 30}, QuorvelPrefs::colorLightGrey(), 3);
    dot->SetActive(false);
    gc->questionDotTemplate = dot;

    // This button and backBT share one place and size, so showing both at once would lay one over
    // the other.
    gc->surrenderBT =
        ButtonNode(screen, "surrenderBT", "cross", nullptr, {-320, 610}, {70, 70}, Hex("808080"));
    gc->backBT = ButtonNode(screen, "backBT", "back", nullptr, {-320, 610}, {70, 70}, Hex("808080"));
    // White, so the text's own colour codes (it always starts with one) show as written.
    gc->footerTutorialTextLBL =
        LabelNode(screen, "footerTutorialTextLBL", "", {0, -590}, 32, eng::Color::White());
    // The width stays at 680, which leaves 35 units on either side, and a longer text grows in
    // height.
    gc->footerTutorialTextLBL->GetComponent<ui::Label>()->SetOverflow(ui::Label::Overflow::ResizeHeight);
    gc->footerTutorialTextLBL->GetComponent<ui::Label>()->SetSize(680, 60);

    gc->penaltyWarningLBL = LabelNode(screen, "penaltyWarningLBL", "", {0, 470}, 40, Hex("c8372d"), 8);
    gc->penaltyWarningLBL->SetActive(false);
    gc->goodAnswerSPT =
        SpriteNode(screen, "goodAnswerSPT", "check", {0, -40}, {300, 300}, QuorvelPrefs::colorGreen(), 8);
    gc->goodAnswerSPT->SetActive(false);

    gc->correctAnswerPointer =
        SpriteNode(screen, "correctAnswerPointer", "arrowDown", {}, {90, 90}, Hex("ffaf59"), 9);
    gc->correctAnswerHighlight =
        SpriteNode(screen, "correctAnswerHighlight", "ring", {}, {160, 160}, QuorvelPrefs::colorGreen(), 9);

    // The hand's parts are placed around this object, so moving it carries them all. The ring sits
    // on the point itself, the hand picture to the right of it and below, and the arrows 110 units
    // away.
    eng::Object* hand = Node(screen, "tutorialHand");
    gc->tutorialHand = hand;
    gc->tutorialClickCircleSPT =
        SpriteNode(hand, "tutorialClickCircleSPT", "ring", {}, {80, 80}, Hex("405dbc"), 10);
    gc->tutorialHandClicking =
        SpriteNode(hand, "tutorialHandClicking", "hand", {20, -50}, {110, 110}, eng::Color::White(), 11);
    gc->tutorialSwipeL =
        SpriteNode(hand, "tutorialSwipeL", "arrowLeft", {-110, 0}, {70, 70}, Hex("405dbc"), 10);
    gc->tutorialSwipeR =
        SpriteNode(hand, "tutorialSwipeR", "arrowRight", {110, 0}, {70, 70}, Hex("405dbc"), 10);
    gc->tutorialSwipeUp =
        SpriteNode(hand, "tutorialSwipeUp", "arrowUp", {0, 110}, {70, 70}, Hex("405dbc"), 10);
    // Starts on the same spot as tutorialSwipeUp but is a separate object, so the two can be moved
    // apart.
    gc->tutorialSwipeUp2 =
        SpriteNode(hand, "tutorialSwipeUp2", "arrowUp", {0, 110}, {70, 70}, Hex("405dbc"), 10);
    gc->tutorialSwipeDn =
        SpriteNode(hand, "tutorialSwipeDn", "arrowDown", {0, -110}, {70, 70}, Hex("405dbc"), 10);
    hand->SetActive(false);

    gc->MG_cardTemplate = BuildCardTemplate(screen)->GetComponent<MG_card>();

    eng::Object* dialog = Node(screen, "surrenderPopup");
    // Panel depth 20 is above the countdown's 15, so the dialog comes out on top if both are open.
    dialog->AddComponent<ui::UIPanel>()->SetDepth(20);
    Cover(dialog, "blocker", {0, 0, 0, 0.5f}, 0);
    gc->surrenderPopup.root = dialog;
    // This plate is the dialog's whole body: 420 high around y = 40, it covers -170 to 250. The
    // title at 170 and both buttons fit inside, the lower button ending at -80 - 45 = -125.
    gc->surrenderPopup.headerSPT =
        SpriteNode(dialog, "headerSPT", "roundedRect", {0, 40}, {560, 420}, eng::Color::White(), 1);
    gc->surrenderPopup.titleLBL = LabelNode(dialog, "titleLBL", "SURRENDER?", {0, 170}, 44, Hex("333333"), 2);
    eng::Object* quitLabel = nullptr;
    gc->surrenderPopup.surrenderConfirmBT = ButtonNode(dialog, "surrenderConfirmBT", "roundedRect", "QUIT",
                                                       {0, 40}, {360, 90}, Hex("ff6d63"), &quitLabel);
    gc->surrenderPopup.quitButtonLBL = quitLabel;
    gc->surrenderPopup.replayBT =
        ButtonNode(dialog, "replayBT", "roundedRect", "REPLAY", {0, -80}, {360, 90}, Hex("405dbc"));
    dialog->SetActive(false);

    eng::Object* countdown = Node(screen, "countDownPanel");
    countdown->AddComponent<ui::UIPanel>()->SetDepth(15);
    // Opaque and in the background's own colour, so the game underneath stays hidden while the
    // countdown is up.
    Cover(countdown, "cover", Hex("f6f3ee"), 0);
    auto* panel = countdown->AddComponent<CoundDownPanel>();
    // The number grows in from four times its size: at that size it still stays clear of the
    // name above it and of the go button below.
    panel->modeLBL = LabelNode(countdown, "modeLBL", "PRACTICE", {0, 370}, 40);
    panel->playerNameLBL = LabelNode(countdown, "playerNameLBL", "", {0, 290}, 48);
    // A player's name is free text, so it is shown literally and a colour code inside it is not
    // acted on.
    panel->playerNameLBL->GetComponent<ui::Label>()->SetLiteral(true);
    // At four times 100 the number is about 400 high and spans -260 to 140, between the name at
    // 290 and the button's top edge at -410.
    panel->counterLabel = LabelNode(countdown, "counterLabel", "3", {0, -60}, 100, Hex("405dbc"), 2);
    panel->goButton =
        ButtonNode(countdown, "goButton", "roundedRect", "GO", {0, -460}, {300, 100}, Hex("51b38c"));
    countdown->SetActive(false);
    gc->countDownPanel = panel;
    return gc;
}
