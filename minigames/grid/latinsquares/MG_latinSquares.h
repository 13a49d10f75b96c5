// Latin Squares: an N x N grid of coloured cells with some blanks and a tray of the numbers 1 to
// N. Numbers are dragged from the tray (or tapped, then a cell tapped) into blank cells; repeats
// in a row, a column or a colour region bob; a full grid without repeats flashes and slides away.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/grid/latinsquares/LatinSquaresModel.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/DragDrop.h"

namespace ui {
class Sprite;
}

namespace Mindolo::MiniGamesCollection::LatinSquares {

class MG_latinSquares;

// A number: on the tray it clones on drag; placed in a cell it is dragged itself, and a tap on it
// counts as a tap on its cell.
class LatinNumber : public ui::DragItem {
  public:
    eng::Ref<MG_latinSquares> controller;
    // Placed in a cell.
    bool disabled = false;

    eng::Component* CloneOnto(eng::Object& target) const override;

  protected:
    void OnDragStart() override;
    void OnDragDropStart() override;
    void OnDragDropMove(eng::Vec2 screenDelta, eng::Object* under) override;
    void OnDragDropRelease(eng::Object* surface) override;
    void OnClick() override;
};

// A cell: takes dropped numbers and taps while it is enabled (blank or filled by the player).
class LatinCell : public ui::DropContainer {
  public:
    eng::Ref<MG_latinSquares> controller;

  protected:
    void OnClick() override;
};

class MG_latinSquares : public MiniGameController {
  public:
    static constexpr float kCorrectAnswerDelay = 2;
    static constexpr float kSlideSeconds = 0.4f, kBobHeight = 10, kBobSeconds = 0.1f;
    static constexpr float kRestY = 900;
    static constexpr const char* kLayouts[] = {"159,-227", "159,-227", "159,-227", "133,-279"};

    int gridSize = 3;
    int numMissing = 3;
    std::optional<LGrid> grid;
    std::vector<eng::Color> colors;
    eng::Ref<eng::Object> gridContainer;
    eng::Ref<eng::Object> userNumberContainer;
    std::vector<eng::Ref<eng::Object>> cellObjects;
    std::vector<eng::Ref<eng::Object>> userNumberObjects;
    std::vector<tw::Tween> tweenArray;
    eng::Ref<LatinNumber> lastClickedNumber;
    eng::Vec3 gridPosition, gridPosition2{0, kRestY, 0};
    int gridContainerY = 159, userContainerY = -227;

    std::string MG_key() const override { return std::string(LGrid::kKey); }
    MiniGame MG_basicConfig() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int index) override;
    bool MG_processAnswer() override { return true; }

    // Whether numbers and cells take input now.
    bool TakesInput() const { return MG_answerOpen(); }
    // The cell widget's index in cellObjects, or -1.
    int CellIndex(const eng::Object* cellWidget) const;
    // The number a cell widget shows or holds (its label or its placed number), or -1.
    int ShownValue(int cell) const;

    void onDrop(LatinNumber& number, eng::Object& cellWidget);
    void onDragStart(LatinNumber& number);
    void onHover(eng::Object* target);
    void onUserNumberClick(LatinNumber& number);
    void onCellClick(eng::Object& cellWidget);
    // Destroys every child of the cell after its label, but `keep`.
    void ClearCell(eng::Object& cellWidget, const eng::Object* keep = nullptr);

  private:
    void FillTray();
    void BuildGrid();
    void repositionGrid();
    void RefreshBobbing();
    void StopBobbing();
    void Retint();
    void completeSequence();
    ui::Sprite* CellSprite(int i) const;
    eng::Object* BobTarget(int i) const;
};

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_latinsquares".
eng::Object* BuildLatinSquaresTemplate(eng::Object* parent);
// One cell widget and one tray number, as the game makes them per question.
eng::Object* MakeLatinCell(eng::Object* parent, MG_latinSquares& game, float size);
eng::Object* MakeLatinTraySlot(eng::Object* parent, MG_latinSquares& game, int number, float size);

}  // namespace Mindolo::MiniGamesCollection::LatinSquares
