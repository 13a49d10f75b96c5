// Tap The Color: remember the colours of a row of boxes, then, with the boxes closed, open for
// each dot in turn a box of the dot's colour.
#pragma once

#include <memory>
#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/memory/tapthecolor/TapTheColorModel.h"

namespace Mindolo::MiniGamesCollection::TapTheColor {

class MG_tapTheColor : public MiniGameController {
  public:
    std::vector<eng::Color> colors;
    eng::Ref<eng::Object> topPaletteParent;
    eng::Ref<eng::Object> bottomGrid;
    eng::Ref<eng::Object> memorizeItBtn;
    // Tells what to do now: remember, or open a box for the ringed dot.
    eng::Ref<eng::Object> hintLBL;
    std::vector<eng::Ref<eng::Object>> topPallete;
    std::vector<eng::Ref<eng::Object>> bottomPallete;
    int bottomPaletteCount = 2;
    int questionCounter = 0;
    bool canClickAnswer = false;

    std::string MG_key() const override { return std::string(TapTheColorModel::kKey); }
    MiniGame MG_basicConfig() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int i) override;
    bool MG_processAnswer() override;

    void OnMemorizeBtnClicked();
    void OnCellClicked(eng::Object* cell, bool press);
    void OpenCloseBox(int cardI, bool open, bool animated);
    // The current question's placing state (null before the first question).
    const TapTheColorModel::Placing* placing() const { return placing_.get(); }
    bool BoxOpen(int k) const;

  private:
    void prepareQuestion();
    void ShowTutorialHandOnNextCorrectButton(int except);
    void SetHint(const char* text);
    eng::Object* Lid(int k) const;

    TapTheColorModel::Counts counts_;
    std::unique_ptr<TapTheColorModel::Placing> placing_;
    bool memorizeListening_ = false;
};

// A box: a touchable widget with a ShareColor that paints its colour, the lid its first child.
eng::Object* BuildColorBox(eng::Object* parent, const std::string& name);
// A dot of the top row.
eng::Object* BuildColorDot(eng::Object* parent, const std::string& name);

}  // namespace Mindolo::MiniGamesCollection::TapTheColor

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_tapthecolor".
eng::Object* BuildTapTheColorTemplate(eng::Object* parent);
