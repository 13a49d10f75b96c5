// The views of Suitcase: a cell of a basket (or the question cell) showing one fruit, a basket
// that lays its cells out and takes the turn or mirror of the question, and the tutorial hand
// that taps the answer cell every 2 s.
#pragma once

#include <string>
#include <vector>

#include "minigames/memory/suitcase/SuitcaseModel.h"
#include "minigames/memory/suitcase/ViewTaps.h"
#include "platform/engine/Object.h"

class TutorialHand;
namespace ui {
class Grid;
class Sprite;
}  // namespace ui

namespace Mindolo::MiniGamesCollection::MG_Suitcase {

class SuitcaseCellUI : public eng::Component {
  public:
    static inline gamekit::layered::TapCallback<SuitcaseItem, SuitcaseCellUI> OnClickHandler;

    eng::Ref<ui::Sprite> ItemUI;
    // The cell's own background.
    eng::Ref<ui::Sprite> cellSPT;
    ItemPtr Item;

    void Init(const std::vector<eng::Color>& colors, const std::vector<std::string>& typeNames,
              bool isVisibleItem, int itemSize, ItemPtr item);
    void OnItemClick();
    void AnimateAfterStart(float time);
    void AnimateAsTrueAnswer(float time);
    void AnimateAsTrueAnswerAfterCorrectAnswer(float time);
    void AnimateAsTrueAnswerAfterIncorrectAnswer(float time);
    bool takesTap() const { return forwarding_.attached(); }

  private:
    gamekit::layered::TapForwarding forwarding_;
};

// Builds a fresh cell (background sprite, fruit sprite "ItemUI") under the parent.
using CellFactory = SuitcaseCellUI* (*)(eng::Object* parent);

class SuitcaseUI : public eng::Component {
  public:
    static constexpr int CellSize3x3 = 86;
    static constexpr int CellSize4x4 = 65;

    eng::Ref<ui::Grid> Grid;
    eng::Ref<ui::Sprite> BG;
    eng::Ref<ui::Sprite> Handle;
    eng::Color OriginalColor, RotatedColor;
    CellFactory CellTemplate = nullptr;

    void Init(const SuitcaseConfig& config, const SuitcaseQuestion& question, bool isRotated,
              const std::vector<eng::Color>& colors, const std::vector<std::string>& itemSpriteNames);
    void ClearGrid();
    void ResetSuitcaseUIAction();
    SuitcaseCellUI* CreateCell(const std::vector<ItemPtr>& items, int x, int y, eng::Color cellColor,
                               int cellSize, const std::vector<eng::Color>& itemColors,
                               const std::vector<std::string>& itemSpriteNames, bool isRotatedSuitcase);
    void DoSuitcaseUIAction(const SuitcaseQuestion& question);
    SuitcaseCellUI* GetSuitcaseCellUIWithItem(const ItemPtr& item) const;
    void AnimateCellsAsTrueAnswer(const ItemPtr& answer, float time);
    void AnimateCellsAsFalseAnswer(const ItemPtr& answer, float time);

    std::vector<SuitcaseCellUI*> cells() const;

  private:
    std::vector<eng::Ref<SuitcaseCellUI>> _cellUIList;
};

class SuitcaseTutorial : public eng::Component {
  public:
    eng::Ref<TutorialHand> Hand;

    void StartTutorial(SuitcaseCellUI* initCellPosition, SuitcaseCellUI* trueAnswer);
    void StopTutorial();
};

}  // namespace Mindolo::MiniGamesCollection::MG_Suitcase
