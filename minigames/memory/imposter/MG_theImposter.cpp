/*
 * Supplies the character version of the odd-one-out game: each question draws a look-alike pair in
 * a random order, and each clone's label shows one character of it. The base class lays out the
 * clones and judges the tap; only the text differs here.
 */
#include "minigames/memory/imposter/MG_theImposter.h"

#include "platform/ui/Label.h"

MiniGame MG_theImposter::MG_basicConfig() {
    MiniGame record;
    record.title = "The Imposter";
    record.powerups = "f";
    record.timer = {-1, 10, 8, 6};
    record.penalty = {-1};
    record.questions = {4, 10};
    record.x = {3, 5, 6, 7};
    record.y = {4, 7, 8, 9};
    record.z = {1};
    return record;
}

void MG_theImposter::MG_awake() {
    // Hides the template, since just its clones belong in the grid.
    if (ui::Label* t = charTemplateLBL.get()) t->object().SetActive(false);
}

const ImposterGame::Style& MG_theImposter::style() const {
    static const Style s{.tutorialText = "Imposter!\nFind the different letter!",
                         .setsDelays = true,
                         .correctDelay = 0.3f,
                         .wrongDelay = 1.0f,
                         .scaleCap = 2,
                         .staggeredGrow = true,
                         .pulseOnRight = false,
                         .pointerSize = 90,
                         .pointerDelayWhenWrong = true};
    return s;
}

eng::Object* MG_theImposter::itemTemplate() const {
    return charTemplateLBL ? &charTemplateLBL->object() : nullptr;
}

void MG_theImposter::DrawVariants(eng::Random& random) {
    // The order is drawn too, so the pair B and 8 can give an 8 among Bs or a B among 8s.
    pair_ = Imposter::DrawCharacters(random);
}

void MG_theImposter::ShowVariant(eng::Object& item, bool isImposter) {
    // Makes a string of one character; an item without a label is left as it is.
    if (auto* label = item.GetComponent<ui::Label>())
        label->SetText(std::string(1, isImposter ? pair_.imposter : pair_.normal));
}

ui::Label* MG_theImposter::imposterLBL() const {
    return imposterItem() ? imposterItem()->GetComponent<ui::Label>() : nullptr;
}

ui::Label* MG_theImposter::clickedLBL() const {
    return clickedItem() ? clickedItem()->GetComponent<ui::Label>() : nullptr;
}
