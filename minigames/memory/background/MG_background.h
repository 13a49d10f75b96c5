// Background: circles shown for 2.5 s (or until the background is tapped), then outlines on a
// background of one circle's colour; one tap on an outline answers. In a tutorial the right
// outline pulses every 3 s.
#pragma once

#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/memory/background/BackgroundModel.h"
#include "platform/tween/Tweens.h"

namespace ui {
class Grid;
class Sprite;
class TouchArea;
}  // namespace ui

namespace Mindolo::MiniGamesCollection::Background {

// One circle: a clear touch box holding the disc and the outline.
struct ImageItem {
    eng::Ref<eng::Object> m_object;
    eng::Ref<ui::Sprite> m_originalSprite, m_borderSprite;
    bool isSelected = false, isActive = false;
    eng::Object* object() const;
    void SetSize(int itemSize) const;
    void SetView(bool original) const;
};

class MG_background : public MiniGameController {
  public:
    // Template parts.
    eng::Ref<ui::Grid> m_playGrid;
    eng::Ref<eng::Object> m_circleLayer, m_cellPlacerTemplate;
    eng::Ref<ui::TouchArea> m_imageItemTemplate;
    eng::Ref<ui::Sprite> m_backgroundSprite;
    std::vector<eng::Color> m_colors;
    float m_rootPanelWidth = 700;

    std::string MG_key() const override { return std::string(BackgroundModel::kKey); }
    MiniGame MG_basicConfig() override;
    void MG_awake() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int index) override;
    bool MG_processAnswer() override;

    void OnBackgroundClicked();
    void OnImageClicked(int k);

    const BackgroundModel& model() const { return model_; }
    eng::Object* Circle(int k) const {
        return k >= 0 && k < static_cast<int>(m_imageItemsPool.size())
                   ? m_imageItemsPool[static_cast<size_t>(k)].object()
                   : nullptr;
    }
    int m_itemWidth = 0, m_maxGridItems = 0;
    eng::Color m_defaultBackgroundColor;

  private:
    void CompleteQuestion();
    eng::Routine Prepare();
    eng::Routine TutorialHintRoutine();
    void PlayHint(int k);

    BackgroundModel model_;
    std::vector<ImageItem> m_imageItemsPool;
    std::vector<eng::Object*> m_cellPlacers;
    tw::Tween pending_;
    eng::RoutineHandle m_hintRoutine;
    float m_lastHintTime = 0;
    bool m_isInitialized = false;
};

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_background".
eng::Object* BuildBackgroundTemplate(eng::Object* parent);

}  // namespace Mindolo::MiniGamesCollection::Background
