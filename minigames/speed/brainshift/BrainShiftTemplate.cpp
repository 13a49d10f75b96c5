/*
 * Builds the screen: a number panel above a letter panel, the Yes and No buttons below them, and a
 * hidden success mark. RulePanel makes both panels and returns the label for the pair, while the
 * hint labels gather in one list. The finished parts are then handed to the MG_brainShift
 * component.
 */
#include "core/widgets/ScreenKit.h"
#include "minigames/speed/brainshift/MG_brainShift.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::BrainShift {

namespace {

// Dark enough under white words for 4.5 : 1.
constexpr const char* kYes = "2e7d32";
constexpr const char* kNo = "c62828";
constexpr const char* kHintInk = "555555";

// A panel with its name always shown, its rule as a fading hint and the pair in the middle.
ui::Label* RulePanel(eng::Object* root, const char* name, const char* title, const char* hint, float y,
                     const char* tint, std::vector<eng::Ref<ui::Label>>& hints) {
    // The three labels are children of the card, so their positions count from its middle and they
    // move with it.
    ui::Sprite* card = kit::Card(root, name, {0, y}, {620, 290}, kit::Hex(tint), 1);
    eng::Object* o = &card->object();
    kit::Label(o, "title", title, {0, 105}, 34, kit::Hex(kit::kInk), 2);
    // Hints are added in call order, number panel first and letter panel second.
    hints.emplace_back(kit::Label(o, "hint", hint, {0, -105}, 30, kit::Hex(kHintInk), 2));
    return kit::Label(o, "pair", "", {0, 0}, 120, kit::Hex(kit::kInk), 2);
}

}  // namespace

eng::Object* BuildBrainShiftTemplate(eng::Object* parent) {
    eng::Object* root = kit::Node(parent, "MG_brainshift");
    root->AddComponent<ui::UIPanel>();
    std::vector<eng::Ref<ui::Label>> hints;
    ui::Label* number = RulePanel(root, "numberPanel", "NUMBER", "Is the number even?", 250, "dfe8fb", hints);
    ui::Label* letter =
        RulePanel(root, "letterPanel", "LETTER", "Is the letter a vowel?", -60, "fde7d6", hints);

    eng::Object* yes = kit::Button(root, "yesButton", "Yes", {-160, -340}, {280, 130}, kit::Hex(kYes),
                                   eng::Color::White(), 52);
    eng::Object* no =
        kit::Button(root, "noButton", "No", {160, -340}, {280, 130}, kit::Hex(kNo), eng::Color::White(), 52);
    // y = 95 is halfway between the panels at 250 and -60, so the mark lies across the 20-unit gap
    // between them and overlaps both.
    ui::Sprite* mark = kit::Sprite(root, "successMark", "check", {0, 95}, {150, 150}, kit::Hex(kYes), 6);
    mark->object().SetActive(false);

    auto* game = root->AddComponent<MG_brainShift>();
    game->yesListener = yes;
    game->noListener = no;
    game->numberLabel = number;
    game->letterLabel = letter;
    // The list is handed over only after both RulePanel calls have added their hint to it.
    game->hintsGRP = hints;
    game->successMark = &mark->object();
    return root;
}

}  // namespace Mindolo::MiniGamesCollection::BrainShift
