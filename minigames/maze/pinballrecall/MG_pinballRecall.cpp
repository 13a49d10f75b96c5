/*
 * Runs a question from layout to verdict. The controller calls the grid's Init, which places the
 * mirrors and starts SetStarter; that hides them, marks the entry and opens the board to taps. An
 * accepted tap goes through Clicked and FlyABall to MoveBall, which reports back through
 * GameFinished, and the controller then schedules the next layout. The two sides talk through the
 * callbacks set in MG_awake. needToWait_ keeps layouts from overlapping, and the controller's
 * IsPlay closes the board from a tap until the next SetStarter.
 */
#include "minigames/maze/pinballrecall/MG_pinballRecall.h"

#include <algorithm>

#include "core/widgets/ScreenKit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::PinballRecall {

namespace {

ui::Sprite* BoardSprite(eng::Object* parent, const std::string& name, const char* sprite, eng::Vec2 size,
                        int depth) {
    ui::Sprite* s = kit::Sprite(parent, name, sprite, {}, size, eng::Color::White(), depth);
    s->SetAtlas(MG_pinballRecall::kAtlas);
    return s;
}

}  // namespace

// ---- Cell

void PR_CellController::Init(float size, CellType type, int i) {
    // A cell takes a tap only when takesTaps and active are both set. Init decides the first by
    // type; the second stays off until SetStarter turns it on, so buttons are dead while the
    // mirrors are still showing.
    currentCellType = type;
    index = i;
    ui::Sprite* s = spr_Cell.get();
    if (!s) return;
    if (type == CellType::GameField) {
        s->SetSpriteName("");
        s->SetAlpha(1);
        takesTaps = false;
    } else if (type == CellType::Button) {
        s->SetSpriteName("4");
        // The picture is half the cell, cut to a whole number, while the touch box below covers
        // the full cell: a size of 120 gives a 60 wide button with a 120 wide target centred on
        // it.
        const float half = static_cast<float>(static_cast<int>(size) / 2);
        s->SetSize(half, half);
        s->SetAlpha(1);
        takesTaps = true;
        SetAs(ButtonCondition::Basic);
    }
    if (auto* area = object().GetComponent<ui::TouchArea>()) area->SetBox({-size / 2, -size / 2, size, size});
    // Removes the turn a triangle may have left on this cell in the previous layout.
    object().SetLocalEuler({0, 0, 0});
}

// Without a sprite the condition is still recorded, but nothing is drawn. Basic leaves the sprite
// name alone, so the caller has to set it first, as Init does. The highlight follows Suggested
// only, so moving on to a verdict switches it off.
void PR_CellController::SetAs(ButtonCondition c) {
    condition = c;
    ui::Sprite* s = spr_Cell.get();
    if (!s) return;
    s->SetColor(eng::Color::White());
    if (highlight) highlight->SetActive(c == ButtonCondition::Suggested);
    switch (c) {
        case ButtonCondition::Basic:
            break;
        case ButtonCondition::Suggested:
            s->SetSpriteName("4");
            break;
        case ButtonCondition::Correct:
        case ButtonCondition::Guessed:
            s->SetSpriteName("2");
            break;
        case ButtonCondition::Wrong:
            s->SetSpriteName("3");
            break;
    }
}

// The cell is hidden by alpha and its object stays active. Init brings the alpha back for buttons
// and field cells, which leaves corners and spare pool cells invisible.
void PR_CellController::Deactivate() {
    takesTaps = false;
    active = false;
    if (spr_Cell) spr_Cell->SetAlpha(0);
    if (highlight) highlight->SetActive(false);
    if (path) path->SetActive(false);
}

void PR_CellController::DeployTriangle(bool deploy, float rotation) {
    object().SetLocalEuler({0, 0, deploy ? rotation : 0});
    if (spr_Cell) spr_Cell->SetSpriteName(deploy ? "1" : "4");
}

// ---- Board

PR_CellController* PR_GridGnerator::cell(int index) const {
    // Pool position and board index are the same number. The result is null out of range or when
    // the cell is gone, so callers test it.
    return index >= 0 && index < static_cast<int>(cellsPlayPool_.size()) ? cellsPlayPool_[index].get()
                                                                         : nullptr;
}

ui::Sprite* PR_GridGnerator::mirrorSprite(int i) const {
    return i >= 0 && i < static_cast<int>(mirrorsPlayPool_.size()) ? mirrorsPlayPool_[i].get() : nullptr;
}

