// Silverwares: a grid of one piece of cutlery, turned this way and that, with one other piece
// among them; one tap on the odd piece answers.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/speed/silverwares/SilverwaresModel.h"

namespace ui {
class Sprite;
}

class MG_silverwares : public MiniGameController {
  public:
    static constexpr const char* kAtlas = "Silverwares";

    eng::Ref<ui::Sprite> silverwareTemplateSPT;
    eng::Ref<eng::Object> charsGrid;
    int numberOfChars = 0;
    std::array<std::string, 3> silverwareNames{Silverwares::kNames[0], Silverwares::kNames[1],
                                               Silverwares::kNames[2]};
    eng::Ref<ui::Sprite> imposterLBL;
    eng::Ref<ui::Sprite> clickedLBL;
    float scl = 1;

    std::string MG_key() const override { return std::string(Silverwares::kKey); }
    MiniGame MG_basicConfig() override;
    void MG_awake() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int i) override;
    bool MG_processAnswer() override;

    void PictureClicked(ui::Sprite* picture);
    // The pictures of the current question, in grid order.
    const std::vector<eng::Ref<ui::Sprite>>& pictures() const { return pictures_; }
    const Silverwares::Question& question() const { return question_; }

  private:
    Silverwares::Grid grid_;
    Silverwares::Question question_;
    std::vector<eng::Ref<ui::Sprite>> pictures_;
};

// The screen at the 750 x 1334 reference, registered as "MiniGames/MG_silverwares".
eng::Object* BuildSilverwaresTemplate(eng::Object* parent);
