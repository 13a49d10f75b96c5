// Stacked Discs: the stack falls in disc by disc; the player taps the top view that belongs to
// it. Taps count once the lowest disc has landed.
#pragma once

#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/memory/stackeddiscs/StackedDiscsModel.h"

namespace ui {
class Sprite;
}

class MG_stacked_discs : public MiniGameController {
  public:
    // The disc sprites of one stack, disc 0 the narrowest.
    struct DiscHelper {
        eng::Ref<eng::Object> discContainer;
        std::vector<eng::Ref<ui::Sprite>> discs;
        explicit DiscHelper(eng::Object* t = nullptr);
    };

    // Template parts.
    eng::Ref<eng::Object> questionContainer, answerPrototype;
    std::vector<eng::Color> discColors;
    eng::Ref<ui::Sprite> correctSPT, incorrectSPT;

    std::string MG_key() const override { return std::string(StackedDiscsModel::kKey); }
    MiniGame MG_basicConfig() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int i) override;
    bool MG_processAnswer() override;

    const StackedDiscsModel& model() const { return model_; }
    eng::Object* View(int k) const;
    eng::Object* RightView() const { return View(model_.right()); }
    int ViewCount() const { return static_cast<int>(answers.size()); }
    bool canClick() const { return canClick_; }
    const DiscHelper& question() const { return question_; }

  protected:
    void OnDisable() override;

  private:
    void SetAnswer(eng::Object* t);

    StackedDiscsModel model_;
    DiscHelper question_;
    std::vector<DiscHelper> answers;
    std::vector<eng::Vec3> questionDiscOrigins;
    bool hasCorrectAnswer = false, canClick_ = false, isInitialized = false;
};

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_stacked_discs".
eng::Object* BuildStackedDiscsTemplate(eng::Object* parent);
