// Mirror Pipes: tiles of corner pipes; the green half shows a pattern drawn mirrored, the blue
// half holds the same tiles shuffled. The player taps two blue tiles to swap them, and the board
// answers itself the moment every blue tile equals its mirror partner.
#pragma once

#include <string>
#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/maze/mirrorpipes/PipeTileWG.h"
#include "minigames/maze/mirrorpipes/PipesModel.h"

namespace Mindolo::MiniGamesCollection::Maze {

class MG_mirrorPipes : public MiniGameController {
  public:
    static constexpr float kPitch = 300;

    // Template parts.
    eng::Ref<PipeTileWG> tileTemplate;
    eng::Ref<eng::Object> tilesGrid;
    // The room the board may take on screen; a catalogue board past it is drawn smaller.
    eng::Vec2 boardRoom{700, 900};

    std::string MG_key() const override { return "mirrorpipes"; }
    MiniGame MG_basicConfig() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int qi) override;
    bool MG_processAnswer() override;

    void swap(PipeTileWG* tile1, PipeTileWG* tile2);
    bool isMirrorCorrect(bool showMistakes);
    void OnTilePress(PipeTileWG* tile);

    // The board's states by place, as of the last swap.
    const PipesModel& model() const { return model_; }
    // The tile standing at a place.
    PipeTileWG* tileAt(int index) const;
    PipeTileWG* prevSelectedTile() const { return prevSelectedTile_.get(); }
    eng::Vec3 Place(int col, int row) const;

  protected:
    void OnEnable() override;

  private:
    PipesModel model_;
    PipesModel::Size size_;
    std::vector<eng::Ref<PipeTileWG>> tiles;
    eng::Ref<PipeTileWG> prevSelectedTile_;
    int cols = 2, rows = 1;
};

// The screen at the 750 x 1334 reference, registered as "MiniGames/MG_mirrorpipes".
eng::Object* BuildMirrorPipesTemplate(eng::Object* parent);

}  // namespace Mindolo::MiniGamesCollection::Maze
