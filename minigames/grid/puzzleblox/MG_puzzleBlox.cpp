/*
 * Runs a puzzle in which tapping pieces off a pile must leave the shape shown in a second grid.
 * GenerateFiguresInPlay resets the board and starts FigureGeneration, which builds the pile over
 * several frames and then the target; a tap removes a piece and lets CheckForFalling settle the
 * rest, compare the shapes and pass a decided board to CheckWinLose. board_ goes up with each new
 * board, and routines and click handlers carry the number they began with, so those of an old
 * board do nothing. currentState stays None until the board is won or lost.
 */
#include "minigames/grid/puzzleblox/MG_puzzleBlox.h"

#include "core/play/GamesController.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"

namespace Mindolo::MiniGamesCollection::PuzzleBlox {

MiniGame MG_puzzleBlox::MG_basicConfig() {
    MiniGame record;
    record.title = std::string(PuzzleBloxModel::kTitle);
    record.key = std::string(PuzzleBloxModel::kKey);
    record.powerups = "f";
    record.timer = {-1, 10};
    record.penalty = {-1};
    record.questions = {4, 10};
    record.x = {3, 6, 8, 19};
    record.y = {0, 1, 1, 10};
    record.z = {0, 0, 0, 0};
    return record;
}

void MG_puzzleBlox::MG_initGame() {
    MG_tutorialText(PuzzleBloxModel::kTutorialText);
    tutorialStep = MG_difficulty == 0 ? 1 : 0;
    // Must come before InitializeGrids, which stores the new difficulty; after that the two would
    // be equal and the grids would keep their old scale.
    if (MG_difficulty != difficulty) isResized = false;
    if (!isResized) {
        const float s = MG_difficulty <= 0 ? 1.0f : MG_difficulty == 1 ? 1.3f : 1.1f;
        for (eng::Object* g : {playGrid.get(), showGrid.get()})
            if (g) g->SetLocalScale({s, s, 1});
        isResized = true;
    }
    InitializeGrids(MG_difficulty);
    MG_waitForQuestion = false;
}

// Centres the grid on its parent and turns y over, so a larger p.y lies lower. With GridSize 4,
// half is 1.5: cell (0, 0) lies at -1.5 and 1.5 pitches, cell (3, 3) at 1.5 and -1.5.
eng::Vec3 MG_puzzleBlox::CellPosition(Pos p) const {
    const float half = static_cast<float>(GridSize - 1) / 2;
    return {(static_cast<float>(p.x) - half) * cellPitch, (half - static_cast<float>(p.y)) * cellPitch, 0};
}

void MG_puzzleBlox::InitializeGrids(int diff) {
    difficulty = diff;
    // Set before the cells are made, because CellPosition works from GridSize.
    GridSize = PuzzleBloxModel::GridSizeFor(diff);
    for (eng::Object* g : {playGrid.get(), showGrid.get()}) {
        if (!g) continue;
        eng::Object* cells = g->FindChild("cells");
        if (!cells) continue;
        while (cells->childCount() > 0) engine().Destroy(cells->child(0));
        for (int y = 0; y < GridSize; ++y)
            for (int x = 0; x < GridSize; ++x)
                MakeEmptyCell(cells, cellPitch - 4)->SetLocalPosition(CellPosition({x, y}));
        if (eng::Object* frame = g->FindChild("frame"))
            if (auto* s = frame->GetComponent<ui::Sprite>())
                s->SetSize(eng::Vec2{1, 1} * (cellPitch * static_cast<float>(GridSize) + 16));
    }
    GenerateFiguresInPlay();
}

// The loop relies on Destroy taking the child off its parent at once, since it ends when
// childCount reaches zero.
void MG_puzzleBlox::ClearBlocks(eng::Object* grid) {
    eng::Object* blocks = grid ? grid->FindChild("blocks") : nullptr;
    if (!blocks) return;
    while (blocks->childCount() > 0) engine().Destroy(blocks->child(0));
}

void MG_puzzleBlox::GenerateFiguresInPlay() {
    // The new number comes first, so whatever is left from the last board already counts as old.
    // CheckWinLose calls this method as its final step, so stopping end_ here cuts off no work of
    // its own.
    ++board_;
    for (auto h : {pile_, fall_, end_})
        if (h) StopRoutine(h);
    pile_ = fall_ = end_ = {};
    fallAgain_ = false;
    currentState = GameState::None;
    for (eng::Object* m : {successedMark.get(), failedMark.get()})
        if (m) m->SetActive(false);
    ClearBlocks(playGrid.get());
    ClearBlocks(showGrid.get());
    playBlocks.clear();
    showBlocks.clear();
    // An empty colour list still counts as one colour for the model, and the blocks are then drawn
    // white.
    const int colors = std::max<int>(1, static_cast<int>(figuresColors.size()));
    model.Start(GridSize, difficulty, tutorialStep, colors, engine().random());
    pile_ = StartRoutine(FigureGeneration(board_));
}

eng::Routine MG_puzzleBlox::FigureGeneration(uint64_t board) {
    for (int i = 0;; ++i) {
        // A step may add several pieces or none: if the count goes from 3 to 5, blocks are made
        // for pieces 3 and 4. The last step's pieces are drawn before the loop ends.
        const size_t before = model.play.pieces().size();
        const bool more = model.PileStep(i, engine().random());
        for (size_t k = before; k < model.play.pieces().size(); ++k) MakePlayBlocks(static_cast<int>(k));
        if (!more) break;
        co_await eng::wait::NextFrame{};
        // The board may have been replaced during the frame's wait, and the old routine must not
        // add to the new pile.
        if (board != board_) co_return;
    }
    model.BuildTarget(engine().random());
    MakeShowBlocks();
    // The hand points at the first piece in play that has to go, and the loop stops there so one
    // hint is given at a time.
    if (MG_isTutorial())
        for (const Piece& p : model.play.pieces())
            if (std::find(model.removedFiguresIds.begin(), model.removedFiguresIds.end(), p.id) !=
                model.removedFiguresIds.end()) {
                const int index = model.play.IndexOfId(p.id);
                if (index >= 0 && !playBlocks[index].empty())
                    MG_showTutorialHand(playBlocks[index].front().get(), 0.5f, TutorialHandMode::click);
                break;
            }
}

void MG_puzzleBlox::MakePlayBlocks(int pieceIndex) {
    eng::Object* blocks = playGrid ? playGrid->FindChild("blocks") : nullptr;
    if (!blocks) return;
    const Piece& piece = model.play.pieces()[pieceIndex];
    const eng::Color color =
        figuresColors.empty() ? eng::Color::White() : figuresColors[model.pileColor() % figuresColors.size()];
    // playBlocks runs parallel to the model's pieces, so entry k holds the blocks of piece k.
    if (static_cast<int>(playBlocks.size()) <= pieceIndex) playBlocks.resize(pieceIndex + 1);
    eng::Ref<MG_puzzleBlox> self(this);
    const uint64_t board = board_;
    for (size_t k = 0; k < piece.cells.size(); ++k) {
        eng::Object* block = MakePlayBlock(blocks, piece.sprites[k], piece.type, color, cellPitch);
        block->SetLocalPosition(CellPosition(piece.cells[k]));
        // The handler keeps the piece's index and the board number, not a reference into the
        // model, whose list can grow while the pile is built.
        ui::Events::Of(*block).click.Add([self, board, pieceIndex](eng::Object*) {
            if (self && self->board_ == board) self->OnCellClicked(pieceIndex);
        });
        playBlocks[pieceIndex].emplace_back(block);
    }
}

void MG_puzzleBlox::MakeShowBlocks() {
    eng::Object* blocks = showGrid ? showGrid->FindChild("blocks") : nullptr;
    if (!blocks) return;
    const eng::Color color =
        figuresColors.empty() ? eng::Color::White() : figuresColors[model.targetColor % figuresColors.size()];
    for (const Piece& p : model.target.pieces()) {
        if (p.removed) continue;
        for (Pos c : p.cells) {
            eng::Object* block = MakeShowBlock(blocks, color, cellPitch);
            block->SetLocalPosition(CellPosition(c));
            showBlocks.emplace_back(block);
        }
    }
}

// Taps wait for the target, as before that there is nothing to judge them against, and end once
// the board is decided.
bool MG_puzzleBlox::TakesTaps() const {
    return model.targetReady && currentState == GameState::None && MG_answerOpen();
}

bool MG_puzzleBlox::falling() const {
    return engine().IsRunning(fall_);
}

void MG_puzzleBlox::OnCellClicked(int pieceIndex) {
    if (!TakesTaps() || pieceIndex < 0 || pieceIndex >= static_cast<int>(model.play.pieces().size())) return;
    const Piece& piece = model.play.pieces()[pieceIndex];
    if (piece.removed) return;
    MG_hideTutorialHand();
    const bool wanted = std::find(model.removedFiguresIds.begin(), model.removedFiguresIds.end(), piece.id) !=
                        model.removedFiguresIds.end();
    // A wrong piece loses at once, while a right one leaves the answer open until the fall is
    // over. The mark appears only if the answer could still be taken.
    if (!wanted && MG_takeAnswer()) {
        currentState = GameState::Lose;
        if (failedMark) failedMark->SetActive(true);
    }
    model.play.Remove(pieceIndex);
    // The blocks are hidden and not erased, which keeps the indexes held by the other click
    // handlers valid.
    for (auto& b : playBlocks[pieceIndex])
        if (b) b->SetActive(false);
    if (GamesController* gc = MG_gamesController.get()) gc->PlaySound(gc->bubbleSound);
    // One settling routine per board: a tap while it runs asks it for another pass.
    if (falling()) {
        fallAgain_ = true;
    } else {
        fall_ = StartRoutine(CheckForFalling(board_));
    }
}

// The model has already settled; this just brings the blocks to their new cells, by a slide unless
// they are in place or instantly is set.
void MG_puzzleBlox::ShowFalls(bool instantly) {
    for (size_t k = 0; k < playBlocks.size() && k < model.play.pieces().size(); ++k) {
        const Piece& p = model.play.pieces()[k];
        if (p.removed) continue;
        for (size_t b = 0; b < playBlocks[k].size() && b < p.cells.size(); ++b) {
            eng::Object* block = playBlocks[k][b].get();
            if (!block) continue;
            const eng::Vec3 to = CellPosition(p.cells[b]);
            if (instantly || block->localPosition() == to)
                block->SetLocalPosition(to);
            else
                tw::LocalMove(*block, to, kFallSeconds).SetOverwrite();
        }
    }
}

eng::Routine MG_puzzleBlox::CheckForFalling(uint64_t board) {
    do {
        // Cleared before settling, so a tap during the wait sets it again and earns another pass.
        fallAgain_ = false;
        model.play.Settle();
        ShowFalls(false);
        co_await eng::wait::Seconds{kFallSeconds};
        if (board != board_) co_return;
    } while (fallAgain_);
    if (currentState == GameState::None) {
        // Compares filled cells, not pieces. A board that doesn't match yet stays open for more
        // taps.
        if (model.play.Occupancy() != model.target.Occupancy()) co_return;
        if (!MG_takeAnswer()) co_return;
        currentState = GameState::Win;
        if (successedMark) successedMark->SetActive(true);
    }
    // A lost board arrives here too, after its fall, having skipped the comparison. The stamp is
    // taken now, so CheckWinLose can tell whether the question has changed by the time it runs.
    end_ = StartRoutine(CheckWinLose(board, MG_questionStamp()));
}

void MG_puzzleBlox::ColorFigure(int pieceIndex, eng::Color color) {
    for (auto& b : playBlocks[pieceIndex]) {
        eng::Object* block = b.get();
        if (!block) continue;
        if (auto* s = block->GetComponent<ui::Sprite>()) {
            s->SetSpriteName(std::string(SpriteName(SpritesNamesEnum::allFilled)));
            s->SetColor(color);
        }
        // Hides the children after the first, leaving child 0 as it was.
        for (int c = 1; c < block->childCount(); ++c) block->child(c)->SetActive(false);
    }
}

eng::Routine MG_puzzleBlox::CheckWinLose(uint64_t board, uint64_t question) {
    if (currentState == GameState::Win && !figuresColors.empty()) {
        const eng::Color color =
            figuresColors[engine().random().Range(0, static_cast<int>(figuresColors.size()))];
        for (size_t k = 0; k < playBlocks.size(); ++k)
            if (!model.play.pieces()[k].removed) ColorFigure(static_cast<int>(k), color);
    }
    // The answer belongs to the question the board was decided in.
    if (question == MG_questionStamp() && currentState != GameState::None) MG_waitForAnswer = false;
    // The wait for the answer is released before this pause, so the decided board stays in view
    // without holding the answer back.
    co_await eng::wait::Seconds{kEndSeconds};
    if (board != board_) co_return;
    // Raised before the next board is made, because model.Start takes the step; it stops at
    // kHintCount.
    if (currentState == GameState::Win && MG_difficulty == 0 && tutorialStep < kHintCount) ++tutorialStep;
    if (currentState != GameState::None) GenerateFiguresInPlay();
}

// A decided board is left for CheckWinLose to replace. An undecided one gives a wrong answer and
// is replaced here, as no end routine is due to do it.
bool MG_puzzleBlox::MG_processAnswer() {
    if (currentState == GameState::Win) return true;
    if (currentState == GameState::Lose) return false;
    GenerateFiguresInPlay();
    return false;
}

void MG_puzzleBlox::Update() {
    if (playRunning() && ui::UI::Of(engine()).WasKeyPressed(ui::Key::Space)) GenerateFiguresInPlay();
}

}  // namespace Mindolo::MiniGamesCollection::PuzzleBlox
