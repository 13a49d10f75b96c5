/*
 * Runs a swapping puzzle in which tiles trade places and keep their own pattern. MG_initGame sets
 * the board size and scale, and MG_prepareQuestion clones a tile for each place of the generated
 * model. The first tap selects a tile and the second swaps it, changing the model and the tiles'
 * row, column and index together. The tile list keeps its old order until isMirrorCorrect sorts it
 * by place and judges the board.
 */
#include "minigames/maze/mirrorpipes/MG_mirrorPipes.h"

#include <algorithm>

#include "core/play/GamesController.h"
#include "foundation/QuorvelPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::Maze {

MiniGame MG_mirrorPipes::MG_basicConfig() {
    MiniGame r;
    r.title = "Mirror Pipes";
    r.powerups = "f";
    r.timer = {-1, 100, 200, 300};
    r.penalty = {-1};
    r.questions = {3, 5};
    r.x = {1, 2, 3, 3};
    r.y = {4, 5, 6, 8};
    r.z = {2, 3, 4, 5};
    return r;
}

void MG_mirrorPipes::OnEnable() {
    if (tileTemplate) tileTemplate->object().SetActive(false);
}

void MG_mirrorPipes::MG_initGame() {
    MG_correctAnswerDelay = 2;
    MG_wrongAnswerDelay = 2;
    size_ = PipesModel::Clamp(MG_key(), MG_x, MG_y);
    // Place and the press test read these, so they are set before a question is built.
    cols = 2 * size_.halfColumns;
    rows = size_.rows;
    prevSelectedTile_.reset();
    // The scale 1 / halfColumns keeps a board 600 wide, but the height can still be too much. With
    // 1 column per half, 4 rows and the default room the scale starts at 1, yet 900 / 1200 allows
    // only 0.75, so 0.75 is used.
    float scale = MG_isTutorial() ? 0.7f : 1.0f / static_cast<float>(size_.halfColumns);
    const float fit = std::min(boardRoom.x / (cols * kPitch), boardRoom.y / (rows * kPitch));
    if (scale > fit) {
        eng::Log::Info("[VESK] mirrorpipes: a board of " + std::to_string(cols) + " x " +
                       std::to_string(rows) + " is drawn smaller to fit the screen");
        scale = fit;
    }
    if (tilesGrid) tilesGrid->SetLocalScale(eng::Vec3::One() * scale);
    // The footer adds the dark-grey code itself.
    MG_tutorialText("Tap the [405dbc]blue tiles\n[333333] to mirror the [51b38c]green tiles!");
}

// Centres the board, with row 0 at the lowest y: four rows stand at -450, -150, 150 and 450.
eng::Vec3 MG_mirrorPipes::Place(int col, int row) const {
    return {(col - (cols - 1) / 2.0f) * kPitch, (row - (rows - 1) / 2.0f) * kPitch, 0};
}

// Searches by index because the list order lags behind after a swap.
PipeTileWG* MG_mirrorPipes::tileAt(int index) const {
    for (const auto& t : tiles)
        if (t && t->index == index) return t.get();
    return nullptr;
}

