// Tile Swipe: swipe the rows and columns of the lower board, each a wrap-around shift by one,
// until it matches the goal pattern above. The board logic is TileSwipe::Grid's; this
// controller reads the swipes, slides the strips, and plays the completion.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/kit/SwipeReader.h"
#include "minigames/speed/tileswipe/TileSwipeModel.h"

namespace ui {
class Sprite;
}

namespace Mindolo::MiniGamesCollection::TileSwipe {

class MG_tileSwipe : public MiniGameController {
  public:
    static constexpr float kSwipeThreshold = 50, offset = 165, kSlideSeconds = 0.15f;
    static constexpr float kSlideInSeconds = 0.3f, kShake = 20, kCorrectAnswerDelay = 2;
    static constexpr int gridSize = Grid::gridSize, kStripTiles = 3 * gridSize;

    // Template parts.
    std::vector<eng::Color> colors;
    eng::Ref<eng::Object> goalGridObject;
    eng::Ref<eng::Object> playerPanel;
    eng::Ref<eng::Object> tileBG;
    eng::Ref<eng::Object> overlay;
    // Makes one strip of nine tiles under the parent (a column when vertical).
    eng::Object* (*stripTemplate)(eng::Object* parent, bool vertical) = nullptr;
    bool testMode = false;

    eng::Vec3 restingPosition{0, -164, 0}, offPosition1{-700, -164, 0}, offPosition2{700, -164, 0};

    Grid goalGrid, playerGrid;
    int numColors = 2, numMoves = 1;
    eng::Rect swipeRect;
    eng::Vec3 swipePosition;
    std::array<eng::Ref<eng::Object>, gridSize> rows, cols;

    std::string MG_key() const override { return std::string(kKey); }
    MiniGame MG_basicConfig() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int qi) override;
    bool MG_processAnswer() override;

    // The drag handlers of tileBG; delta in screen pixels, y up.
    void swipeStartHandler();
    void swipeHandler(eng::Vec2 delta);
    void swipeEndHandler();
    bool validSwiping() const { return reader_.used(); }

  protected:
    void Awake() override;

  private:
    void populatePlayerGrid();
    void makeStrips();
    void showStrips(bool columns);
    void slideLine(bool column, int index, int direction);
    void animateCompleteSequence();
    ui::Sprite* StripTile(const eng::Ref<eng::Object>& strip, int child) const;

    gamekit::SwipeReader reader_{kSwipeThreshold};
};

// The screen at the 750 x 1334 reference, registered as "MiniGames/MG_tileswipe".
eng::Object* BuildTileSwipeTemplate(eng::Object* parent);

}  // namespace Mindolo::MiniGamesCollection::TileSwipe
