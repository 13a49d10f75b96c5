// Reflex: is the top expression the same number as the bottom one? Reflex 2: which of four
// tiles is the number above? The numbers and texts are ReflexModel's and Reflex2Model's; these
// controllers show them, take the one deciding tap and show the judging.
#pragma once

#include <array>
#include <string>

#include "core/play/MiniGameController.h"
#include "minigames/speed/reflex/ReflexModel.h"
#include "platform/tween/Tweens.h"

namespace ui {
class Label;
}

class MG_reflex : public MiniGameController {
  public:
    static constexpr float kPointerSize = 200, kShake = 20, kClickScale = 1.2f, kClickSeconds = 0.5f;
    static constexpr float kHandDelay = 1;

    // Template parts.
    eng::Ref<ui::Label> questionLBL, answerLBL;
    eng::Ref<eng::Object> yesButton, noButton;

    int userAnswerButtonIndex = -1;

    std::string MG_key() const override { return std::string(ReflexModel::kKey); }
    MiniGame MG_basicConfig() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int qi) override;
    bool MG_processAnswer() override;

    // The click handler of Yes (1) and No (0).
    void AnswerClicked(int answer);
    const ReflexModel& model() const { return model_; }
    ReflexModel& model() { return model_; }
    const ReflexSettings& settings() const { return settings_; }
    // The display forms; tests may give their own.
    ReflexForm form;

  protected:
    void Awake() override;

  private:
    eng::Object* ButtonOf(int answer) const;

    ReflexModel model_;
    ReflexSettings settings_;
};

class MG_reflex2 : public MiniGameController {
  public:
    static constexpr int kTiles = Reflex2Model::kTiles;
    static constexpr float kTileFadeSeconds = 0.5f, kTappedAlpha = 0.8f;

    // Template parts. Each tile is a label with its background sprite as first child.
    eng::Ref<ui::Label> questionLBL;
    std::array<eng::Ref<ui::Label>, kTiles> answerButtons;
    eng::Color buttonColor = eng::Color::White();

    int userAnswerButtonIndex = -1;
    std::array<int, kTiles> answers{0, 1, 2, 3};

    std::string MG_key() const override { return std::string(Reflex2Model::kKey); }
    MiniGame MG_basicConfig() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int qi) override;
    bool MG_processAnswer() override;

    // The click handler of tile j.
    void TileClicked(int j);
    const Reflex2Model& model() const { return model_; }
    Reflex2Model& model() { return model_; }
    ReflexForm form;

  protected:
    void Awake() override;

  private:
    Reflex2Model model_;
    ReflexSettings settings_;
    std::array<tw::Tween, kTiles> fades_;
};

// The screens at the 750 x 1334 reference, registered as "MiniGames/MG_reflex" and "MiniGames/MG_reflex2".
eng::Object* BuildReflexTemplate(eng::Object* parent);
eng::Object* BuildReflex2Template(eng::Object* parent);
