// Funnel: a row of cards to remember drops through a funnel and comes out one short; the player
// picks the missing card among the candidates.
#pragma once

#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/memory/funnel/FunnelModel.h"

class MG_card;

namespace Mindolo::MiniGamesCollection::MG_funnel {

class MG_funnel : public MiniGameController {
  public:
    eng::Ref<eng::Object> funnelGO;
    eng::Ref<eng::Object> buttonsGrid;
    eng::Ref<eng::Object> clickToAdvanceBT;
    // "Which card is missing?", shown with the candidates.
    eng::Ref<eng::Object> questionLBL;
    std::vector<eng::Ref<MG_card>> cards;
    std::vector<eng::Ref<MG_card>> buttons;
    int numberOfCards = 3, numberOfButtons = 3;
    int _missingCardIndex = 0;
    int _correctButtonPos = 0;
    int _userButtonPos = -1;
    bool canClick = false, waitForTimeoutOrClick = false;
    float scl = 1;
    eng::Color rowCardColor, candidateColor, faceTextColor;

    std::string MG_key() const override { return std::string(FunnelModel::kKey); }
    MiniGame MG_basicConfig() override;
    void MG_awake() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int i) override;
    bool MG_processAnswer() override;

    void ClearUI();
    MG_card* CorrectButton() const;

  private:
    eng::Routine DisplayQuestion_Routine();
    void CandidatePressed(MG_card* candidate);
};

}  // namespace Mindolo::MiniGamesCollection::MG_funnel

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_funnel".
eng::Object* BuildFunnelTemplate(eng::Object* parent);
