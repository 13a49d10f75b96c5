/*
 * Runs the one-back game with numbers that can be written in different forms. MG_initGame fixes
 * the number range and the form codes, ShowFirstItem shows plain digits, and ShowItem asks
 * ChooseForm for a text unlike the one on the label. The player therefore has to compare values
 * and not just texts.
 */
#include "minigames/memory/cardmemory/MG_memory.h"

#include "minigames/kit/Catalogue.h"
#include "minigames/kit/Fades.h"
#include "minigames/numbers/math/QuorvelMath.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"

MiniGame MG_memory::MG_basicConfig() {
    MiniGame record;
    record.title = "Memory";
    record.key = std::string(CardMemoryModel::kNumberKey);
    record.category = MiniGameCategory::Memory;
    record.powerups = "f";
    record.timer = {-1, 6, 5, 3};
    record.penalty = {-1};
    record.questions = {4, 12, 15, 18};
    record.z = {8, 10, 15, 20};
    record.b = {"n+x", "n+-x/", "n+-x/t", "n+-x/spt"};
    return record;
}

void MG_memory::MG_initGame() {
    const std::string_view key = CardMemoryModel::kNumberKey;
    // A different number must exist: two of them, three in a tutorial where they start at 1.
    maxNumberRange = gamekit::ClampValue(key, "z", MG_z, MG_isTutorial() ? 3 : 2, 1 << 30);
    codes_ = gamekit::CatalogueText(key, "b", MG_b, "n");
    OneBackController::MG_initGame();
}

void MG_memory::ShowFirstItem() {
    if (ui::Label* q = questionLBL.get())
        q->SetText(ui::Localize(engine(), "[888888]COMPARE TO NEXT NUMBER"));
    newNumber = engine().random().Range(0, maxNumberRange);
    if (ui::Label* n = numberLBL.get()) {
        n->SetText(std::to_string(newNumber));
        // ShowItem starts its text at alpha 0 and may have left the label faded, so the first
        // number is made fully visible.
        n->SetAlpha(1);
    }
}

void MG_memory::FirstPassEnded() {
    if (ui::Label* q = questionLBL.get())
        q->SetText(ui::Localize(engine(), "[888888]COMPARE TO [000000]PREVIOUS"));
}

int MG_memory::DrawDifferentItem() {
    // The tutorial starts at 1 here, so the smallest range of 3 still leaves 1 and 2 to choose
    // from.
    return CardMemoryModel::DrawDifferent(prevNumber, MG_isTutorial() ? 1 : 0, maxNumberRange,
                                          engine().random());
}

void MG_memory::ShowItem(int i) {
    ui::Label* label = numberLBL.get();
    // The old text has to be read before SetText replaces it below; ChooseForm passes over a form
    // equal to it, so a repeated number can come back written another way.
    prevNumberString = label ? label->text() : std::string();
    eng::Random& random = engine().random();
    newNumberString = CardMemoryModel::ChooseForm(
        newNumber, codes_, i, prevNumberString,
        [&random](int number, char code) {
            return Quorvel::QuorvelMath::ToComplicatedForm(number, code, false, false, random);
        },
        [](const std::string& line) { eng::Log::Info(line); });
    if (!label) return;
    label->SetText(newNumberString);
    label->SetAlpha(0);
    MG_scope().Keep(gamekit::FadeTo(*label, 1, CardMemoryModel::kNumberFadeSeconds));
}
