// Deduv Odizediv: tiles 1 to N in shuffled places, many written as sums, products, words or
// powers; the player taps them in ascending order against the clock. The tiles and the order
// are SpeedCountingModel's; this controller makes the tile widgets and animates the taps.
#pragma once

#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/numbers/counting/SpeedCountingModel.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

namespace Mindolo::MiniGamesCollection::Numbers {

class MG_speedCounting : public MiniGameController {
  public:
    // Template parts. A tile is a label with its background sprite as its first child.
    eng::Ref<eng::Object> buttonsGrid;
    eng::Ref<ui::Label> sheepButtonTemplate;
    eng::Ref<ui::Label> hintLBL;
    // The background colour a tile rests at and a wrong tap flashes back to.
    eng::Color tileColor = eng::Color::White();

    int numberOfSheeps = 0;
    std::vector<eng::Ref<ui::Label>> sheepButtons;  // sheepButtons[v] carries the number v + 1
    int nextSheepIndex() const { return model_.NextNumber() - 1; }

    std::string MG_key() const override { return std::string(SpeedCountingModel::kKey); }
    bool redoQuestionInTutorialMode() const override {
        return SpeedCountingModel::kRedoQuestionInTutorialMode;
    }
    MiniGame MG_basicConfig() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int i) override;
    bool MG_processAnswer() override;

    const SpeedCountingModel& model() const { return model_; }
    // The press handler of the tile made j-th (the grid's child j).
    void TilePressed(int j);
    eng::Object* tile(int j) const {
        return j >= 0 && j < static_cast<int>(tiles_.size()) ? tiles_[j].get() : nullptr;
    }

  private:
    ui::Sprite* Background(eng::Object& tile) const;

    SpeedCountingModel model_;
    std::vector<eng::Ref<eng::Object>> tiles_;  // in creation (layout) order
};

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_counting".
eng::Object* BuildSpeedCountingTemplate(eng::Object* parent);

}  // namespace Mindolo::MiniGamesCollection::Numbers
