/*
 * Turns the model's shuffled numbers into tile widgets and feeds presses back to it. A run takes
 * its settings once, then each question clones one widget per model tile, and a press goes through
 * TilePressed to the model's Tap. The tile's index ties the two sides together: model tile, entry
 * of tiles_ and handler argument are the same number. The last right tap ends the loop's wait.
 */
#include "minigames/numbers/counting/MG_speedCounting.h"

#include "core/play/GamesController.h"
#include "core/play/GridTimer.h"
#include "foundation/QuorvelPrefs.h"
#include "minigames/kit/Fades.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Events.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::Numbers {

MiniGame MG_speedCounting::MG_basicConfig() {
    MiniGame record;
    record.title = "Deduv Odizediv";
    record.key = std::string(SpeedCountingModel::kKey);
    record.category = MiniGameCategory::Numbers;
    record.powerups = "f";
    record.timer = {-1, 60};
    record.penalty = {-1, 10};
    record.questions = {1};
    // These counts are multiples of 3, so the rounding in FromCatalogue leaves them as they are.
    record.z = {6, 12, 15, 18};
    record.b = {"n+x", "n+-x/", "n+-x/t", "n+-x/spt"};
    return record;
}

void MG_speedCounting::MG_initGame() {
    const auto settings = SpeedCountingModel::FromCatalogue(MG_z, MG_b);
    model_.StartRun(settings);
    // Taken from the settings after clamping and rounding, not from MG_z, so that it matches the
    // number of tiles the model deals.
    numberOfSheeps = settings.tileCount;
    MG_tutorialText(SpeedCountingModel::kTutorialText);
}

ui::Sprite* MG_speedCounting::Background(eng::Object& tile) const {
    return tile.childCount() > 0 ? tile.child(0)->GetComponent<ui::Sprite>() : nullptr;
}

void MG_speedCounting::MG_prepareQuestion(int) {
    if (sheepButtonTemplate) sheepButtonTemplate->object().SetActive(false);
    // Filled with nulls first because the slots are set in number order while the tiles are made
    // in shuffled order.
    sheepButtons.assign(numberOfSheeps, nullptr);
    tiles_.clear();

    // The model deals before the widget check, so it holds an open question even when the grid or
    // the template is absent.
    const auto& tiles = model_.Prepare(engine().random());
    eng::Object* grid = buttonsGrid.get();
    if (!grid || !sheepButtonTemplate) return;
    eng::Object& source = sheepButtonTemplate->object();
    for (size_t j = 0; j < tiles.size(); ++j) {
        eng::Object* copy = MG_scope().Own(source.Clone(grid));
        copy->SetName("tile" + std::to_string(j));
        copy->SetLocalScale(eng::Vec3::One());
        copy->SetActive(true);
        auto* label = copy->GetComponent<ui::Label>();
        if (label) label->SetText(tiles[j].text);
        if (ui::Sprite* bg = Background(*copy)) bg->SetColor(tileColor);
        eng::Ref<MG_speedCounting> self(this);
        // Captured by value: the handler runs long after j has moved on.
        const int index = static_cast<int>(j);
        ui::Events::Of(*copy).press.Add([self, index](eng::Object*, bool down) {
            if (down && self) self->TilePressed(index);
        });
        tiles_.emplace_back(copy);
        // A tile made first that carries the number 5 goes to sheepButtons[4], but stays
        // tiles_[0].
        const int v = tiles[j].number - 1;
        if (v >= 0 && v < numberOfSheeps) sheepButtons[v] = label;
    }
    if (auto* layout = grid->GetComponent<ui::Grid>()) layout->Reposition();
}

// Presses count only while an answer is open and, outside the tutorial, while the grid timer runs.
// The model then has the last word, and an Ignored tap leaves the tile without any animation.
void MG_speedCounting::TilePressed(int j) {
    eng::Object* tile = this->tile(j);
    if (!tile || !MG_answerOpen()) return;
    GamesController* gc = MG_gamesController.get();
    const bool clockRuns = gc && gc->gridTimer && gc->gridTimer->running;
    if (!MG_isTutorial() && !clockRuns) return;

    const auto result = model_.Tap(j);
    if (result == SpeedCountingModel::TapResult::Ignored) return;
    // A pulse still running from an earlier tap would go on writing the scale, so it is stopped
    // before the new one starts.
    tw::Kill(engine(), tw::Target(*tile));
    tile->SetLocalScale(eng::Vec3::One() * SpeedCountingModel::kPressScale);
    tw::Scale(*tile, 1.0f, SpeedCountingModel::kFlashSeconds);

    if (result == SpeedCountingModel::TapResult::Wrong) {
        if (ui::Sprite* bg = Background(*tile)) {
            // A new flash replaces a running one and always ends on the resting colour.
            gamekit::Flash(*bg, QuorvelPrefs::colorRed(), tileColor, SpeedCountingModel::kFlashSeconds)
                .SetEase(tw::Ease::OutQuad);
        }
        // A wrong tap does not advance the model, so the same number stays due and the question
        // goes on.
        MG_processWrongAnswer(false);
        return;
    }

    if (gc) gc->PlaySound(gc->bubbleSound);
    if (auto* area = tile->GetComponent<ui::TouchArea>()) area->SetEnabled(false);
    if (auto* label = tile->GetComponent<ui::Label>()) label->SetAlpha(SpeedCountingModel::kTappedAlpha);
    if (hintLBL) hintLBL->SetText(model_.HintText());
    // The answer is taken only on the completing tap; the order of the two tests keeps earlier
    // right taps from claiming it.
    if (result == SpeedCountingModel::TapResult::Completed && MG_takeAnswer()) MG_waitForAnswer = false;
}

bool MG_speedCounting::MG_processAnswer() {
    // Makes later taps Ignored, even when the question ended before the last number.
    model_.Close();
    return true;
}

}  // namespace Mindolo::MiniGamesCollection::Numbers