bool PR_GridGnerator::flying() const {
    return engine().IsRunning(flight_);
}

eng::Vec3 PR_GridGnerator::CellPosition(int index) const {
    const int n = board_.gridSize();
    const float mid = (n - 1) * 0.5f;
    // Centres the grid on the origin, with row 0 at the largest y. For n = 5 and a side of 120,
    // mid is 2: index 0 lands at (-240, 240) and index 12 at (0, 0). index / n has to stay an
    // integer division, as it gives the row.
    return {(index % n - mid) * cellSideLength_, (mid - index / n) * cellSideLength_, 0};
}

void PR_GridGnerator::OnDisable() {
    // A layout cut short must not leave the board refusing the next one.
    StopRoutine(starter_);
    StopRoutine(flight_);
    starter_ = flight_ = {};
    needToWait_ = false;
}

// MoveBall reports its verdict at its very end, so stopping the routine drops it. The ball is
// hidden here because the routine no longer gets to do it; mirrors and drawn paths stay until the
// next layout.
void PR_GridGnerator::StopFlight() {
    StopRoutine(flight_);
    flight_ = {};
    if (ball_)
        if (auto* s = ball_->GetComponent<ui::Sprite>()) s->SetAlpha(0);
}

void PR_GridGnerator::CreateField(const PinballRecallDifficulty& diff, int maxCells, int maxMirrors) {
    // Both routines work on the pools and the ball about to be destroyed, so they end first.
    StopRoutine(starter_);
    StopRoutine(flight_);
    starter_ = flight_ = {};
    needToWait_ = false;
    triangleIndex_ = 0;
    eng::Object* grid = playGrid.get();
    if (!grid) return;
    // Going from the last child down keeps the remaining positions valid even if a destroyed child
    // leaves the list at once.
    for (int i = grid->childCount() - 1; i >= 0; --i) engine().Destroy(grid->child(i));
    cellsPlayPool_.clear();
    mirrorsPlayPool_.clear();
    difficulty_ = diff;
    board_ = Board(diff.FiledSize);
    maxCells_ = maxCells;
    maxMirrors_ = maxMirrors;

    // The press handlers keep a checked reference instead of this, so a tap after the grid is gone
    // does nothing.
    eng::Ref<PR_GridGnerator> self(this);
    for (int i = 0; i < maxCells; ++i) {
        ui::Sprite* s = BoardSprite(grid, "cell" + std::to_string(i), "4", {60, 60}, 2);
        auto* c = s->object().AddComponent<PR_CellController>();
        c->spr_Cell = s;
        ui::Sprite* hl =
            kit::Sprite(&s->object(), "highlight", "ring", {}, {84, 84}, kit::Hex(kit::kYellow), 1);
        c->highlight = &hl->object();
        c->path = &BoardSprite(&s->object(), "path", "path", {40, 100}, 1)->object();
        s->object().AddComponent<ui::TouchArea>();
        ui::Events::Of(s->object()).press.Add([self, i](eng::Object*, bool down) {
            if (self && down) self->Clicked(i);
        });
        // New cells stay hidden and untappable until InitializeGrids gives them a type.
        c->Deactivate();
        cellsPlayPool_.emplace_back(c);
    }
    for (int i = 0; i < maxMirrors; ++i) {
        ui::Sprite* m = BoardSprite(grid, "mirror" + std::to_string(i), "mirror", {90, 90}, 3);
        m->object().SetActive(false);
        mirrorsPlayPool_.emplace_back(m);
    }
    ui::Sprite* b = BoardSprite(grid, "ball", "ball", {50, 50}, 5);
    b->SetAlpha(0);
    ball_ = &b->object();
}

void PR_GridGnerator::Init() {
    // A timed StartNewGame and MG_initGame can both ask for a layout; the one that comes while
    // another is under way is dropped.
    if (needToWait_) return;
    needToWait_ = true;
    if (bg) bg->object().SetActive(true);
    InitializeGrids(difficulty_.FiledSize);
    const int n = board_.gridSize();
    // InitializeGrids only logs a pool that is too small. The flag has to be released here, or
    // every later Init would return at once.
    if (static_cast<int>(cellsPlayPool_.size()) < n * n) {
        needToWait_ = false;
        return;
    }
    // Range leaves out its upper end, so 1 is added to make MaxMirrors reachable.
    InitializeMirrors(engine().random().Range(difficulty_.MinMirrors, difficulty_.MaxMirrors + 1));
    starter_ = StartRoutine(SetStarter());
}

