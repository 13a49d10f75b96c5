// Suitcase: a basket as packed, the same basket turned or mirrored with two or three fruit
// missing, and one of the missing fruit to put back with one tap on the turned basket. The
// adapter holds the scene's views; the question is the engine-free controller's.
#pragma once

#include <string>
#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/memory/suitcase/SuitcaseModel.h"
#include "minigames/memory/suitcase/SuitcaseViews.h"

namespace Mindolo::MiniGamesCollection::MG_Suitcase {

using SuitcaseView = SuitcaseUI;

class MG_Suitcase : public MiniGameController {
  public:
    static constexpr const char* RotateAction = "rotate";
    static constexpr const char* RotateAndMirrorAction = "rotateAndMirror";
    static constexpr float START_ANIMATION_TIME = 0.25f;
    static constexpr float ANSWER_ANIMATION_TIME = 0.5f;

    std::vector<eng::Color> Colors;
    std::vector<std::string> ItemSpriteNames;
    eng::Ref<SuitcaseView> SuitcaseUI;
    eng::Ref<SuitcaseView> RotatedSuitcaseUI;
    eng::Ref<SuitcaseCellUI> QuestionCell;
    eng::Ref<SuitcaseTutorial> Tutorial;

    std::string MG_key() const override { return std::string(kKey); }
    MiniGame MG_basicConfig() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int index) override;
    bool MG_processAnswer() override;

    void OnSuitcaseCellUIClick(const ItemPtr& item, SuitcaseCellUI* ui);

    const SuitcaseQuestion& question() const { return question_; }
    const SuitcaseConfig& config() const { return config_; }
    const ItemPtr& currentItemQuestion() const { return _currentItemQuestion; }

  private:
    SuitcaseController _controller;
    SuitcaseConfig config_;
    SuitcaseQuestion question_;
    SuitcaseLimits limits_{3, 3, 5};
    ItemPtr _currentItemQuestion, _currentItemAnswer;
    gamekit::layered::Subscription<decltype(SuitcaseCellUI::OnClickHandler)> subscription_;
};

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_suitcase".
eng::Object* BuildSuitcaseTemplate(eng::Object* parent);

}  // namespace Mindolo::MiniGamesCollection::MG_Suitcase
