/*
 * Supplies the face version of the odd-one-out game: each question draws two different positions
 * in the list of face names, and each clone turns one of them into a sprite name. The base class
 * draws the pair once per question, before any clone is dressed.
 */
#include "minigames/memory/imposter/MG_imposterEmoji.h"

#include <string>

#include "platform/ui/Sprite.h"

MiniGame MG_imposterEmoji::MG_basicConfig() {
    MiniGame record;
    record.title = "Imposter Emoji";
    record.powerups = "f";
    record.timer = {-1, 10};
    record.penalty = {-1};
    record.questions = {4, 10};
    record.x = {3, 5, 6, 7};
    record.y = {4, 7, 8, 9};
    record.z = {1};
    return record;
}

void MG_imposterEmoji::MG_awake() {
    // The template itself stays out of sight; the base class activates each clone it makes.
    if (ui::Sprite* t = emojiTemplateSPT.get()) t->object().SetActive(false);
}

const ImposterGame::Style& MG_imposterEmoji::style() const {
    // Built on the first call and kept, so the returned reference stays valid.
    static const Style s{.tutorialText = "Imposter!\nFind the different letter!",
                         .setsDelays = true,
                         .correctDelay = 0.3f,
                         .wrongDelay = 1.2f,
                         .scaleCap = 2,
                         .staggeredGrow = false,
                         .pulseOnRight = true,
                         .pointerSize = 90,
                         .pointerDelayWhenWrong = false};
    return s;
}

eng::Object* MG_imposterEmoji::itemTemplate() const {
    return emojiTemplateSPT ? &emojiTemplateSPT->object() : nullptr;
}

void MG_imposterEmoji::DrawVariants(eng::Random& random) {
    pair_ = Imposter::DrawEmoji(random);
}

void MG_imposterEmoji::ShowVariant(eng::Object& item, bool isImposter) {
    // Position 1 is "sad" and becomes "emoticon_sad", a sprite that must exist in the atlas set on
    // the template.
    const auto name = emojiNames[static_cast<size_t>(isImposter ? pair_.imposter : pair_.normal)];
    if (auto* sprite = item.GetComponent<ui::Sprite>())
        sprite->SetSpriteName(std::string(Imposter::kEmoticonPrefix) + std::string(name));
}

// Null while the question has no imposter item.
ui::Sprite* MG_imposterEmoji::imposterLBL() const {
    return imposterItem() ? imposterItem()->GetComponent<ui::Sprite>() : nullptr;
}

ui::Sprite* MG_imposterEmoji::clickedLBL() const {
    return clickedItem() ? clickedItem()->GetComponent<ui::Sprite>() : nullptr;
}