void PR_GridGnerator::InitializeGrids(int size) {
    const int n = size + 2;
    // The side is cut to a whole number: a 600 wide field with size 3 gives 600 / 5 = 120, with
    // size 5 it gives 600 / 7 = 85.
    cellSideLength_ = static_cast<float>(static_cast<int>(fieldSide / n));
    if (bg) {
        bg->SetSpriteName(n == 5 ? "7" : "grid4x4");
        // The background covers the inner field without the ring: 3 * 120 + 12 = 372.
        const float side = size * cellSideLength_ + 12;
        bg->SetSize(side, side);
    }
    if (static_cast<int>(cellsPlayPool_.size()) < n * n) {
        eng::Log::Warning("Cells quantity is wrong!");
        return;
    }
    for (int index = 0; index < static_cast<int>(cellsPlayPool_.size()); ++index) {
        PR_CellController* c = cellsPlayPool_[index].get();
        if (!c) continue;
        // Cells past n * n are cleared as well, so nothing from an earlier layout stays visible.
        c->Deactivate();
        if (index >= n * n) continue;
        c->object().SetLocalPosition(CellPosition(index));
        c->object().SetLocalScale({1, 1, 1});
        const CellType t = board_.TypeOf(index);
        if (t != CellType::Empty) c->Init(cellSideLength_, t, index);
        if (c->path) {
            c->path->SetActive(false);
            if (auto* p = c->path->GetComponent<ui::Sprite>())
                p->SetSize(cellSideLength_ * 0.3f, cellSideLength_);
        }
    }
}

void PR_GridGnerator::InitializeMirrors(int count) {
    for (auto& m : mirrorsPlayPool_)
        if (m) m->object().SetActive(false);
    // The cap at the pool size makes it valid to index the sprites by mirror number below. Mirror
    // i of the board always uses sprite i, which HideAllMirrors relies on.
    board_.PlaceMirrors(std::min(count, static_cast<int>(mirrorsPlayPool_.size())), engine().random());
    const auto& mirrors = board_.mirrors();
    for (size_t i = 0; i < mirrors.size(); ++i) {
        ui::Sprite* m = mirrorsPlayPool_[i].get();
        if (!m) continue;
        // One picture serves both types; a quarter turn makes it the other diagonal.
        m->object().SetLocalEuler({0, 0, mirrors[i].Type == MirrorType::Left ? 90.0f : 0.0f});
        m->object().SetLocalPosition(CellPosition(mirrors[i].Index) + eng::Vec3{0, 0, 0});
        m->SetSize(cellSideLength_ * 0.85f, cellSideLength_ * 0.85f);
        m->SetAlpha(1);
        m->object().SetActive(true);
    }
}

// Placed mirrors stay active and are hidden by alpha alone, so a later call can reveal them where
// they stand. Sprites beyond the board's mirror count are switched off in either case.
void PR_GridGnerator::HideAllMirrors(bool hide) {
    for (size_t i = 0; i < mirrorsPlayPool_.size(); ++i) {
        ui::Sprite* m = mirrorsPlayPool_[i].get();
        if (!m) continue;
        const bool placed = i < board_.mirrors().size();
        m->object().SetActive(placed);
        m->SetAlpha(hide || !placed ? 0.0f : 1.0f);
    }
}

eng::Routine PR_GridGnerator::SetStarter() {
    // The mirrors stay in view during this wait, which is the player's time to memorise them.
    co_await eng::wait::Seconds{kRemembererDelay};
    HideAllMirrors(true);
    const int entry = board_.DrawEntry(engine().random());
    // The old triangle is reset before the new one is set; the other way round, an entry drawn
    // twice in a row would lose its mark.
    if (PR_CellController* old = cell(triangleIndex_)) old->DeployTriangle(false, 0);
    if (PR_CellController* now = cell(entry)) now->DeployTriangle(true, board_.GetStarterAngle(entry));
    triangleIndex_ = entry;
    const int n = board_.gridSize();
    // Field cells become active too, but their takesTaps is false, so only ring buttons answer.
    for (int i = 0; i < n * n; ++i)
        if (PR_CellController* c = cell(i)) c->active = true;
    if (SetIsPlay) SetIsPlay(false);
    needToWait_ = false;
}

