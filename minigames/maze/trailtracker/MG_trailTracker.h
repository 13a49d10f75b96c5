// Trail Tracker: a grid with a start cell and a row of arrows; the player follows the moves in
// their head and taps the cell where the trail ends. In the tutorial the trail blinks on the grid.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/maze/trailtracker/TrailTrackerModel.h"
#include "platform/tween/Tweens.h"

namespace ui {
class Sprite;
}

namespace Mindolo::MiniGamesCollection::TrailTracker {

class MG_trailTracker : public MiniGameController {
  public:
    static constexpr float kCellPitch = 120;

    // Template parts.
    eng::Ref<eng::Object> playGrid, movesGrid;
    eng::Ref<eng::Object> cellTemplate, arrowTemplate;
    eng::Color gridCellColor, startPointColor, correctAnswerColor, wrongAnswerColor, arrowColor,
        arrowHighlightColor;

    std::string MG_key() const override { return std::string(kKey); }
    MiniGame MG_basicConfig() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int index) override;
    bool MG_processAnswer() override;

    void OnCellClicked(int cellIndex);
    ui::Sprite* CellForGridPoint(GridPoint pt) const;
    ui::Sprite* cell(int index) const;
    ui::Sprite* moveArrow(int i) const;
    ui::Sprite* trailArrow(int i) const;
    const Grid& currentGrid() const { return currentGrid_; }
    const std::vector<Direction>& moves() const { return moves_; }
    std::optional<GridPoint> answerGridPoint() const { return answerGridPoint_; }
    std::optional<GridPoint> selectedGridPoint() const { return selectedGridPoint_; }
    GridPoint startPoint() const { return startPoint_; }
    // The cell's place in the grid for point p.
    eng::Vec3 CellPosition(GridPoint p) const;
    static float SkinAngle(Direction d);

  private:
    using Pool = std::vector<eng::Ref<ui::Sprite>>;
    void SizeWidgetList(Pool& pool, eng::Object* parent, eng::Object* templ, int count, bool isCell);
    eng::Routine TutorialBlinkRoutine();
    void Blink(ui::Sprite* arrow, float delay, float step);

    Pool cells, directionButtons, tutorialDirectionButtons;
    Grid currentGrid_;
    std::vector<Direction> moves_;
    GridPoint startPoint_;
    std::optional<GridPoint> selectedGridPoint_, answerGridPoint_;
    eng::Ref<ui::Sprite> selectedCell, correctCell;
    Size size_;
};

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_trailtracker".
eng::Object* BuildTrailTrackerTemplate(eng::Object* parent);

}  // namespace Mindolo::MiniGamesCollection::TrailTracker
