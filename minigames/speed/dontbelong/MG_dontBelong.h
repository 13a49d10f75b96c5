// Don't Belong: a grid of coloured symbols in which every symbol has a twin but one; one tap on
// the odd one answers. Built like Suitcase: the adapter holds the views, the engine-free
// controller makes the symbols, each view reports its tap through a static callback.
#pragma once

#include <string>
#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/memory/suitcase/ViewTaps.h"
#include "minigames/speed/dontbelong/DontBelongModel.h"

class TutorialHand;
namespace ui {
class Grid;
class Sprite;
}  // namespace ui

namespace Mindolo::MiniGamesCollection::DontBelong {

class DontBelongItemUI : public eng::Component {
  public:
    static inline gamekit::layered::TapCallback<DontBelongItem, DontBelongItemUI> OnClickHandler;

    eng::Ref<ui::Sprite> Sprite;
    ItemPtr item;

    void Init(const ItemPtr& item, const std::vector<eng::Color>& itemColors,
              const std::vector<std::string>& itemSpriteNames);
    void OnItemClick();
    void Blink(bool on);
    bool blinking() const;
    void AnimateAfterStart(float time);
    void AnimateAsTrueAnswer(float time);
    void AnimateAsFalseAnswer(float time, float delay);

  private:
    gamekit::layered::TapForwarding forwarding_;
};

using ViewFactory = eng::Object* (*)(eng::Object* parent);

}  // namespace Mindolo::MiniGamesCollection::DontBelong

// The tutorial hint: the odd symbol starts to pulse 2 s after the question shows.
class DontBelongTutorial : public eng::Component {
  public:
    eng::Ref<TutorialHand> Hand;

    void StartTutorial(Mindolo::MiniGamesCollection::DontBelong::DontBelongItemUI* item);
    void StopTutorial();
};

namespace Mindolo::MiniGamesCollection::DontBelong {

class MG_dontBelong : public MiniGameController {
  public:
    static constexpr float START_ANIMATION_TIME = 0.25f;
    static constexpr float ANSWER_ANIMATION_TIME = 0.5f;

    eng::Ref<ui::Grid> Grid;
    ViewFactory ItemUITemplate = nullptr;
    ViewFactory DummyUITemplate = nullptr;
    std::vector<std::string> ItemSpriteNames;
    eng::Ref<DontBelongTutorial> Tutorial;
    std::vector<eng::Color> ItemColors;

    std::string MG_key() const override { return std::string(kKey); }
    MiniGame MG_basicConfig() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int index) override;
    bool MG_processAnswer() override;

    void OnItemUIClick(const ItemPtr& item, DontBelongItemUI* ui);

    DontBelongConfig CreateConfig(int gridWidth, int gridHeight, int sameItemCount);
    void ClearGrid();
    void InitGrid(const std::vector<ItemPtr>& items, const DontBelongConfig& config);
    eng::Object* CreateCell(const std::vector<ItemPtr>& items, const DontBelongConfig& config, int x, int y);
    DontBelongItemUI* GetTrueAnswerUI() const;
    std::vector<DontBelongItemUI*> GetFalseAnswersUI() const;
    void AnimateItemsAfterTrueAnswer(float time);
    void AnimateItemsAfterFalseAnswer(float time);

    const std::vector<ItemPtr>& items() const { return items_; }
    const DontBelongConfig& config() const { return config_; }
    std::vector<DontBelongItemUI*> views() const;

  protected:
    void Awake() override;

  private:
    std::unique_ptr<DontBelongController> _controller;
    std::vector<eng::Ref<DontBelongItemUI>> _itemUIList;
    std::vector<eng::Ref<eng::Object>> _dummyUIList;
    std::vector<ItemPtr> items_;
    DontBelongConfig config_;
    DontBelongLimits limits_{3, 3, 6};
    ItemPtr currentAnswer;
    gamekit::layered::Subscription<decltype(DontBelongItemUI::OnClickHandler)> subscription_;
};

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_dontbelong".
eng::Object* BuildDontBelongTemplate(eng::Object* parent);

}  // namespace Mindolo::MiniGamesCollection::DontBelong
