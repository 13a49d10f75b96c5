// DNA 2: a strand of base pairs rises by itself; from the sixth pair on each lacks its partner
// letter, and the player completes them in order with the four letter buttons. A wrong letter
// locks input and the strand for a second. The whole strand is the play's one question.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/memory/dna/BasePairWG.h"
#include "minigames/memory/dna/DnaModel.h"

namespace ui {
class Label;
class Sprite;
class Widget;
}  // namespace ui

namespace Mindolo::MiniGamesCollection::MG_DNA {

class MG_DNApolymerase : public MiniGameController {
  public:
    // Template parts. The buttons are labelled A, T, C, G in this order.
    std::array<eng::Ref<ui::Label>, 4> answerButtons;
    eng::Ref<eng::Object> basePairTemplate;
    eng::Ref<ui::Widget> scrollAreaWG;
    eng::Ref<eng::Object> dnaTF;
    eng::Ref<ui::Sprite> polymeraseSPT;
    std::array<eng::Color, 4> atcgColors{};

    std::string MG_key() const override { return std::string(polymerase::kKey); }
    MiniGame MG_basicConfig() override;
    void MG_awake() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int qi) override;
    bool MG_processAnswer() override { return true; }

    void OnClick(eng::Object* button);
    void ShowTutorialHand(float delay);
    BasePairWG* currentPoolPair();

    // What tests and the solver read.
    const std::string& entireDNApairs() const { return entireDNApairs_; }
    int currentPairI() const { return currentPairI_; }
    int dnaLength() const { return dnaLength_; }
    int pairPoolSize() const { return pairPoolSize_; }
    float dnaY() const { return dnaY_; }
    bool lockedOut() const;
    int AreaHeight() const;

  protected:
    void Update() override;

  private:
    std::vector<eng::Ref<BasePairWG>> poolPairs_;
    eng::Ref<BasePairWG> currentPoolPair_;
    float dnaY_ = 0, dnaDy_ = 0, polymeraseX_ = 0, mistakeWaitUntil_ = 0;
    int dnaLength_ = 0, pairPoolSize_ = 0, currentPairI_ = 0;
    std::string entireDNApairs_;
};

// The screen of DNA 2 at the 750 x 1334 reference, registered as "MiniGames/MG_dna2".
eng::Object* BuildDNApolymeraseTemplate(eng::Object* parent);

}  // namespace Mindolo::MiniGamesCollection::MG_DNA
