// Pinball Recall: mirrors show on a square field for two seconds and hide; one ring button is
// marked as the ball's entry and the player taps the ring button where the ball will come out.
// The ball then flies its path, turning at every mirror. PR_GridGnerator lays out and dresses the
// board and flies the ball; MG_pinballRecall binds one board to each question.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/maze/pinballrecall/PinballRecallModel.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

namespace Mindolo::MiniGamesCollection::PinballRecall {

class MG_pinballRecall;

// One cell of the board: a ring button, a field cell or an unused corner.
class PR_CellController : public eng::Component {
  public:
    eng::Ref<ui::Sprite> spr_Cell;
    eng::Ref<eng::Object> highlight, path;
    CellType currentCellType = CellType::Empty;
    ButtonCondition condition = ButtonCondition::Basic;
    int index = 0;
    bool active = false;
    bool takesTaps = false;

    void Init(float size, CellType type, int index);
    void SetAs(ButtonCondition c);
    void Deactivate();
    void DeployTriangle(bool deploy, float rotation);
};

class PR_GridGnerator : public eng::Component {
  public:
    static constexpr float kRemembererDelay = 2, kFlyDelay = 0.1f;

    eng::Ref<ui::Sprite> bg;
    eng::Ref<eng::Object> playGrid;
    float fieldSide = 600;
    // Told the verdict at the end of a flight (the guess was right).
    std::function<void(bool)> GameFinished;
    // Whether taps are ignored (a question's answer was taken or the question is over).
    std::function<bool()> IsPlay;
    std::function<void(bool)> SetIsPlay;
    // Whether the question takes the tap as its answer (and takes it).
    std::function<bool()> TakeAnswer;

    // Throws the old pools away and builds new ones for a difficulty.
    void CreateField(const PinballRecallDifficulty& diff, int maxCells, int maxMirrors);
    // Lays out a new board unless one is still being laid out.
    void Init();
    eng::Routine ShowRightCell(std::function<void()> done);
    // Ends a flight where it is; its verdict never comes.
    void StopFlight();
    void HideAllMirrors(bool hide);

    const Board& board() const { return board_; }
    Board& board() { return board_; }
    bool needToWait() const { return needToWait_; }
    bool flying() const;
    int startTriangleIndex() const { return triangleIndex_; }
    PR_CellController* cell(int index) const;
    eng::Object* ball() const { return ball_.get(); }
    ui::Sprite* mirrorSprite(int i) const;
    const PinballRecallDifficulty& difficulty() const { return difficulty_; }
    // A tap on a cell.
    void Clicked(int index);

  protected:
    void OnDisable() override;

  private:
    eng::Routine SetStarter();
    eng::Routine MoveBall();
    void InitializeGrids(int size);
    void InitializeMirrors(int count);
    void FlyABall(int index);
    eng::Vec3 CellPosition(int index) const;

    Board board_;
    PinballRecallDifficulty difficulty_;
    std::vector<eng::Ref<PR_CellController>> cellsPlayPool_;
    std::vector<eng::Ref<ui::Sprite>> mirrorsPlayPool_;
    eng::Ref<eng::Object> ball_;
    std::vector<int> ballJourney_;
    int triangleIndex_ = 0;
    int suggestedIndex_ = -1;
    int maxCells_ = 0, maxMirrors_ = 0;
    float cellSideLength_ = 0;
    bool needToWait_ = false;
    eng::RoutineHandle starter_, flight_;
};

class MG_pinballRecall : public MiniGameController {
  public:
    static constexpr const char* kAtlas = "PinballRecall";
    static constexpr float kBoardScale = 1, kTutorialBoardScale = 2.0f / 2.4f;

    eng::Ref<eng::Object> hintsObject;
    std::vector<std::string> hintsStringsList;
    eng::Ref<ui::Label> hintsLabel;
    eng::Ref<PR_GridGnerator> grid;
    eng::Ref<eng::Object> boardObject;
    std::vector<PinballRecallDifficulty> difficultydata;

    bool IsPlay = true;
    float secsToWait = 0.5f;

    std::string MG_key() const override { return Board::kKey; }
    MiniGame MG_basicConfig() override;
    void MG_awake() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int) override;
    bool MG_processAnswer() override;

    void PR_GridGnerator_GameFinished(bool win, uint64_t stamp);
    bool isWin() const { return isWin_; }
    int diff() const { return diff_; }

  protected:
    void OnDisable() override;

  private:
    void InitDifficulty();
    eng::Routine StartNewGame(float seconds);

    std::vector<PinballRecallDifficulty> dt_;
    int diff_ = -1;
    int maxCells_ = 0, maxMirrors_ = 0;
    bool isWin_ = false;
    bool isInitialized_ = false;
    uint64_t flightStamp_ = 0;
};

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_pinballrecall".
eng::Object* BuildPinballRecallTemplate(eng::Object* parent);

}  // namespace Mindolo::MiniGamesCollection::PinballRecall
