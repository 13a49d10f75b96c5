// The small components of the board's screen that listen to it: its sound effects, a hint
// button that blinks one row's tiles at a time, and a touch area enabled when play starts.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace ui {
class Events;
}

namespace Quorvel {

class NumberTile;
class QuorvelGridController;

class GridSound : public eng::Component {
  public:
    eng::Ref<QuorvelGridController> grid;
    std::string gridStartedSound = "swooshShort";
    std::string gridCompletedSound = "chime";
    std::string errorSound = "buzz";
    std::string correctSound = "beepHigh";

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Play(const std::string& clip);
    int tokens_[4] = {0, 0, 0, 0};
};

class HintController : public eng::Component {
  public:
    float flashDuration = 0.5f;
    eng::Ref<ui::Events> hintButton;
    std::vector<eng::Ref<NumberTile>> gridTiles;
    int m_eqHint = 0;

    void SetTiles(std::vector<eng::Ref<NumberTile>> tiles) { gridTiles = std::move(tiles); }
    // Both look for the first tile shown in a number form; true when one was switched.
    bool ShowSimpleForms();
    bool ShowComplicatedForms();
    // Blinks the next equation's three tiles; nothing with fewer than nine tiles.
    void ShowHint();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    int token_ = 0;
};

class EnableGridButton : public eng::Component {
  public:
    eng::Ref<QuorvelGridController> grid;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    int token_ = 0;
};

}  // namespace Quorvel