void PR_GridGnerator::Clicked(int index) {
    PR_CellController* c = cell(index);
    if (!c || c->currentCellType != CellType::Button || !c->takesTaps || !c->active) return;
    if (needToWait_ || (IsPlay && IsPlay())) return;
    // This comes after the other checks because it uses up the question's answer; a tap that would
    // be ignored must not reach it.
    if (TakeAnswer && !TakeAnswer()) return;
    c->active = false;
    c->SetAs(ButtonCondition::Suggested);
    if (SetIsPlay) SetIsPlay(true);
    FlyABall(index);
}

void PR_GridGnerator::FlyABall(int index) {
    suggestedIndex_ = index;
    // The whole route is worked out before the ball moves, so its last cell already decides the
    // verdict.
    ballJourney_ = board_.CalculateBallJourney(triangleIndex_);
    if (ball_)
        if (auto* s = ball_->GetComponent<ui::Sprite>()) s->SetAlpha(1);
    HideAllMirrors(false);
    // Two flights at once would pull the same ball in different directions.
    StopRoutine(flight_);
    flight_ = StartRoutine(MoveBall());
}

eng::Routine PR_GridGnerator::MoveBall() {
    // A local copy keeps the route fixed across the waits. It holds at least the entry, so front
    // and back are valid.
    const std::vector<int> journey = ballJourney_;
    eng::Object* b = ball_.get();
    if (b) b->SetLocalPosition(CellPosition(journey.front()));
    for (size_t i = 1; i < journey.size(); ++i) {
        // The move lasts as long as the wait, so the ball arrives as the next step begins. A
        // straight run over 5 cells takes 4 steps, about 0.4 seconds.
        if (b) tw::LocalMove(*b, CellPosition(journey[i]), 0.1f);
        co_await eng::wait::Seconds{kFlyDelay};
        if (i + 1 < journey.size())
            if (PR_CellController* c = cell(journey[i]); c && c->path) {
                c->path->SetActive(true);
                c->path->SetLocalEuler({0, 0, board_.CalculatePathRotation(journey[i], journey[i + 1])});
            }
    }
    if (b)
        if (auto* s = b->GetComponent<ui::Sprite>()) s->SetAlpha(0);
    // A right guess marks one cell; a wrong one marks both the tapped cell and the true exit.
    const int exit = journey.back();
    if (suggestedIndex_ == exit) {
        if (PR_CellController* c = cell(exit)) c->SetAs(ButtonCondition::Guessed);
        if (GameFinished) GameFinished(true);
    } else {
        if (PR_CellController* c = cell(suggestedIndex_)) c->SetAs(ButtonCondition::Wrong);
        if (PR_CellController* c = cell(exit)) c->SetAs(ButtonCondition::Correct);
        for (auto& c : cellsPlayPool_)
            if (c) c->active = false;
        if (GameFinished) GameFinished(false);
    }
}

// Shows the answer without a flight: the exit is the last cell of the route from the current
// triangle. done runs after the three seconds and may be empty.
eng::Routine PR_GridGnerator::ShowRightCell(std::function<void()> done) {
    HideAllMirrors(false);
    const auto journey = board_.CalculateBallJourney(triangleIndex_);
    if (PR_CellController* c = cell(journey.back())) c->SetAs(ButtonCondition::Guessed);
    co_await eng::wait::Seconds{3};
    HideAllMirrors(true);
    if (done) done();
}

// ---- Controller

MiniGame MG_pinballRecall::MG_basicConfig() {
    MiniGame record;
    record.title = Board::kTitle;
    record.powerups = "f";
    record.timer = {-1, 10};
    record.penalty = {-1};
    record.questions = {4, 10};
    record.x = {3, 5, 6, 7};
    record.y = {3, 5, 6, 7};
    record.z = {3, 4, 5, 6};
    return record;
}

void MG_pinballRecall::MG_awake() {
    PR_GridGnerator* g = grid.get();
    if (!g) return;
    eng::Ref<MG_pinballRecall> self(this);
    // Once the controller is gone this answers true, so the board ignores taps.
    g->IsPlay = [self] { return !self || self->IsPlay; };
    g->SetIsPlay = [self](bool on) {
        if (self) self->IsPlay = on;
    };
    g->TakeAnswer = [self] {
        if (!self || !self->MG_takeAnswer()) return false;
        // Remembers which question took the tap; the verdict arrives only after the flight, when
        // another question may be open.
        self->flightStamp_ = self->MG_questionStamp();
        return true;
    };
    g->GameFinished = [self](bool win) {
        if (self) self->PR_GridGnerator_GameFinished(win, self->flightStamp_);
    };
}

