// 3D Objects: the unfolded net of a cube or pyramid above two to four drawings of the folded
// solid; one tap picks the drawing that folds from the net. Built like Suitcase: the adapter
// holds the views, the engine-free controller makes the solids, each drawing reports its tap
// through a static callback.
#pragma once

#include <string>
#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/memory/objects3d/Objects3DModel.h"
#include "minigames/memory/suitcase/ViewTaps.h"

class TutorialHand;
namespace ui {
class Grid;
class Sprite;
}  // namespace ui

namespace Mindolo::MiniGamesCollection::Objects3D {

using SolidRecord = Object3D;

class Object3DUI : public eng::Component {
  public:
    static inline gamekit::layered::TapCallback<SolidRecord, Object3DUI> OnClickHandler;

    bool Is3D = false;
    std::vector<eng::Ref<ui::Sprite>> Sides;
    eng::Ref<ui::Sprite> answerRingSPT;
    SolidPtr Object3D;

    void Init(const SolidPtr& object3D, const std::vector<eng::Color>& colors);
    void OnItemClick();
    void AnimateAfterStart(float time);

  private:
    gamekit::layered::TapForwarding forwarding_;
};

class Object3DTutorial : public eng::Component {
  public:
    eng::Ref<TutorialHand> Hand;
    eng::Ref<ui::Sprite> ArrayToTrueAnswer;

    void StopTutorial();
};

using DrawingFactory = Object3DUI* (*)(eng::Object* parent);

class MG_Objects3D : public MiniGameController {
  public:
    static constexpr float START_ANIMATION_TIME = 0.25f;
    static constexpr float ANSWER_ANIMATION_TIME = 0.5f;

    std::vector<eng::Color> Colors;
    eng::Ref<Object3DUI> Pyramid, Cube;
    DrawingFactory Pyramid3DTemplate = nullptr, Cube3DTemplate = nullptr;
    eng::Ref<ui::Grid> Grid;
    eng::Ref<eng::Object> unAssembled;
    eng::Ref<Object3DTutorial> Tutorial;

    std::string MG_key() const override { return std::string(kKey); }
    MiniGame MG_basicConfig() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int qi) override;
    bool MG_processAnswer() override;

    void OnObject3DUIClick(const SolidPtr& object3d, Object3DUI* ui);

    Objects3DConfig CreateConfig(int differentCount) const;
    void ClearGrid();
    void InitGrid(const std::vector<SolidPtr>& items);
    Object3DUI* GetTrueAnswerUI() const;

    std::vector<Object3DUI*> drawings() const;
    const std::vector<SolidPtr>& solids() const { return solids_; }

  private:
    Objects3DController _controller;
    std::vector<eng::Ref<Object3DUI>> _itemUIList;
    std::vector<SolidPtr> solids_;
    SolidPtr _currentAnswer;
    int differentCount_ = 1;
    gamekit::layered::Subscription<decltype(Object3DUI::OnClickHandler)> subscription_;
};

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_objects3d".
eng::Object* BuildObjects3DTemplate(eng::Object* parent);

}  // namespace Mindolo::MiniGamesCollection::Objects3D
