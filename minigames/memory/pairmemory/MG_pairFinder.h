// Pair Finder: all cards face up, one picture on two of them; the player taps both.
#pragma once

#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/memory/pairmemory/PairCardsModel.h"

class MG_card;

class MG_pairFinder : public MiniGameController {
  public:
    eng::Color textCardFrontColor, imageCardFrontColor;
    eng::Ref<eng::Object> cardsGrid;
    std::vector<eng::Ref<MG_card>> cards;
    int duplicatedIndex = 0;
    eng::Ref<MG_card> prevCard;
    int taps = 0;
    float scl = 1;

    std::string MG_key() const override { return std::string(PairCardsModel::kFinderKey); }
    MiniGame MG_basicConfig() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int i) override;
    bool MG_processAnswer() override;

    void CardPressed(MG_card* card);
    // The two cards of the pair, in grid order.
    std::vector<MG_card*> PairCards() const;

  private:
    void cardOnClick(MG_card* clickedCard);
    void ViewCardAsSelected(MG_card* card);

    PairCardsModel::Grid grid_{2, 3};
};

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_pairfinder".
eng::Object* BuildPairFinderTemplate(eng::Object* parent);
