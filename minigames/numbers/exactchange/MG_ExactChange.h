// Exact change: the customer hands over a coin or a note for a price below it; the player taps
// coins and notes of the tray into the box and confirms. The price, the sums, the judging and
// the hint's choice are ExactChangeModel's; this controller makes the copies in the box, lays
// the box out, hops the hint coin and moves the layout while a play runs.
#pragma once

#include <optional>
#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/numbers/exactchange/ExactChangeModel.h"
#include "platform/tween/Tweens.h"

namespace ui {
class Grid;
class Label;
class Sprite;
}  // namespace ui

namespace Mindolo::MiniGamesCollection::Numbers {

// A tray item and each copy of it in the box.
class Coin : public eng::Component {
  public:
    float m_coinValue = 0;  // euro
    float CoinValue() const { return m_coinValue; }
    eng::Component* CloneOnto(eng::Object& target) const override;
};

class MG_ExactChange : public MiniGameController {
  public:
    // Template parts.
    eng::Ref<ui::Label> m_priceLabel;
    eng::Ref<ui::Label> m_moneyGivenLabel;
    eng::Ref<ui::Sprite> m_moneyGivenSprite;
    eng::Ref<ui::Grid> m_initialCoinsGrid;
    eng::Ref<ui::Grid> m_resultCoinsGrid;
    eng::Ref<ui::Sprite> m_coinBox;
    eng::Ref<eng::Object> m_container;
    // The control that answers (CheckResult).
    eng::Ref<eng::Object> m_confirmButton;

    // Taken at creation: the tray items largest first, the box grid's columns, the box's inner
    // size and the given-money picture's size.
    std::vector<eng::Ref<Coin>> m_initialCoins;
    int m_initialMaxColumns = 1;
    eng::Vec2 m_maxCoinBoxSize;
    eng::Vec2 m_givenSpriteInitialSize;
    // The copies in the box, in order of collection.
    std::vector<eng::Ref<Coin>> m_coins;

    std::string MG_key() const override { return std::string(ExactChangeModel::kKey); }
    MiniGame MG_basicConfig() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int index) override;
    bool MG_processAnswer() override;

    // The click handler of every tray item.
    void OnCoinClick(eng::Object* obj);
    // The confirm control's handler: answers the question.
    void CheckResult();
    void ClearCoins();
    // The tray item the hint would hop now; null when nothing fits.
    Coin* FindBiggestSuitableCoin() const;

    const ExactChangeModel& model() const { return model_; }
    bool hintRunning() const;
    bool layoutMoved() const { return layoutMoved_; }

    // The template's moves of the layout while a play runs (local units).
    static constexpr float kContainerDown = 0.9f, kBoxUp = 0.5f, kTrayUp = 0.25f;
    static constexpr float kHopHeight = 20, kHopScale = 1.2f, kHopSeconds = 0.5f;

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    eng::Routine TutorialHintRoutine();
    void StopHint();
    void Hop(eng::Object& item);
    void FinishHops();
    void ApplyBoxLayout();
    void MoveLayout(float sign);
    int TrayIndex(const eng::Object* obj) const;

    ExactChangeModel model_;
    std::optional<CoinBoxLayout> layout_;
    std::vector<eng::Ref<Coin>> tray_;  // template order, as the model counts them
    eng::RoutineHandle m_hintRoutine;
    std::vector<tw::Sequence> hops_;
    bool layoutMoved_ = false;
};

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_exactchange".
eng::Object* BuildExactChangeTemplate(eng::Object* parent);

}  // namespace Mindolo::MiniGamesCollection::Numbers
