// Card Memory: one picture card of the Shapes collection at a time; is it the card shown before?
#pragma once

#include "minigames/memory/cardmemory/OneBackController.h"

class MG_card;

class MG_cardMemory : public OneBackController {
  public:
    // Where the card stands; the card itself is made from the play screen's template.
    eng::Ref<eng::Object> cardAnchor;
    eng::Ref<MG_card> card;

    std::string MG_key() const override { return std::string(CardMemoryModel::kCardKey); }
    MiniGame MG_basicConfig() override;
    void MG_initGame() override;

  protected:
    std::string_view TutorialText() const override { return "Compare to\nthe previous Card!"; }
    void ShowFirstItem() override;
    int DrawDifferentItem() override;
    void ShowItem(int i) override;

  private:
    void Reveal();
};

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_cardmemory".
eng::Object* BuildCardMemoryTemplate(eng::Object* parent);
