/*
 * Runs the maze: each accepted tap turns a tile and redraws the path from the mouse, until the
 * path leaves through an exit and so answers the question. MG_initGame must size the model before
 * MG_prepareQuestion builds its tiles. The turns are kept both in the model and in the tiles,
 * whose copy DrawPath reads, so ClickOnTile changes the two together. DrawPath is a coroutine, and
 * isDrawingPath_ holds off taps while it works. At an exit it sets success_, plays the run and
 * clears MG_waitForAnswer; MG_processAnswer stops what still moves and returns success_.
 */
#include "minigames/maze/curvemaze/MG_curveMaze.h"

#include <algorithm>

#include "core/play/GamesController.h"
#include "minigames/kit/Fades.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UITweens.h"

namespace Mindolo::MiniGamesCollection::Maze {

// The new state comes from the current one: an unturned tile goes to -90 degrees and a turned one
// back to 0. flipped_ changes at once, so a path can be drawn while the tile is still rotating.
void TruchetTile::SetFlipped(bool) {
    rotZ = flipped_ ? 0.0f : -90.0f;
    flipped_ = !flipped_;
    tw::RotateZ(object(), rotZ, 0.5f);
}

void TruchetTile::ResetArcs() {
    if (topArc) topArc->SetColor(defaultArcColor);
    if (bottomArc) bottomArc->SetColor(defaultArcColor);
}

// Asking for the way out also colours the arc that leads there, so a call marks the tile as
// crossed.
int TruchetTile::directionNext(int directionPrev, eng::Color pathColor) {
    bool usesTop = false;
    const int exit = CurveMazeModel::DirectionNext(directionPrev, flipped_, &usesTop);
    if (exit < 0) return -1;
    if (ui::Sprite* arc = usesTop ? topArc.get() : bottomArc.get()) arc->SetColor(pathColor);
    return exit;
}

MiniGame MG_curveMaze::MG_basicConfig() {
    MiniGame record;
    record.title = std::string(CurveMazeModel::kTitle);
    record.powerups = "f";
    record.timer = {-1, 60, 40, 20};
    record.penalty = {-1};
    record.questions = {3, 5};
    record.x = {3, 5, 7, 7};
    record.y = {3, 7, 7, 9};
    return record;
}

void MG_curveMaze::OnEnable() {
    if (tileTemplateSPT) tileTemplateSPT->SetActive(false);
}

void MG_curveMaze::MG_initGame() {
    const CurveMazeModel::Size size = CurveMazeModel::ClampSize(MG_x, MG_y);
    model_ = CurveMazeModel(size.cols, size.rows);
    passIndex_ = 0;
    MG_tutorialText(CurveMazeModel::kTutorialText);
    MG_correctAnswerDelay = 1;
    MG_defaultAnimationForCorrectAnswer = false;
    // The tighter side decides: 7 x 9 gives min(1, 0.89), so 0.89, and 3 x 3 gives 2.33.
    scl_ = std::min(7.0f / static_cast<float>(size.cols), 8.0f / static_cast<float>(size.rows));
    if (tilesGrid) tilesGrid->SetLocalScale(eng::Vec3::One() * scl_);
}

TruchetTile* MG_curveMaze::tile(int index) const {
    return index >= 0 && index < static_cast<int>(tiles_.size()) ? tiles_[index].get() : nullptr;
}

void MG_curveMaze::MG_prepareQuestion(int qi) {
    if (tileTemplateSPT) tileTemplateSPT->SetActive(false);
    if (mouseRedPointerSPT) mouseRedPointerSPT->object().SetActive(false);
    // The last board's tiles went with its question's scope.
    tiles_.clear();
    success_ = false;
    isDrawingPath_ = false;
    drawing_ = {};

    model_.Generate(qi, engine().random());
    const int cols = model_.cols(), rows = model_.rows();
    eng::Object* grid = tilesGrid.get();
    if (!grid || !tileTemplateSPT) return;
    for (int i = 0; i < model_.tileCount(); ++i) {
        eng::Object* o = MG_scope().Own(tileTemplateSPT->Clone(grid));
        o->SetName("tile" + std::to_string(i));
        o->SetActive(true);
        o->SetLocalScale(eng::Vec3::One());
        o->SetLocalEuler({});
        const int column = i % cols, row = i / cols;
        // Row 0 is at the bottom. With 7 columns, column 0 lands at -3 tiles and column 6 at 3, so
        // an odd board is centred on the grid.
        o->SetLocalPosition({(column - cols / 2) * kTileSize, (row - rows / 2) * kTileSize, 0});
        auto* t = o->AddComponent<TruchetTile>();
        t->index = i;
        if (eng::Object* a = o->FindChild("topArc")) t->topArc = a->GetComponent<ui::Sprite>();
        if (eng::Object* a = o->FindChild("bottomArc")) t->bottomArc = a->GetComponent<ui::Sprite>();
        // Taken before the opening path colours any arc, since ResetArcs later goes back to it.
        if (t->topArc) t->defaultArcColor = t->topArc->color();
        tiles_.emplace_back(t);
        eng::Ref<TruchetTile> ref(t);
        eng::Ref<MG_curveMaze> self(this);
        // The tile goes with its question's scope, and its listener with it.
        ui::Events::Of(*o).press.Add([self, ref](eng::Object*, bool down) {
            if (down && self && ref) self->OnTilePress(ref.get());
        });
    }

    const int start = model_.startIndex();
    if (mouseSPT) {
        const eng::Vec3 p = tiles_[start]->object().localPosition();
        mouseSPT->object().SetLocalPosition({p.x, p.y + kTileSize / 2, 0});
    }
    for (auto& cat : catsSPT)
        if (cat) cat->object().SetActive(false);
    size_t nextCat = 0;
    // Exits lie under every second bottom tile, and cats are dealt from left to right, skipping
    // the cheese. With 5 columns and the cheese on tile 2, tiles 0 and 4 get the first two cats.
    for (int k = 0; k <= cols / 2; ++k) {
        TruchetTile* exitTile = tiles_[2 * k].get();
        ui::Sprite* sprite = nullptr;
        if (2 * k == model_.endIndex())
            sprite = cheeseSPT.get();
        else if (nextCat < catsSPT.size())
            sprite = catsSPT[nextCat++].get();
        exitTile->dotIndex = k;
        exitTile->occupantSPT = sprite;
        if (!sprite) continue;
        sprite->SetColor(eng::Color::White());
        sprite->object().SetActive(true);
        const eng::Vec3 p = exitTile->object().localPosition();
        sprite->object().SetLocalPosition({p.x, p.y - kTileSize / 2, 0});
    }

    // The model drew the initial turns and the opening tap's turn of tile 0; the tiles show the
    // turns before it, and the opening tap turns tile 0 as a player's would.
    model_.Toggle(0);
    for (auto& t : tiles_)
        if (model_.flipped(t->index)) {
            // SetFlipped starts a half-second rotation; it is ended and the angle set directly, so
            // the board opens with its turns in place.
            t->SetFlipped(true);
            tw::Kill(engine(), tw::Target(t->object()));
            t->object().SetLocalEuler({0, 0, t->rotZ});
        }
    ClickOnTile(tiles_[0].get());
    // ClickOnTile hides the hand, so it is shown afterwards. It points at the turned tile beside
    // the start: turning that one back sends the path down instead of off the top.
    if (MG_isTutorial()) MG_showTutorialHand(&tiles_[start - 1]->object(), 1, TutorialHandMode::click);
    MG_waitForQuestion = false;
}

void MG_curveMaze::OnTilePress(TruchetTile* t) {
    // A drawing owns the board until it ends; the answer gate closes once an exit is reached.
    if (!MG_answerOpen() || isDrawingPath_) return;
    if (GamesController* gc = MG_gamesController.get()) gc->PlaySound(gc->bubbleSound);
    ClickOnTile(t);
}

void MG_curveMaze::ClickOnTile(TruchetTile* t) {
    if (!t) return;
    MG_hideTutorialHand();
    model_.Toggle(t->index);
    t->SetFlipped(!t->flipped());
    for (auto& each : tiles_)
        if (each) each->ResetArcs();
    isDrawingPath_ = true;
    drawing_ = MG_scope().Start(DrawPath(model_.startIndex(), path1Color));
}

eng::Routine MG_curveMaze::DrawPath(int index0, eng::Color pathColor) {
    eng::Log::Info("[VESK] Refresh Path");
    ++passIndex_;
    isDrawingPath_ = true;
    // World positions of the middles of the crossed borders, in path order; the mouse, or in
    // reverse the cat, runs along them.
    std::vector<eng::Vec3> pathPositions;
    int index = index0, direction = CurveMazeModel::Down;
    for (int guard = 0; guard <= 2 * model_.tileCount() + 1; ++guard) {
        TruchetTile* t = tile(index);
        // Off the board there is no tile: the drawing ends without an answer and taps are allowed
        // again.
        if (!t) break;
        const int exit = t->directionNext(direction, pathColor);
        if (t->dotIndex >= 0 && exit == CurveMazeModel::Down) {
            success_ = t->index == model_.endIndex();
            // The exit decides this question; the gate shuts for further taps.
            if (!MG_takeAnswer()) {
                isDrawingPath_ = false;
                co_return;
            }
            std::vector<eng::Vec3> run = pathPositions;
            ui::Sprite* runner = success_ ? mouseSPT.get() : t->occupantSPT.get();
            if (!success_) {
                // The cat runs up the path to the mouse.
                std::reverse(run.begin(), run.end());
                if (mouseSPT) run.push_back(mouseSPT->object().position());
            }
            for (const eng::Vec3& p : run) {
                // Each hop takes 0.05 s and the routine waits 0.1 s, so one move has time to end
                // before the next begins.
                if (runner) MG_scope().Keep(tw::Move(runner->object(), p, 0.05f));
                co_await eng::wait::Seconds{0.1};
            }
            if (success_) {
                if (cheeseSPT) MG_showAnswerPointers(&cheeseSPT->object(), scl_ * 100, true, false);
            } else {
                ShowRedPointer();
            }
            // isDrawingPath_ stays true after an answer, so the board takes no taps until
            // MG_prepareQuestion clears it.
            MG_waitForAnswer = false;
            co_return;
        }
        const eng::Vec3 here = t->object().position();
        // A tile crossed by the previous drawing, or already in this one, is passed without sound
        // or pause, so just the new parts of the path are seen to grow. In drawing 4, a tile
        // marked 3 goes at once and one marked 2 waits.
        if (t->pass < passIndex_ - 1) {
            if (GamesController* gc = MG_gamesController.get()) gc->PlaySound(gc->shfffSound);
            co_await eng::wait::Seconds{kStepSeconds};
        }
        t->pass = passIndex_;
        index = model_.Next(index, exit);
        if (TruchetTile* next = tile(index))
            pathPositions.push_back((next->object().position() + here) * 0.5f);
        direction = exit;
    }
    isDrawingPath_ = false;
}

void MG_curveMaze::ShowRedPointer() {
    ui::Sprite* red = mouseRedPointerSPT.get();
    if (!red) return;
    eng::Object& o = red->object();
    o.SetActive(true);
    if (mouseSPT) o.SetPosition(mouseSPT->object().position());
    // The ring is reused, and a finished showing leaves it at scale 1.3 and alpha 0, so both are
    // reset before the tweens start.
    o.SetLocalScale(eng::Vec3::One());
    red->SetAlpha(1);
    MG_scope().Keep(tw::Scale(o, 1.3f, 1.2f));
    MG_scope().Keep(gamekit::FadeTo(*red, 0, 1.2f));
}

void MG_curveMaze::StopRuns() {
    // The routine stops first, so it cannot start another move after the tweens are ended.
    if (drawing_) StopRoutine(drawing_);
    drawing_ = {};
    for (eng::Object* o :
         {mouseSPT ? &mouseSPT->object() : nullptr, cheeseSPT ? &cheeseSPT->object() : nullptr})
        if (o) tw::Kill(engine(), tw::Target(*o));
    for (auto& cat : catsSPT)
        if (cat) tw::Kill(engine(), tw::Target(cat->object()));
}

bool MG_curveMaze::MG_processAnswer() {
    // A run still going at a time-out stops here; it must not answer later.
    StopRuns();
    // success_ is set on reaching the exit, before the run, so a mouse stopped half-way still
    // counts; if no exit was reached, it is still false from MG_prepareQuestion.
    return success_;
}

}  // namespace Mindolo::MiniGamesCollection::Maze
