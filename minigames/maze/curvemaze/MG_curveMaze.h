// Curve Maze: a board of quarter-arc tiles between a mouse above and the cheese and cats below.
// A press turns a tile and the mouse's path is redrawn; when it leaves through the cheese the
// mouse runs there, through a cat the cat runs up the path. The board and its paths are
// CurveMazeModel's; this controller builds the tiles, unrolls the path and plays the runs.
#pragma once

#include <string>
#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/maze/curvemaze/CurveMazeModel.h"

namespace ui {
class Sprite;
}

namespace Mindolo::MiniGamesCollection::Maze {

// One tile: its two arcs; the object turns by -90 degrees when flipped.
class TruchetTile : public eng::Component {
  public:
    eng::Ref<ui::Sprite> topArc, bottomArc;
    eng::Color defaultArcColor;
    int index = 0;
    eng::Ref<ui::Sprite> occupantSPT;
    int dotIndex = -1;
    int pass = -1;
    float rotZ = 0;

    bool flipped() const { return flipped_; }
    // Assigning turns the tile over, whatever value is given.
    void SetFlipped(bool);
    void ResetArcs();
    // The exit direction for a path travelling directionPrev into the tile; colours its arc.
    int directionNext(int directionPrev, eng::Color pathColor);

  private:
    bool flipped_ = false;
};

class MG_curveMaze : public MiniGameController {
  public:
    static constexpr float kTileSize = 100;
    static constexpr float kStepSeconds = 0.1f;

    // Template parts.
    eng::Ref<eng::Object> tileTemplateSPT;
    eng::Ref<ui::Sprite> mouseSPT, mouseRedPointerSPT, cheeseSPT;
    std::vector<eng::Ref<ui::Sprite>> catsSPT;
    eng::Ref<eng::Object> tilesGrid;
    eng::Color path1Color;

    std::string MG_key() const override { return std::string(CurveMazeModel::kKey); }
    MiniGame MG_basicConfig() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int qi) override;
    bool MG_processAnswer() override;

    void ClickOnTile(TruchetTile* tile);

    const CurveMazeModel& model() const { return model_; }
    TruchetTile* tile(int index) const;
    bool isDrawingPath() const { return isDrawingPath_; }
    float scl() const { return scl_; }
    int passIndex() const { return passIndex_; }

  protected:
    void OnEnable() override;

  private:
    void OnTilePress(TruchetTile* tile);
    eng::Routine DrawPath(int index0, eng::Color pathColor);
    void ShowRedPointer();
    void StopRuns();

    CurveMazeModel model_;
    std::vector<eng::Ref<TruchetTile>> tiles_;
    int passIndex_ = 0;
    bool success_ = false;
    float scl_ = 1;
    bool isDrawingPath_ = false;
    eng::RoutineHandle drawing_;
};

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_curvemaze".
eng::Object* BuildCurveMazeTemplate(eng::Object* parent);

}  // namespace Mindolo::MiniGamesCollection::Maze
