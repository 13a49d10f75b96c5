// Pair Memory: the cards show face up for three seconds and turn face down; the player turns two
// at a time until every pair is found.
#pragma once

#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/memory/pairmemory/PairCardsModel.h"

class MG_card;

class MG_PairMemory : public MiniGameController {
  public:
    eng::Color textCardBackColor, textCardFrontColor, imageCardBackColor, imageCardFrontColor;
    eng::Ref<eng::Object> cardsGrid;
    std::vector<eng::Ref<MG_card>> cards;
    eng::Ref<MG_card> prevCard;
    int remainingPairs = 0;
    bool waitingForStart = false, waitingForCardFlip = false;

    std::string MG_key() const override { return std::string(PairCardsModel::kMemoryKey); }
    MiniGame MG_basicConfig() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int i) override;
    bool MG_processAnswer() override;

    // A press on a card.
    void CardPressed(MG_card* card);

  private:
    eng::Routine generatecards();
    eng::Routine cardOnClick_routine(eng::Ref<MG_card> clickedCard);

    PairCardsModel::Grid grid_{2, 3};
};

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_pairmemory".
eng::Object* BuildPairMemoryTemplate(eng::Object* parent);
