// Dot Sequence: dots appear one after another on a 7 x 7 field and go dark; the player taps them
// in the order they appeared. One more dot after a right answer, one fewer after a wrong one.
#pragma once

#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/memory/dotsequence/DotSequenceModel.h"

namespace ui {
class Sprite;
}

class MG_dotSequence : public MiniGameController {
  public:
    eng::Color activeDotColor, inactiveDotColor;
    eng::Ref<ui::Sprite> dotTemplateSPT;
    eng::Ref<eng::Object> dotsContainer;
    std::vector<eng::Ref<ui::Sprite>> dots;

    std::string MG_key() const override { return std::string(DotSequenceModel::kKey); }
    MiniGame MG_basicConfig() override;
    void MG_awake() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int i) override;
    bool MG_processAnswer() override;

    void DotOnClick(int k, bool press);
    const DotSequenceModel& model() const { return model_; }

  private:
    eng::Routine generateDots();
    void ChangeColor(ui::Sprite* dot, bool active, bool animated);

    DotSequenceModel model_;
};

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_dotsequence".
eng::Object* BuildDotSequenceTemplate(eng::Object* parent);
