// Dot Memory: a grid of dots lights some of them for a second; the player taps every dot that lit.
// The grid grows after each right answer and shrinks after a wrong one.
#pragma once

#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/memory/dotmemory/DotMemoryModel.h"

namespace ui {
class Sprite;
}

class MG_dotMemory : public MiniGameController {
  public:
    eng::Color activeDotColor, inactiveDotColor;
    eng::Ref<ui::Sprite> dotTemplateSPT;
    eng::Ref<eng::Object> dotsGrid;
    std::vector<eng::Ref<ui::Sprite>> dots;
    int cols = 0, rows = 0, numberOfActiveDots = 0;

    std::string MG_key() const override { return std::string(DotMemoryModel::kKey); }
    MiniGame MG_basicConfig() override;
    void MG_awake() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int i) override;
    bool MG_processAnswer() override;

    void DotOnPress(int k, bool press);
    const DotMemoryModel& model() const { return model_; }

  private:
    eng::Routine generateDots();
    void ChangeColor(ui::Sprite* dot, bool active);
    void SetDotsTouchable(bool on);

    DotMemoryModel model_;
};

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_dotmemory".
eng::Object* BuildDotMemoryTemplate(eng::Object* parent);
