// DNA 1: a long strand of letters that the player drags up and down until a segment that pairs
// with the primase's primer lies level with it, then docks the primase with a left swipe or a tap.
// A dock beside no matching segment buzzes and locks input for a second.
#pragma once

#include <string>
#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/memory/dna/BasePairWG.h"
#include "minigames/memory/dna/DnaModel.h"

namespace ui {
class Grid;
class Sprite;
class Widget;
}  // namespace ui

namespace Mindolo::MiniGamesCollection::MG_DNA {

class MG_DNAprimase : public MiniGameController {
  public:
    // Template parts.
    eng::Ref<eng::Object> acid1Template, acid2Template;
    eng::Ref<ui::Widget> scrollAreaWG;
    eng::Ref<eng::Object> dnaTF;
    eng::Ref<ui::Grid> primaseGrid;
    eng::Ref<eng::Object> primaseGRP;
    eng::Ref<ui::Sprite> primaseSPT;
    std::array<eng::Color, 4> atcgColors{};
    eng::Ref<eng::Object> tutorialHandPosition1, tutorialHandPosition2;

    std::string MG_key() const override { return std::string(primase::kKey); }
    MiniGame MG_basicConfig() override;
    void MG_awake() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int qi) override;
    bool MG_processAnswer() override { return true; }

    void swipe(eng::Object* dragged, eng::Vec2 delta);
    void RefreshDNA();
    void PrimaseAttempt();

    // What tests and the solver read.
    const std::string& DNAacids() const { return DNAacids_; }
    const std::string& primerAcids() const { return primerAcids_; }
    int segmentStart() const { return segmentStart_; }
    int dnaLength() const { return dnaLength_; }
    int primerLength() const { return primerLength_; }
    int pairPoolSize() const { return pairPoolSize_; }
    float dnaY() const { return dnaY_; }
    float dnaYmomentum() const { return dnaYmomentum_; }
    bool lockedOut() const;
    BasePairWG* currentAcid1() const { return currentAcid1_.get(); }
    const std::vector<eng::Ref<BasePairWG>>& poolPairs() const { return poolPairs_; }
    int AreaHeight() const;

  protected:
    void Update() override;

  private:
    bool TakesInput() const;

    std::vector<eng::Ref<BasePairWG>> poolPairs_;
    eng::Ref<BasePairWG> currentAcid1_;
    float dnaY_ = 0, dnaYmomentum_ = 0, primaseMoveInX_ = 0, mistakeWaitUntil_ = 0;
    bool isSwiping_ = false;
    int dnaLength_ = 0, primerLength_ = 0, pairPoolSize_ = 0, segmentStart_ = 0;
    std::string DNAacids_, primerAcids_;
};

// The screen of DNA 1 at the 750 x 1334 reference, registered as "MiniGames/MG_dna1".
eng::Object* BuildDNAprimaseTemplate(eng::Object* parent);

}  // namespace Mindolo::MiniGamesCollection::MG_DNA
