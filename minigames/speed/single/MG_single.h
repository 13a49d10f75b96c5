// Single and Unique: face-up cards on a grid, every picture on two cards but one; one tap on the
// card that stands alone answers. Single fills its grid with cards, Unique leaves empty places
// between them. The two share everything but their records and their looks.
#pragma once

#include <string>
#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/speed/single/SingleModel.h"

class MG_card;

class SingleCardsGame : public MiniGameController {
  public:
    eng::Color textCardFrontColor, imageCardFrontColor;
    eng::Ref<eng::Object> cardsGrid;
    std::vector<eng::Ref<MG_card>> cards;
    int singleCardIndex = 0;
    // The picture of the card the player pressed; -1 until a press of this question.
    int userCardIndex = -1;
    float scl = 1;

    void MG_initGame() override;
    void MG_prepareQuestion(int i) override;
    bool MG_processAnswer() override;

    void CardPressed(MG_card* card, bool down);
    MG_card* SingleCard() const;
    // Unique's empty places of the current question.
    const std::vector<eng::Ref<eng::Object>>& emptyPlaces() const { return emptyPlaces_; }
    const SingleCards::Setup& setup() const { return setup_; }
    SingleCards::Variant variant() const { return variant_; }

  protected:
    explicit SingleCardsGame(SingleCards::Variant variant) : variant_(variant) {}
    // The record both games share; the caller sets the title and the parameters.
    MiniGame BaseRecord() const;

  private:
    bool dealsFromShapes() const;
    MG_card* MakeCard(eng::Object* grid, int value, int k);

    SingleCards::Variant variant_;
    SingleCards::Setup setup_;
    std::vector<eng::Ref<eng::Object>> emptyPlaces_;
};

class MG_single : public SingleCardsGame {
  public:
    MG_single() : SingleCardsGame(SingleCards::Variant::Single) {}
    std::string MG_key() const override { return std::string(SingleCards::kSingleKey); }
    MiniGame MG_basicConfig() override;
};

// The screen at the 750 x 1334 reference, registered as "MiniGames/MG_single".
eng::Object* BuildSingleTemplate(eng::Object* parent);
