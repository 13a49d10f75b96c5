/*
 * Supplies the colour version of the odd-one-out game: a percentage becomes a ratio, each question
 * draws a palette colour and its shade, and each tile is tinted with one of the two. The base
 * class calls InitPlay before the first question and DrawVariants before ShowVariant, so ratio and
 * shades are ready when read.
 */
#include "minigames/memory/imposter/MG_ColorImposter.h"

#include "foundation/QuorvelPrefs.h"
#include "platform/ui/Sprite.h"

MiniGame MG_ColorImposter::MG_basicConfig() {
    MiniGame record;
    record.title = "Color Imposter";
    record.powerups = "f";
    record.timer = {-1, 10};
    record.penalty = {-1};
    record.questions = {4, 10};
    record.x = {3, 5, 6, 7};
    record.y = {4, 7, 8, 9};
    record.z = {75, 80, 85, 90};
    return record;
}

void MG_ColorImposter::OnEnable() {
    MiniGameController::OnEnable();
    // Later enables skip the hiding, so it happens once per component.
    if (templateHidden_) return;
    templateHidden_ = true;
    if (ui::Sprite* t = tileTemplateSPT.get()) t->object().SetActive(false);
}

const ImposterGame::Style& MG_ColorImposter::style() const {
    static const Style s{.tutorialText = "Imposter!\nFind the different color!",
                         .setsDelays = false,
                         .scaleCap = 1.5f,
                         .staggeredGrow = false,
                         .pulseOnRight = true,
                         .pointerSize = 100,
                         .pointerDelayWhenWrong = true};
    return s;
}

// A null result makes the base class leave the question without items.
eng::Object* MG_ColorImposter::itemTemplate() const {
    return tileTemplateSPT ? &tileTemplateSPT->object() : nullptr;
}

void MG_ColorImposter::InitPlay() {
    // The clamped value is stored back before the division: 80 gives a ratio of 0.8, and 120
    // becomes 99 and gives 0.99.
    MG_z = Imposter::ClampShadePercent(MG_key(), MG_z);
    darkerRatio = static_cast<float>(MG_z) / 100.0f;
}

void MG_ColorImposter::DrawVariants(eng::Random& random) {
    shades_ = Imposter::DrawShades(QuorvelPrefs::MDcolors, darkerRatio, random);
}

void MG_ColorImposter::ShowVariant(eng::Object& item, bool isImposter) {
    if (auto* sprite = item.GetComponent<ui::Sprite>())
        sprite->SetColor(isImposter ? shades_.imposter : shades_.normal);
}

ui::Sprite* MG_ColorImposter::imposterSPT() const {
    return imposterItem() ? imposterItem()->GetComponent<ui::Sprite>() : nullptr;
}

ui::Sprite* MG_ColorImposter::clickedSPT() const {
    return clickedItem() ? clickedItem()->GetComponent<ui::Sprite>() : nullptr;
}
