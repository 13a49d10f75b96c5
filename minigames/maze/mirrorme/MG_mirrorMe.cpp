/*
 * Runs three tap-to-mirror games on one shared controller. MG_initGame fixes the board size,
 * colours and scale; MG_prepareQuestion then generates a model and clones one object per model
 * tile, so an index means the same tile in both. A press toggles the model, repaints that tile
 * from it and tests the whole board. The derived classes supply the catalogue record, grid scale
 * and tutorial text.
 */
#include "minigames/maze/mirrorme/MG_mirrorMe.h"

#include "core/play/GamesController.h"
#include "foundation/QuorvelPrefs.h"
#include "minigames/kit/Fades.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Sprite.h"

namespace Mindolo::MiniGamesCollection::Maze {

namespace {
constexpr std::string_view kSidesText =
    "[333333]Tap tiles on the [405dbc]Left Side\n[333333] to mirror the [51b38c]Right Side!";

MiniGame Record(const char* title, std::vector<int> timer, std::vector<int> questions, std::vector<int> x) {
    MiniGame record;
    record.title = title;
    record.powerups = "f";
    record.timer = std::move(timer);
    record.penalty = {-1};
    record.questions = std::move(questions);
    record.x = std::move(x);
    return record;
}
}  // namespace

// x is columns per half, y is rows and z the number of taps that solve the board, so x 4 with y 8
// gives 8 by 8 tiles.
MiniGame MG_mirrorMe::MG_basicConfig() {
    MiniGame r = Record("Mirror Me", {-1, 20, 15, 10}, {4, 6}, {2, 3, 4, 4});
    r.y = {4, 6, 7, 8};
    r.z = {2, 3, 4, 5};
    return r;
}
MiniGame MG_mirrorMe2::MG_basicConfig() {
    MiniGame r = Record("Mirror Curves", {-1, 20, 15, 10}, {3, 5}, {1, 2, 3, 3});
    r.y = {4, 5, 6, 8};
    r.z = {2, 3, 4, 5};
    return r;
}
MiniGame MG_mirrorSticks::MG_basicConfig() {
    MiniGame r = Record("Mirror Sticks", {-1, 20, 25, 30}, {3, 5}, {1, 2, 3, 3});
    r.y = {4, 5, 6, 8};
    r.z = {2, 3, 4, 5};
    return r;
}
std::string_view MG_mirrorMe::TutorialText() const {
    return kSidesText;
}
std::string_view MG_mirrorMe2::TutorialText() const {
    return kSidesText;
}
// Sticks is played on the right half, the reverse of the other two, so its text names colours and
// no side.
std::string_view MG_mirrorSticks::TutorialText() const {
    return "[333333]Tap the [405dbc]blue sticks\n[333333] to mirror the [51b38c]green sticks!";
}

void MG_mirrorBase::OnEnable() {
    if (tileTemplate) tileTemplate->SetActive(false);
}

void MG_mirrorBase::MG_initGame() {
    MG_correctAnswerDelay = 0.5f;
    size_ = MirrorModel::Clamp(MG_key(), MG_x, MG_y, MG_z);
    onColor = QuorvelPrefs::colorGreen();
    offColor = QuorvelPrefs::colorLightGrey();
    leftSideColor = QuorvelPrefs::colorBlue();
    if (tilesGrid) tilesGrid->SetLocalScale(eng::Vec3::One() * GridScale(MG_isTutorial(), size_.halfColumns));
    // The footer adds the dark-grey code itself.
    std::string_view text = TutorialText();
    // Only a leading code is cut, eight characters long; the same code after the line break has to
    // stay, as it ends the coloured words.
    if (text.rfind("[333333]", 0) == 0) text.remove_prefix(8);
    MG_tutorialText(text);
}

eng::Object* MG_mirrorBase::tile(int index) const {
    return index >= 0 && index < static_cast<int>(tiles_.size()) ? tiles_[index].get() : nullptr;
}

bool MG_mirrorBase::markerShown(int index) const {
    eng::Object* t = tile(index);
    return t && t->childCount() > 0 && t->child(0)->activeSelf();
}

void MG_mirrorBase::MG_prepareQuestion(int qi) {
    tiles_.clear();
    flips_.clear();
    model_ = MirrorModel(game_, size_.halfColumns, size_.rows);
    model_.Generate(size_.changes, qi, MG_isTutorial(), engine().random());
    eng::Object* grid = tilesGrid.get();
    if (!grid || !tileTemplate) return;
    const int cols = model_.cols(), rows = model_.rows();
    if (ui::Sprite* line = divider.get()) line->SetSize(6, rows * tilePitch);
    eng::Ref<MG_mirrorBase> self(this);
    for (int i = 0; i < model_.tileCount(); ++i) {
        eng::Object* o = MG_scope().Own(tileTemplate->Clone(grid));
        o->SetName("tile" + std::to_string(i));
        o->SetActive(true);
        const int col = i % cols, row = i / cols;
        // Centres the board on the grid with row 0 at the top: four columns at pitch 110 stand at
        // -165, -55, 55 and 165.
        o->SetLocalPosition(
            {(col - (cols - 1) * 0.5f) * tilePitch, ((rows - 1) * 0.5f - row) * tilePitch, 0});
        if (o->childCount() > 0) o->child(0)->SetActive(false);
        tiles_.emplace_back(o);
        flips_.emplace_back();
        // The tile goes with its question's scope, and its listener with it.
        ui::Events::Of(*o).press.Add([self, i](eng::Object*, bool down) {
            if (down && self) self->OnTilePress(i);
        });
        Paint(i, false);
    }
    // The hand points at the first column of the player's half, in a row that needs a tap: for
    // question 0 the model turns green rows 0, 2 and so on, so row 1 is shown.
    if (game_ == MirrorModel::Game::Sticks && MG_isTutorial())
        MG_showTutorialHand(tile(model_.Index(cols / 2, (qi + 1) % rows)), 0, TutorialHandMode::click);
}

// Mirror Me shows a state by colour, the other two by angle, with -90 degrees for on. Without
// animate the look is set at once, as a new board needs; with it the change is tweened and a sound
// played.
void MG_mirrorBase::Paint(int i, bool animate) {
    eng::Object* o = tile(i);
    if (!o) return;
    auto* bg = o->GetComponent<ui::Sprite>();
    ui::Sprite* picture = o->childCount() > 1 ? o->child(1)->GetComponent<ui::Sprite>() : nullptr;
    const bool player = model_.PlayerSide(i), on = model_.state(i);
    const bool left = i % model_.cols() < model_.cols() / 2;
    GamesController* gc = MG_gamesController.get();
    if (game_ == MirrorModel::Game::Me) {
        const eng::Color c = on ? (player ? leftSideColor : onColor) : offColor;
        if (!animate) {
            if (bg) bg->SetColor(c);
            return;
        }
        if (gc) gc->PlaySound(gc->shfffSound);
        // A second tap restarts the turn from flat, so the tile never stays half turned.
        flips_[i].Kill();
        o->SetLocalScale(eng::Vec3::One());
        flips_[i] = MG_scope().Keep(tw::Scale(*o, eng::Vec3{0, 1, 1}, 0.1f).SetLoops(2, tw::LoopType::Yoyo));
        if (bg) MG_scope().Keep(gamekit::ColorTo(*bg, c, 0.01f, 0.1f));
        return;
    }
    if (!animate) {
        if (game_ == MirrorModel::Game::Curves && bg) bg->SetColor(left ? leftSideColor : onColor);
        // The colours are the other way round from Curves because the player's sticks are on the
        // right.
        if (game_ == MirrorModel::Game::Sticks && picture) picture->SetColor(left ? onColor : leftSideColor);
        o->SetLocalEuler({0, 0, on ? -90.0f : 0.0f});
        return;
    }
    // The target angle is absolute, so a turn cut short by a new tap still ends at the angle of
    // the current state.
    flips_[i].Kill();
    flips_[i] = MG_scope().Keep(tw::RotateZ(*o, on ? -90.0f : 0.0f, 0.2f));
    if (gc) gc->PlaySound(gc->shfffSound);
}

// MG_takeAnswer is reached only when the board mirrors, so an unfinished board leaves the answer
// open.
void MG_mirrorBase::OnTilePress(int i) {
    if (!MG_answerOpen() || !model_.PlayerSide(i)) return;
    model_.Toggle(i);
    Paint(i, true);
    if (isMirrorCorrect(false) && MG_takeAnswer()) MG_waitForAnswer = false;
}

// Serves both the quiet check after a tap and the final one, which also shows markers. WrongPairs
// names the player's tile of each pair, so a marker lands on a tile that could be tapped.
bool MG_mirrorBase::isMirrorCorrect(bool showMistakes) {
    const std::vector<int> wrong = model_.cols() < 2 ? std::vector<int>{} : model_.WrongPairs();
    for (int t : wrong) {
        if (showMistakes)
            if (eng::Object* o = tile(t); o && o->childCount() > 0) o->child(0)->SetActive(true);
        if (game_ == MirrorModel::Game::Sticks && MG_isTutorial())
            MG_showTutorialHand(tile(t), 0, TutorialHandMode::click);
    }
    return wrong.empty();
}

}  // namespace Mindolo::MiniGamesCollection::Maze
