// Mirror Me, Mirror Curves and Mirror Sticks: a board split into a green half with a pattern and
// a blue half the player taps until it mirrors the green one; the board answers itself the moment
// it mirrors. The three share this controller and differ in what a tile's state looks like.
#pragma once

#include <string>
#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/maze/mirrorme/MirrorModel.h"
#include "platform/tween/Tweens.h"

namespace ui {
class Sprite;
}

namespace Mindolo::MiniGamesCollection::Maze {

class MG_mirrorBase : public MiniGameController {
  public:
    // Template parts.
    eng::Ref<eng::Object> tileTemplate, tilesGrid;
    // The line between the halves, as tall as the board.
    eng::Ref<ui::Sprite> divider;
    float tilePitch = 110;

    void MG_initGame() override;
    void MG_prepareQuestion(int qi) override;
    bool MG_processAnswer() override { return isMirrorCorrect(true); }

    bool isMirrorCorrect(bool showMistakes);
    void OnTilePress(int tile);

    const MirrorModel& model() const { return model_; }
    eng::Object* tile(int index) const;
    bool markerShown(int index) const;

  protected:
    MG_mirrorBase(MirrorModel::Game game) : game_(game) {}
    void OnEnable() override;
    // The tile's look for its state, at once or animated.
    virtual void Paint(int tile, bool animate);
    // The grid's scale for a tutorial and for a play of x columns per half.
    virtual float GridScale(bool tutorial, int x) const = 0;
    virtual std::string_view TutorialText() const = 0;

    eng::Color onColor, offColor, leftSideColor;

  private:
    MirrorModel::Game game_;
    MirrorModel model_;
    MirrorModel::Size size_;
    std::vector<eng::Ref<eng::Object>> tiles_;
    std::vector<tw::Tween> flips_;
};

class MG_mirrorMe : public MG_mirrorBase {
  public:
    MG_mirrorMe() : MG_mirrorBase(MirrorModel::Game::Me) {}
    std::string MG_key() const override { return "mirrorme"; }
    MiniGame MG_basicConfig() override;

  protected:
    float GridScale(bool tutorial, int x) const override {
        return tutorial ? 2.0f : 5.0f / static_cast<float>(x);
    }
    std::string_view TutorialText() const override;
};

class MG_mirrorMe2 : public MG_mirrorBase {
  public:
    MG_mirrorMe2() : MG_mirrorBase(MirrorModel::Game::Curves) {}
    std::string MG_key() const override { return "mirrorme2"; }
    MiniGame MG_basicConfig() override;

  protected:
    float GridScale(bool tutorial, int x) const override {
        return tutorial ? 1.5f : 3.0f / static_cast<float>(x);
    }
    std::string_view TutorialText() const override;
};

class MG_mirrorSticks : public MG_mirrorBase {
  public:
    MG_mirrorSticks() : MG_mirrorBase(MirrorModel::Game::Sticks) {}
    std::string MG_key() const override { return "mirrorsticks"; }
    MiniGame MG_basicConfig() override;

  protected:
    float GridScale(bool tutorial, int x) const override {
        return tutorial ? 1.5f : 3.0f / static_cast<float>(x);
    }
    std::string_view TutorialText() const override;
};

// The screens at the 750 x 1334 reference, registered as "MiniGames/MG_" + key.
eng::Object* BuildMirrorMeTemplate(eng::Object* parent);
eng::Object* BuildMirrorCurvesTemplate(eng::Object* parent);
eng::Object* BuildMirrorSticksTemplate(eng::Object* parent);

}  // namespace Mindolo::MiniGamesCollection::Maze