void MG_pinballRecall::InitDifficulty() {
    dt_ = CheckedTable(difficultydata, MG_key());
    for (const auto& r : dt_) {
        // Pools are sized for the largest of the four records, ring included: a field of 3 needs
        // 25 cells, one of 6 needs 64. Any difficulty then fits.
        maxCells_ = std::max(maxCells_, (r.FiledSize + 2) * (r.FiledSize + 2));
        maxMirrors_ = std::max(maxMirrors_, r.MaxMirrors);
    }
}

void MG_pinballRecall::MG_initGame() {
    // CheckedTable returns four records, so the clamped value is a valid index into dt_.
    const int d = std::clamp(MG_difficulty, 0, 3);
    if (hintsObject) hintsObject->SetActive(d == 0);
    if (boardObject)
        boardObject->SetLocalScale(d != 0 ? eng::Vec3{kBoardScale, kBoardScale, kBoardScale}
                                          : eng::Vec3{kTutorialBoardScale, kTutorialBoardScale, 1});
    PR_GridGnerator* g = grid.get();
    if (!g) return;
    // The delayed start belongs to the play scope, not to the grid, so CreateField does not cancel
    // it.
    auto later = [this](float seconds) { MG_playScope().Start(StartNewGame(seconds)); };
    if (!isInitialized_) {
        if (g->bg) g->bg->object().SetActive(false);
        isInitialized_ = true;
        InitDifficulty();
        diff_ = d;
        g->CreateField(dt_[d], maxCells_, maxMirrors_);
        if (d != 0)
            g->Init();
        else
            later(1);
    } else if (diff_ == d) {
        // With an unchanged difficulty the pools are reused and only the layout is new.
        g->Init();
    } else {
        // The background stays hidden while the board is empty; Init shows it again.
        if (g->bg) g->bg->object().SetActive(false);
        diff_ = d;
        g->CreateField(dt_[d], maxCells_, maxMirrors_);
        if (d != 0)
            later(secsToWait);
        else
            later(1);
    }
    if (diff_ == 0 && hintsLabel && !hintsStringsList.empty()) hintsLabel->SetText(hintsStringsList.front());
}

void MG_pinballRecall::MG_prepareQuestion(int) {
    // A question that ends without a verdict therefore counts as lost.
    isWin_ = false;
}

eng::Routine MG_pinballRecall::StartNewGame(float seconds) {
    co_await eng::wait::Seconds{seconds};
    if (PR_GridGnerator* g = grid.get()) g->Init();
}

void MG_pinballRecall::PR_GridGnerator_GameFinished(bool win, uint64_t stamp) {
    // A flight that outlived its question answers nothing.
    if (!MG_questionOpen() || stamp != MG_questionStamp()) return;
    // Tells MG_processAnswer that a verdict came, so it does not reveal the answer again.
    MG_waitForAnswer = false;
    isWin_ = win;
    secsToWait = win ? 0.5f : 1.0f;
    MG_playScope().Start(StartNewGame(secsToWait));
}

bool MG_pinballRecall::MG_processAnswer() {
    // Taps stay closed until SetStarter of the next layout opens them.
    IsPlay = true;
    PR_GridGnerator* g = grid.get();
    if (g) g->StopFlight();
    // Still waiting means no flight finished for this question, so the exit is shown instead.
    // MG_waitForQuestion stays up until ShowRightCell calls back.
    if (MG_waitForAnswer && g) {
        MG_waitForQuestion = true;
        eng::Ref<MG_pinballRecall> self(this);
        MG_playScope().Start(g->ShowRightCell([self] {
            if (self) self->MG_waitForQuestion = false;
        }));
        secsToWait = 1;
        MG_playScope().Start(StartNewGame(secsToWait));
    }
    return isWin_;
}

void MG_pinballRecall::OnDisable() {
    MiniGameController::OnDisable();
    IsPlay = true;
}

}  // namespace Mindolo::MiniGamesCollection::PinballRecall
