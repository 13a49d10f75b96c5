// Memory: one number at a time, each written in a form of the number games (a sum, a product, a
// word...); is it the number shown before, whatever its form?
#pragma once

#include "minigames/memory/cardmemory/OneBackController.h"

namespace ui {
class Label;
}

class MG_memory : public OneBackController {
  public:
    eng::Ref<ui::Label> numberLBL, questionLBL;
    int maxNumberRange = 0;
    std::string prevNumberString, newNumberString;

    std::string MG_key() const override { return std::string(CardMemoryModel::kNumberKey); }
    MiniGame MG_basicConfig() override;
    void MG_initGame() override;

  protected:
    std::string_view TutorialText() const override { return "Compare with\nthe previous number!"; }
    void ShowFirstItem() override;
    void FirstPassEnded() override;
    int DrawDifferentItem() override;
    void ShowItem(int i) override;

  private:
    std::string codes_ = "n";
};

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_samesame".
eng::Object* BuildMemoryTemplate(eng::Object* parent);
