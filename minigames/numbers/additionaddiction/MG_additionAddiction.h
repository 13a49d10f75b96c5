// Zuzodevu Duzuvedar: a queue of three target numbers above a pad of tiles 1 to 9; the player
// taps tiles that add up to the head of the queue, and a tapped tile vanishes for a while.
// Targets, sums and judging are AdditionAddictionModel's; this controller animates the queue,
// the tiles and the tutorial's flashing hint.
#pragma once

#include <array>

#include "core/play/MiniGameController.h"
#include "minigames/numbers/additionaddiction/AdditionAddictionModel.h"
#include "platform/tween/Tweens.h"

namespace ui {
class Label;
class Sprite;
class Widget;
}  // namespace ui

namespace Mindolo::MiniGamesCollection::AdditionAddiction {

using Numbers::AdditionAddictionModel;

class MG_additionAddiction : public MiniGameController {
  public:
    static constexpr int kTiles = AdditionAddictionModel::kTiles;

    // Template parts. Tile k (1 to 9) is numPad[k - 1], a label named with its number whose
    // first child is its background sprite.
    std::array<eng::Ref<eng::Object>, kTiles> numPad;
    eng::Color buttonColor = eng::Color::White();
    // The queue: 0 the head, 1 and 2 waiting, 3 the incoming number.
    std::array<eng::Ref<ui::Label>, 4> topNumbers;
    // 0 where the head leaves to, 1 the head's slot, 2 and 3 the waiting slots, 4 where the incoming number
    // waits.
    std::array<eng::Vec3, 5> labelPositions{};

    bool m_isInitialized = false;
    int currentNum() const { return model_.target(); }
    int currentTotalSum() const { return model_.sum(); }

    std::string MG_key() const override { return std::string(AdditionAddictionModel::kKey); }
    MiniGame MG_basicConfig() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int index) override;
    bool MG_processAnswer() override;

    void OnCellClicked(eng::Object* cellGo);
    void SetAllBtnsColorToWhite();
    const AdditionAddictionModel& model() const { return model_; }
    bool flashing() const;

  private:
    int TileNumber(const eng::Object& tile) const;
    ui::Sprite* Background(const eng::Object& tile) const;
    void PlaceLabelsAtRest(const std::array<int, 3>& shown);
    void StartFlash();
    void StopFlash();
    tw::Tween TweenColor(ui::Widget* widget, eng::Color to, float duration, const char* id = nullptr);
    eng::Routine delayReappearNumPad(eng::Ref<eng::Object> tile, float returnSeconds);
    eng::Routine positionTheLabels(int incoming);
    eng::Routine flashBtn();

    AdditionAddictionModel model_;
    std::array<eng::RoutineHandle, kTiles> reappear_{};
    eng::RoutineHandle slide_;
    eng::RoutineHandle flash_;
};

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_additionaddiction".
eng::Object* BuildAdditionAddictionTemplate(eng::Object* parent);

}  // namespace Mindolo::MiniGamesCollection::AdditionAddiction
