// Robot Pursuit: a fresh maze per question with a robot on its border and cheese inside; four arrow
// buttons walk the robot one cell per move while held, and from the easy difficulty on the maze
// turns by quarter turns every few seconds while the arrows keep the maze's own directions.
// The maze and the walker are RobotPursuitModel's; this controller keeps their sprites, animates
// the moves, the turns, the READY?/GO! banner and the celebration at the cheese.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/maze/robotpursuit/RobotPursuitModel.h"
#include "platform/tween/Tweens.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

namespace Mindolo::MiniGamesCollection::RobotPursuit {

class MG_robotPursuit : public MiniGameController {
  public:
    static constexpr const char* kAtlas = "RobotPursuit";
    // The footsteps and the win sound wait out their clips; these serve audio that knows no lengths.
    static constexpr float kWalkClipSeconds = 0.16f, kWinClipSeconds = 0.7f;
    // The clip's length as the audio plays it, or the fallback.
    float ClipSeconds(const std::string& clip, float fallback) const;
    // 0.07 world units, with the screen's 1334 UI units as 2 world units.
    static constexpr float kJumpHeight = 0.07f * 1334 / 2;

    // Template parts.
    eng::Ref<eng::Object> m_playerObject, m_goalObject, m_NavInput, m_readyGoObject, mazeContainer;
    eng::Ref<ui::Label> readyGoLabel;
    float m_PlayerMoveTime = 0.5f;
    float m_audioVolume = 1;
    std::string m_Walk = "walk", m_wallHit = "wallHit", m_win = "win";
    Maze m_Maze;

    std::string MG_key() const override { return RobotPursuitRules::kKey; }
    MiniGame MG_basicConfig() override;
    void MG_awake() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int index) override;
    bool MG_processAnswer() override;

    // The arrow pad's handlers, by the button's direction.
    void ArrowPressed(int i, bool down);
    void ArrowDraggedOver(int i);

    MazeCrawler* crawler() const { return m_Crawler.get(); }
    ui::Sprite* robot() const { return robot_.get(); }
    eng::Object* arrowButton(int i) const;
    bool arrowLit(int i) const;
    int mapDirection() const { return mapDirection_; }
    float timeUntilRotate() const { return timeUntilRotate_; }
    bool celebrating() const { return celebrating_; }
    // The local position of a cell's centre in the maze container.
    eng::Vec3 CellPosition(Vec2 c) const;

  private:
    eng::Routine UpdateCrawler();
    void ReadyGo();
    void SyncMaze();
    void SyncDots();
    void StartMove();
    void StartWallHit();
    void KeepUpright();
    void ShowWalkFrame(int screenDirection, int frame);
    void TurnMaze();
    void HideHighlights();

    std::unique_ptr<MazeCrawler> m_Crawler;
    std::array<eng::Ref<ui::Sprite>, 4> arrows_;
    eng::Ref<ui::Sprite> robot_;
    std::vector<eng::Ref<ui::Sprite>> tiles_, wallSprites_, dotSprites_;
    bool m_CanTakeUserInput = false;
    bool m_HasCorrectAnswer = false;
    bool celebrating_ = false;
    int steps_ = 3;
    float interval_ = -1;
    float timeUntilRotate_ = -1;
    int mapDirection_ = 0;
    bool loggedFallback_ = false;
    tw::Tween rotationTween_, moveTween_, cheeseTween_, shakeTween_;
    tw::Sequence playerSeq_;
    tw::Sequence bannerSeq_;
};

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_penguinpursuit".
eng::Object* BuildRobotPursuitTemplate(eng::Object* parent);

}  // namespace Mindolo::MiniGamesCollection::RobotPursuit
