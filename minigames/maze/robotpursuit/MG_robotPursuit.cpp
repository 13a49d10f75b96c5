/*
 * Runs a question of the maze chase, from fresh maze to celebration, on top of the model's Maze
 * and MazeCrawler. The arrow handlers merely set the walker's heading and whether it may move; the
 * UpdateCrawler routine polls the walker each frame and starts the matching tween, whose callback
 * reports back so that the walker can go on. Preparing a question generates the maze, sets the
 * goal, copies both into pooled sprites and starts the banner, which releases the routine through
 * MG_waitForQuestion. Arrows speak in the maze's own directions, while mapDirection_ translates
 * them to the screen for the walking pictures.
 */
#include "minigames/maze/robotpursuit/MG_robotPursuit.h"

#include <cmath>

#include "core/widgets/ScreenKit.h"
#include "foundation/Analytics.h"
#include "minigames/kit/Catalogue.h"
#include "platform/engine/Engine.h"
#include "platform/services/Audio.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"

namespace Mindolo::MiniGamesCollection::RobotPursuit {

namespace {

// Separate depths keep the floor, the trail and the walls from sharing a layer.
constexpr int kTileDepth = 1, kDotDepth = 2, kWallDepth = 3;
constexpr float kWallThickness = 10;

ui::Sprite* MazeSprite(eng::Object* parent, const std::string& name, const char* sprite, eng::Vec2 size,
                       eng::Color color, int depth) {
    ui::Sprite* s = kit::Sprite(parent, name, sprite, {}, size, color, depth);
    s->SetAtlas(MG_robotPursuit::kAtlas);
    return s;
}

eng::Color Rgb(float r, float g, float b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

}  // namespace

MiniGame MG_robotPursuit::MG_basicConfig() {
    MiniGame record;
    record.title = RobotPursuitRules::kTitle;
    record.powerups = "f";
    // The lists go by difficulty. In x stands the number of steps to the goal, in y the turning
    // level: 0 leaves the maze still, 1 turns it every 3 seconds, 2 every second.
    record.timer = {-1, 22, 18, 14};
    record.penalty = {-1};
    record.questions = {4, 10};
    record.x = {3, 6, 8, 10};
    record.y = {0, 1, 2, 2};
    record.z = {3, 4, 5, 6};
    return record;
}

// Gives null without a pad, for an index outside 0 to 3 and for a pad with fewer children, so
// callers must test the result.
eng::Object* MG_robotPursuit::arrowButton(int i) const {
    eng::Object* pad = m_NavInput.get();
    return pad && i >= 0 && i < 4 && i < pad->childCount() ? pad->child(i) : nullptr;
}

bool MG_robotPursuit::arrowLit(int i) const {
    ui::Sprite* s = i >= 0 && i < 4 ? arrows_[i].get() : nullptr;
    return s && s->object().activeSelf();
}

eng::Vec3 MG_robotPursuit::CellPosition(Vec2 c) const {
    const auto [x, y] = m_Maze.LocalPosition(c);
    return {x, y, 0};
}

void MG_robotPursuit::MG_awake() {
    // The pad's handlers are attached once for the controller's life, not once per play.
    for (int i = 0; i < 4; ++i) {
        eng::Object* button = arrowButton(i);
        if (!button) continue;
        // The highlight is the first sprite found among the button's children, at any depth, and
        // not the button's own sprite: HideHighlights deactivates the highlight's object, which
        // would otherwise take the button away with it.
        for (int k = 0; k < button->childCount() && !arrows_[i]; ++k) {
            if (auto* s = button->child(k)->GetComponent<ui::Sprite>())
                arrows_[i] = s;
            else if (auto* deep = button->child(k)->GetComponentInChildren<ui::Sprite>(true))
                arrows_[i] = deep;
        }
        ui::Events& events = ui::Events::Of(*button);
        // The handlers hold a Ref and test it on each call, since the button's events may outlast
        // this controller.
        eng::Ref<MG_robotPursuit> self(this);
        events.press.Add([self, i](eng::Object*, bool down) {
            if (self) self->ArrowPressed(i, down);
        });
        events.dragOver.Add([self, i](eng::Object*, eng::Object*) {
            if (self) self->ArrowDraggedOver(i);
        });
    }
}

void MG_robotPursuit::MG_initGame() {
    MG_waitForInit = true;
    MG_tutorialText(RobotPursuitRules::kTutorialText);
    m_Maze.mazeGenMethod = RobotPursuitRules::MethodFor(MG_difficulty);
    const std::string key = MG_key();
    // The maze has one route between two cells, so a walk without repeats takes at most cells - 1
    // steps: 24 on a 5 x 5 grid. The inner max keeps the upper bound from falling below 3 on tiny
    // grids.
    steps_ = gamekit::ClampValue(key, "x", MG_x, 3, std::max(3, m_Maze.gridSize * m_Maze.gridSize - 1));
    // Levels outside 0 to 3 go to the nearest end: -1 becomes 0 and stops the turning, 7 becomes
    // 3.
    const int y = MG_y < 0 ? gamekit::CatalogueValue(key, "y", MG_y, 0)
                           : (MG_y > 3 ? gamekit::CatalogueValue(key, "y", MG_y, 3) : MG_y);
    interval_ = RobotPursuitRules::TurnInterval(y);
    // The new walker takes over the dot sprites of the last one, hidden until used.
    m_Crawler = std::make_unique<MazeCrawler>(m_Maze);
    SyncDots();
    HideHighlights();
    robot_ = m_playerObject ? m_playerObject->GetComponent<ui::Sprite>() : nullptr;
    if (robot_) robot_->SetSpriteName("robot_2");
    loggedFallback_ = false;
    MG_waitForInit = false;
    MG_waitForQuestion = true;
    MG_waitForAnswer = true;
}

void MG_robotPursuit::MG_prepareQuestion(int) {
    // The tween goes first; a turn still running would move the container away from the zero angle
    // set next.
    rotationTween_.Kill();
    if (mazeContainer) mazeContainer->SetLocalEuler({0, 0, 0});
    mapDirection_ = 0;
    celebrating_ = false;

    eng::Random& random = engine().random();
    bool found = false;
    // A maze may have no cell at the wanted distance with enough turns, so several are tried. When
    // all fail, SetGoal has still left a usable end point in the last maze.
    for (int m = 0; m < RobotPursuitRules::kMazesPerQuestion && !found; ++m) {
        m_Maze.GenerateMaze(random);
        found = m_Crawler->SetGoal(steps_, random);
    }
    if (!found && !loggedFallback_) {
        loggedFallback_ = true;
        Vesk::Log(MG_key() + ": no maze held a goal " + std::to_string(steps_) +
                  " steps away with two turns; the deepest cell of the last walk is used");
    }
    // SetGoal leaves the walker allowed to move; it is held here until an arrow is pressed.
    m_Crawler->SetCanUpdate(false);
    // The sprites are copied after SetGoal, because that call also hides the border wall at the
    // start and leaves the first trail dot.
    SyncMaze();
    SyncDots();
    if (m_playerObject) {
        tw::Kill(engine(), tw::Target(*m_playerObject));
        m_playerObject->SetLocalPosition(CellPosition(m_Crawler->startPoint()));
        // Walking left mirrors the robot with a scale of -1, so the scale is restored for the new
        // question.
        m_playerObject->SetLocalScale({1, 1, 1});
    }
    if (m_goalObject) {
        tw::Kill(engine(), tw::Target(*m_goalObject));
        m_goalObject->SetLocalPosition(CellPosition(m_Crawler->endPoint()));
    }
    m_HasCorrectAnswer = false;
    // Must be set before ReadyGo, which clears it at once when there is no banner; set afterwards,
    // it would leave UpdateCrawler waiting.
    MG_waitForQuestion = true;
    m_CanTakeUserInput = true;
    if (robot_) robot_->SetSpriteName("robot_2");
    ReadyGo();
    MG_scope().Start(UpdateCrawler());
}

// Gives true when UpdateCrawler has run through its celebration, the one place that sets
// m_HasCorrectAnswer to true. An answer closed earlier, with the robot still on its way, counts as
// wrong.
bool MG_robotPursuit::MG_processAnswer() {
    HideHighlights();
    MG_waitForQuestion = true;
    m_CanTakeUserInput = false;
    if (m_Crawler) m_Crawler->Stop();
    MG_scope().End();
    // The celebration and the turn end with their question, so the next maze starts clean.
    playerSeq_.Kill();
    cheeseTween_.Kill();
    rotationTween_.Kill();
    celebrating_ = false;
    return m_HasCorrectAnswer;
}

void MG_robotPursuit::HideHighlights() {
    for (auto& a : arrows_)
        if (a) a->object().SetActive(false);
}

void MG_robotPursuit::ArrowPressed(int i, bool down) {
    if (!down) {
        // Whichever arrow the finger slid onto goes dark too.
        HideHighlights();
        // The tween of a move under way is left alone, so a release in mid-step still brings the
        // robot to the next cell's centre; just the following step is withheld.
        if (m_Crawler) m_Crawler->SetCanUpdate(false);
        return;
    }
    if (!m_Crawler || m_Crawler->HasReachedGoal() || !m_CanTakeUserInput || !MG_answerOpen()) return;
    if (arrows_[i]) arrows_[i]->object().SetActive(true);
    // From here until the release CanUpdate is true, which ArrowDraggedOver takes as the sign that
    // a finger is down.
    m_Crawler->SetCanUpdate(true);
    m_Crawler->SetHeading(i);
}

void MG_robotPursuit::ArrowDraggedOver(int i) {
    if (!m_Crawler || m_Crawler->HasReachedGoal() || !m_CanTakeUserInput || !MG_answerOpen()) return;
    // Sliding over an arrow counts as steering while a press is held; without one it is ignored.
    if (!m_Crawler->CanUpdate()) return;
    HideHighlights();
    if (arrows_[i]) arrows_[i]->object().SetActive(true);
    m_Crawler->SetHeading(i);
}

void MG_robotPursuit::ReadyGo() {
    KeepUpright();
    if (m_NavInput) m_NavInput->SetActive(false);
    eng::Object* banner = m_readyGoObject.get();
    if (!banner || banner->childCount() == 0) {
        if (m_NavInput) m_NavInput->SetActive(true);
        MG_waitForQuestion = false;
        return;
    }
    banner->SetActive(true);
    if (readyGoLabel) readyGoLabel->SetText("READY?");
    eng::Object& part = *banner->child(0);
    part.SetLocalScale(eng::Vec3::One() * 0.8f);
    eng::Ref<MG_robotPursuit> self(this);
    bannerSeq_ = tw::MakeSequence(engine());
    bannerSeq_.Append(tw::Scale(part, 1.3f, 1).SetEase(tw::Ease::OutElastic))
        .Append(tw::Scale(part, 0.8f, 0.2f))
        .AppendCallback([self] {
            if (self && self->readyGoLabel) self->readyGoLabel->SetText("GO!");
        })
        .Append(tw::Scale(part, 1.3f, 1).SetEase(tw::Ease::OutElastic))
        .AppendCallback([self] {
            if (!self) return;
            if (self->m_NavInput) self->m_NavInput->SetActive(true);
            if (self->m_readyGoObject) self->m_readyGoObject->SetActive(false);
            self->MG_waitForQuestion = false;
        });
    bannerSeq_.SetTarget(tw::Target(part));
    MG_scope().Keep(bannerSeq_);
}

void MG_robotPursuit::SyncMaze() {
    eng::Object* box = mazeContainer.get();
    if (!box) return;
    const int g = m_Maze.gridSize;
    // Tiles are kept from question to question, indexed x * g + y, and made the first time their
    // cell is met.
    if (static_cast<int>(tiles_.size()) != g * g) tiles_.resize(g * g);
    const float cell = static_cast<float>(m_Maze.spriteSize);
    for (int x = 0; x < g; ++x)
        for (int y = 0; y < g; ++y) {
            if (!m_Maze.HasCell({x, y})) continue;
            auto& tile = tiles_[x * g + y];
            if (!tile) {
                tile = MazeSprite(box, "[" + std::to_string(x) + ":" + std::to_string(y) + "]", "tile",
                                  {cell, cell}, Rgb(233, 238, 246), kTileDepth);
                tile->object().SetLocalPosition(CellPosition({x, y}));
            }
        }
    const auto& walls = m_Maze.walls();
    // Sprite i belongs to wall i of the model for good. The model recycles walls, so name, place,
    // direction and visibility are written anew each time, and a wall resting in the pool is
    // switched off through its active flag.
    for (size_t i = 0; i < walls.size(); ++i) {
        if (i >= wallSprites_.size()) wallSprites_.emplace_back();
        auto& sprite = wallSprites_[i];
        if (!sprite)
            sprite = MazeSprite(box, "wall", "wall", {cell, kWallThickness}, Rgb(40, 52, 84), kWallDepth);
        const Wall& w = walls[i];
        eng::Object& o = sprite->object();
        o.SetName(w.name);
        o.SetActive(w.active);
        o.SetLocalPosition({w.x, w.y, 0});
        // The extra thickness lets walls that meet at a corner overlap there: each reaches half a
        // thickness past the cell at both ends.
        sprite->SetSize(w.horizontal ? eng::Vec2{cell + kWallThickness, kWallThickness}
                                     : eng::Vec2{kWallThickness, cell + kWallThickness});
        sprite->SetAlpha(w.alpha);
    }
}

// Matches the sprites to the walker's trail by position in the list. Missing sprites are made,
// spare ones are hidden for later use, and without a walker the list is empty, so all are hidden.
void MG_robotPursuit::SyncDots() {
    eng::Object* box = mazeContainer.get();
    if (!box) return;
    const auto& dots = m_Crawler ? m_Crawler->dots() : std::vector<std::pair<float, float>>{};
    for (size_t k = 0; k < dots.size(); ++k) {
        if (k >= dotSprites_.size()) dotSprites_.emplace_back();
        auto& dot = dotSprites_[k];
        if (!dot) dot = MazeSprite(box, "dot", "dot", {16, 16}, Rgb(128, 143, 255), kDotDepth);
        dot->object().SetLocalPosition({dots[k].first, dots[k].second, 0});
        dot->object().SetActive(true);
    }
    for (size_t k = dots.size(); k < dotSprites_.size(); ++k)
        if (dotSprites_[k]) dotSprites_[k]->object().SetActive(false);
}

// The robot and the cheese are turned against the container: at 90 degrees they get -90 and stand
// upright on screen.
void MG_robotPursuit::KeepUpright() {
    const float z = mazeContainer ? mazeContainer->localEuler().z : 0;
    for (eng::Object* o : {m_playerObject.get(), m_goalObject.get()})
        if (o) o->SetLocalEuler({0, 0, -z});
}

void MG_robotPursuit::ShowWalkFrame(int screenDirection, int frame) {
    if (!robot_) return;
    robot_->SetSpriteName(RobotPursuitRules::WalkSprite(screenDirection, frame));
    const float sx = RobotPursuitRules::WalkScaleX(screenDirection);
    // A scale of 0 means up or down, where the robot keeps the side it last faced.
    if (sx != 0 && m_playerObject) m_playerObject->SetLocalScale({sx, 1, 1});
}

// Update has already put the walker on the next cell, so CurrentCell is the target of the tween,
// not its origin.
void MG_robotPursuit::StartMove() {
    eng::Object* robotObject = m_playerObject.get();
    if (!robotObject) {
        // With nothing to animate the move is closed at once; otherwise the walker would count as
        // moving and refuse further steps.
        m_Crawler->FinishMove();
        return;
    }
    eng::Ref<MG_robotPursuit> self(this);
    moveTween_ =
        tw::LocalMove(*robotObject, CellPosition(m_Crawler->CurrentCell()->coordinates), m_PlayerMoveTime)
            .SetEase(tw::Ease::Linear)
            .OnComplete([self] {
                if (!self || !self->m_Crawler) return;
                self->m_Crawler->FinishMove();
                self->SyncDots();
            });
    MG_scope().Keep(moveTween_);
}

// Shakes the robot for 4 * 0.1 = 0.4 seconds, during which the walker accepts no move. FinishShake
// in the closing callback frees it again.
void MG_robotPursuit::StartWallHit() {
    ui::PlaySound(engine(), m_wallHit);
    eng::Object* robotObject = m_playerObject.get();
    if (!robotObject) {
        m_Crawler->FinishShake();
        return;
    }
    const eng::Vec3 p = robotObject->localPosition();
    eng::Ref<MG_robotPursuit> self(this);
    auto seq = tw::MakeSequence(engine());
    // Each offset is taken from the position before the shake, so the offsets don't add up.
    for (float dx : {5.0f, -5.0f, 3.0f, -3.0f})
        seq.Append(tw::LocalMove(*robotObject, p + eng::Vec3{dx, 0, 0}, 0.1f));
    seq.AppendCallback([self] {
        if (self && self->m_Crawler) self->m_Crawler->FinishShake();
    });
    seq.SetTarget(tw::Target(*robotObject));
    shakeTween_ = MG_scope().Keep(tw::Tween(seq));
}

// Turns the maze by one or two quarters either way. A draw of 1 subtracts 90 degrees, a clockwise
// quarter, after which the maze's up (0) is the screen's right (1), just as CombinedDirection(0,
// 1) gives. The new direction takes effect when the turn ends.
void MG_robotPursuit::TurnMaze() {
    eng::Object* box = mazeContainer.get();
    if (!box) return;
    rotationTween_.Kill();
    const int dirToRotate = RobotPursuitRules::DrawTurn(engine().random());
    const float z = box->localEuler().z;
    eng::Ref<MG_robotPursuit> self(this);
    rotationTween_ = tw::RotateZ(*box, z - 90.0f * dirToRotate, 0.5f).OnComplete([self, dirToRotate] {
        if (self)
            self->mapDirection_ = RobotPursuitRules::CombinedDirection(self->mapDirection_, dirToRotate);
    });
    MG_scope().Keep(rotationTween_);
}

eng::Routine MG_robotPursuit::UpdateCrawler() {
    timeUntilRotate_ = interval_;
    while (MG_waitForQuestion) co_await eng::wait::NextFrame{};
    mapDirection_ = 0;
    // Below zero, so the first step sounds at once.
    float audioTimer = -1;
    float walkTimer = m_PlayerMoveTime;
    bool wasSpriteSwapped = false;
    for (;;) {
        MazeCrawler* c = m_Crawler.get();
        if (!c) co_return;
        if (c->HasReachedGoal()) break;
        switch (c->Update()) {
            case MazeCrawler::Act::Move:
                StartMove();
                break;
            case MazeCrawler::Act::WallHit:
                StartWallHit();
                break;
            case MazeCrawler::Act::None:
                break;
        }
        KeepUpright();
        // While the robot shakes, the walking pictures, the footsteps and the countdown to the
        // next turn all stand still.
        if (c->IsWallHit()) {
            co_await eng::wait::NextFrame{};
            continue;
        }
        const float dt = engine().deltaTime();
        const int combined = RobotPursuitRules::CombinedDirection(c->PlayerHeading(), mapDirection_);
        const float half = m_PlayerMoveTime * 0.5f;
        // The step time is split in two: with 0.5 seconds the first picture shows above 0.25 and
        // the second below. The flag lets each half set its picture once, so a new heading shows
        // at the next change of half.
        if (walkTimer > half && !wasSpriteSwapped) {
            ShowWalkFrame(combined, 0);
            wasSpriteSwapped = true;
        } else if (walkTimer < half && wasSpriteSwapped) {
            ShowWalkFrame(combined, 1);
            wasSpriteSwapped = false;
        }
        if (c->IsMoving()) {
            walkTimer -= dt;
            if (walkTimer < 0) walkTimer = m_PlayerMoveTime;
            if (audioTimer < 0) {
                const float p = engine().random().Range(0.9f, 1.1f);
                const float L = ClipSeconds(m_Walk, kWalkClipSeconds);
                // The clip's length is corrected for the pitch, since a lower one plays longer:
                // with L = 0.16, a pitch of 0.9 waits 0.176 seconds and 1.1 waits 0.144.
                audioTimer = p < 1 ? L + L * std::fabs(p - 1) : L - L * std::fabs(p - 1);
                if (auto* audio = engine().Service<svc::Audio>())
                    audio->PlayOneShotPitched(m_Walk, m_audioVolume, p);
            }
            audioTimer -= dt;
        }
        // An interval of -1 means no turning. Otherwise the countdown runs even while the robot
        // stands, but pauses on the goal or one open step away, so no new turn begins right before
        // the end.
        if (!c->IsPenultimateOrUltimateStep() && timeUntilRotate_ != -1) {
            timeUntilRotate_ -= dt;
            if (timeUntilRotate_ < 0) {
                timeUntilRotate_ = interval_;
                TurnMaze();
            }
        }
        co_await eng::wait::NextFrame{};
    }

    // At the cheese: the answer is taken now and given when the celebration is over.
    MG_takeAnswer();
    MG_waitForAnswer = true;
    celebrating_ = true;
    if (robot_) robot_->SetSpriteName("robot_2");
    const Cell* here = m_Crawler->CurrentCell();
    Vec2 targetPos = here->coordinates;
    // The cheese moves aside into the first open neighbour, so that robot and cheese don't cover
    // each other.
    for (int d = 0; d < 4; ++d)
        if (here->IsLegalMove(d)) {
            targetPos = here->GetNeighborCoordinates(d);
            break;
        }
    if (m_goalObject)
        cheeseTween_ = MG_scope().Keep(tw::LocalMove(*m_goalObject, CellPosition(targetPos), 0.3f));
    // Slightly longer than the cheese's 0.3 second move, so the position read below is its resting
    // place.
    co_await eng::wait::Seconds{0.35};

    if (m_playerObject && m_goalObject && mazeContainer) {
        // Straight up on screen, whatever way the maze stands.
        const float a = mazeContainer->localEuler().z * 3.14159265f / 180;
        // Screen up expressed in the turned container: at 0 degrees it is (0, kJumpHeight), at 90
        // degrees (kJumpHeight, 0).
        const eng::Vec3 up{kJumpHeight * std::sin(a), kJumpHeight * std::cos(a), 0};
        const eng::Vec3 robotAt = m_playerObject->localPosition(), cheeseAt = m_goalObject->localPosition();
        eng::Ref<MG_robotPursuit> self(this);
        playerSeq_ = tw::MakeSequence(engine());
        playerSeq_.Append(tw::LocalMove(*m_playerObject, robotAt + up, 0.25f).SetEase(tw::Ease::OutCubic))
            .Append(tw::LocalMove(*m_playerObject, robotAt, 0.25f).SetEase(tw::Ease::InCubic))
            .Append(tw::LocalMove(*m_goalObject, cheeseAt + up, 0.25f).SetEase(tw::Ease::OutCubic))
            .Append(tw::LocalMove(*m_goalObject, cheeseAt, 0.25f).SetEase(tw::Ease::InCubic));
        // Robot and cheese take half a second each, and two rounds make 2 seconds. The callback
        // then lets the sound loop below finish.
        playerSeq_.SetLoops(2).OnComplete([self] {
            if (self) self->celebrating_ = false;
        });
        MG_scope().Keep(playerSeq_);
    } else {
        celebrating_ = false;
    }
    // The win sound plays up to twice, each time waited out with a tenth to spare: 0.7 seconds
    // become 0.77. A clip longer than the jumps holds the answer back until its wait ends.
    int loops = 2;
    while (celebrating_) {
        if (loops >= 1) {
            if (loops == 1) co_await eng::wait::Seconds{0.1};
            float audioTime = ClipSeconds(m_win, kWinClipSeconds) * 1.1f;
            ui::PlaySound(engine(), m_win, m_audioVolume);
            while (audioTime > 0) {
                co_await eng::wait::NextFrame{};
                audioTime -= engine().deltaTime();
            }
            --loops;
        } else {
            co_await eng::wait::NextFrame{};
        }
    }
    m_Crawler->Stop();
    m_HasCorrectAnswer = true;
    // Cleared last, when the result is already in place for MG_processAnswer.
    MG_waitForAnswer = false;
}

// No audio service and a length of 0 both lead to the fallback, so the waits built on it don't
// collapse to nothing.
float MG_robotPursuit::ClipSeconds(const std::string& clip, float fallback) const {
    const auto* audio = engine().Service<svc::Audio>();
    const float seconds = audio ? audio->ClipSeconds(clip) : 0.0f;
    return seconds > 0 ? seconds : fallback;
}

}  // namespace Mindolo::MiniGamesCollection::RobotPursuit
