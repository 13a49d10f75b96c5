// Puzzle Blox: a pile of block pieces on the play grid and, above it, the target: the pile with
// one to four pieces taken away, settled. Tapping a piece removes it and the rest fall; tapping
// exactly the pieces the target lacks wins the board, tapping any other piece loses it.
#pragma once

#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/grid/puzzleblox/PuzzleBloxModel.h"

namespace Mindolo::MiniGamesCollection::PuzzleBlox {

class MG_puzzleBlox : public MiniGameController {
  public:
    enum class GameState { None = 0, Win = 1, Lose = 2 };
    static constexpr float kFallSeconds = 0.1f, kEndSeconds = 1;
    // Tutorial boards after the first lack their lowest piece; the step stops at this count.
    static constexpr int kHintCount = 4;

    // Template parts: each grid holds its cell backgrounds and a "blocks" node.
    eng::Ref<eng::Object> playGrid, showGrid;
    eng::Ref<eng::Object> successedMark, failedMark;
    std::vector<eng::Color> figuresColors;
    float cellPitch = 60;

    int GridSize = 4;
    int difficulty = -1;
    int tutorialStep = 0;
    bool isResized = false;
    GameState currentState = GameState::None;
    PuzzleBloxModel model;
    // The block objects of each play piece (by its index in the model), and of the target.
    std::vector<std::vector<eng::Ref<eng::Object>>> playBlocks;
    std::vector<eng::Ref<eng::Object>> showBlocks;

    std::string MG_key() const override { return std::string(PuzzleBloxModel::kKey); }
    MiniGame MG_basicConfig() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int) override {}
    bool MG_processAnswer() override;

    // A new board: whatever the last one was still doing stops.
    void GenerateFiguresInPlay();
    // The tap on a block of the play piece with that index.
    void OnCellClicked(int pieceIndex);
    // The board takes taps: its target is built, it is neither won nor lost, the question is open.
    bool TakesTaps() const;
    bool falling() const;
    // Where the block of a cell stands under its grid.
    eng::Vec3 CellPosition(Pos p) const;
    uint64_t board() const { return board_; }

  protected:
    void Update() override;

  private:
    void InitializeGrids(int diff);
    void ClearBlocks(eng::Object* grid);
    void MakePlayBlocks(int pieceIndex);
    void MakeShowBlocks();
    void ShowFalls(bool instantly);
    void ColorFigure(int pieceIndex, eng::Color color);
    eng::Routine FigureGeneration(uint64_t board);
    eng::Routine CheckForFalling(uint64_t board);
    eng::Routine CheckWinLose(uint64_t board, uint64_t question);

    uint64_t board_ = 0;
    bool fallAgain_ = false;
    eng::RoutineHandle pile_, fall_, end_;
};

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_puzzleblox".
eng::Object* BuildPuzzleBloxTemplate(eng::Object* parent);
// One play block (sprite, shade, four corner dots, touch area) and one target block.
eng::Object* MakePlayBlock(eng::Object* parent, SpritesNamesEnum sprite, FigureTypes type, eng::Color color,
                           float size);
eng::Object* MakeShowBlock(eng::Object* parent, eng::Color color, float size);
eng::Object* MakeEmptyCell(eng::Object* parent, float size);

}  // namespace Mindolo::MiniGamesCollection::PuzzleBlox