void MG_mirrorPipes::MG_prepareQuestion(int qi) {
    tiles.clear();
    prevSelectedTile_.reset();
    model_ = PipesModel(size_.halfColumns, size_.rows);
    model_.Generate(qi, MG_isTutorial(), engine().random());
    eng::Object* grid = tilesGrid.get();
    if (!grid || !tileTemplate) return;
    const int count = model_.tileCount();
    const eng::Color blue = QuorvelPrefs::colorBlue(), green = QuorvelPrefs::colorGreen();
    eng::Ref<MG_mirrorPipes> self(this);
    for (int i = 0; i < count; ++i) {
        eng::Object* o = MG_scope().Own(tileTemplate->object().Clone(grid));
        o->SetName("tile" + std::to_string(i));
        o->SetLocalPosition(Place(model_.Col(i), model_.Row(i)));
        o->SetLocalScale(eng::Vec3::One());
        o->SetActive(true);
        auto* t = o->GetComponent<PipeTileWG>();
        t->Bind();
        t->row = model_.Row(i);
        t->col = model_.Col(i);
        t->index = i;
        t->SetState(model_.state(i));
        t->SetSelected(false);
        t->ShowWrongMarker(false);
        if (model_.Blue(i)) {
            t->SetBackground(blue);
        } else {
            t->SetFlipped(true);
            t->SetBackground(green);
            if (auto* touch = o->GetComponent<ui::TouchArea>()) touch->SetEnabled(false);
        }
        tiles.emplace_back(t);
        eng::Ref<PipeTileWG> tile(t);
        // The tile goes with its question's scope, and its listener with it.
        ui::Events::Of(*o).press.Add([self, tile](eng::Object*, bool down) {
            if (down && self && tile) self->OnTilePress(tile.get());
        });
        // The last tiles appear first.
        const eng::Vec3 own = o->localScale();
        // The final scale is saved before it is zeroed, as the tween needs it for its target. Of 8
        // tiles the last waits 0.125 s and the first a full second.
        o->SetLocalScale(eng::Vec3{0, 0, 0});
        MG_scope().Keep(tw::Scale(*o, own, 0.4f).SetDelay(1.0f - static_cast<float>(i) / count));
    }
}

// A second tap on the selected tile just deselects it, since swap ignores a tile paired with
// itself. The check follows every accepted tap and closes the answer once the board mirrors.
void MG_mirrorPipes::OnTilePress(PipeTileWG* tile) {
    if (!MG_answerOpen() || !tile || tile->col >= cols / 2) return;
    if (!prevSelectedTile_) {
        prevSelectedTile_ = tile;
        tile->SetSelected(true);
    } else {
        PipeTileWG* first = prevSelectedTile_.get();
        swap(tile, first);
        tile->SetSelected(false);
        first->SetSelected(false);
        prevSelectedTile_.reset();
    }
    if (isMirrorCorrect(false) && MG_takeAnswer()) MG_waitForAnswer = false;
}

bool MG_mirrorPipes::MG_processAnswer() {
    // A selection pending at the time-out stops turning with its board.
    if (PipeTileWG* pending = prevSelectedTile_.get()) pending->SetSelected(false);
    prevSelectedTile_.reset();
    return isMirrorCorrect(true);
}

void MG_mirrorPipes::swap(PipeTileWG* tile1, PipeTileWG* tile2) {
    if (!tile1 || !tile2 || tile1 == tile2) return;
    // The model swaps by the old places, so this has to come before the tiles exchange their
    // indices.
    model_.Swap(tile1->index, tile2->index);
    std::swap(tile1->row, tile2->row);
    std::swap(tile1->col, tile2->col);
    std::swap(tile1->index, tile2->index);
    // Each goes to the place it now owns, from wherever an earlier move left it.
    for (PipeTileWG* t : {tile1, tile2}) {
        // Drawn over the tiles it glides across.
        t->object().SetAsLastSibling();
        t->move.Kill();
        t->move = MG_scope().Keep(tw::LocalMove(t->object(), Place(t->col, t->row), 0.5f));
    }
    if (GamesController* gc = MG_gamesController.get()) gc->PlaySound(gc->shfffSound);
}

// Puts the list back in place order and copies each tile's state into the model, so the judged
// board is the one the tiles show. The places from WrongPairs can index the list only after this
// sorting: once tiles 0 and 3 have swapped, entry 0 still holds the tile now at place 3.
bool MG_mirrorPipes::isMirrorCorrect(bool showMistakes) {
    std::vector<eng::Ref<PipeTileWG>> byIndex(model_.tileCount());
    for (const auto& t : tiles)
        if (t && t->index >= 0 && t->index < model_.tileCount()) byIndex[t->index] = t;
    tiles = std::move(byIndex);
    for (int i = 0; i < model_.tileCount(); ++i)
        if (tiles[i]) model_.SetState(i, tiles[i]->state());
    if (cols < 2) return true;
    const std::vector<int> wrong = model_.WrongPairs();
    if (showMistakes)
        for (int place : wrong)
            if (tiles[place]) tiles[place]->ShowWrongMarker(true);
    return wrong.empty();
}

}  // namespace Mindolo::MiniGamesCollection::Maze
