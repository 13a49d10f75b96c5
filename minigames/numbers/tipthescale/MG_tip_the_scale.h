// Zad uzo Redir: balance scales with coloured symbols on their pans drop in and tilt; the
// player taps the heaviest symbol. Weights, pattern rows, drop order and the rule that opens
// taps are TipTheScaleModel's; this controller moves the scale objects and the symbols.
#pragma once

#include <array>
#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/numbers/tipthescale/KeyframeCurve.h"
#include "minigames/numbers/tipthescale/TipTheScaleModel.h"

namespace ui {
class Sprite;
class TouchArea;
}  // namespace ui

namespace Mindolo::MiniGamesCollection::Numbers {

class MG_tip_the_scale : public MiniGameController {
  public:
    using PatternType = TipTheScaleModel::PatternType;

    class SymbolHelper {
      public:
        eng::Ref<ui::Sprite> symbol;
        int weight = -1;
        bool isHeaviest = false;

        eng::Color color() const;
        void SetColor(eng::Color c);
        eng::Vec3 localScale() const;
        void SetLocalScale(eng::Vec3 s);
        // Shows or hides the sprite and switches its touch area with it.
        void SetActive(bool on);
        ui::TouchArea* touchArea();

      private:
        eng::Ref<ui::TouchArea> area_;
        bool looked_ = false;
    };

    class ScaleHelper {
      public:
        eng::Ref<eng::Object> scale;
        eng::Ref<eng::Object> lever;  // the scale's first child, the beam that tilts
        std::array<SymbolHelper, 2> leftSymbols, rightSymbols;
        int currentIdx = 0;
        eng::RoutineHandle tiltRoutine;

        SymbolHelper& slot(int i) { return i < 2 ? leftSymbols[i] : rightSymbols[i - 2]; }
    };

    // Template parts.
    eng::Ref<eng::Object> scaleContainer;
    eng::Ref<eng::Object> scalePrototype;
    eng::Ref<eng::Object> answerSymbolsContainer;
    std::vector<eng::Color> spriteColors;
    KeyframeCurve tiltCurve;

    std::vector<ScaleHelper> scales;  // in the order the objects were made; 0 is the prototype
    std::vector<SymbolHelper> answerSymbols;
    std::vector<int> scaleOrder;  // the scales of this question in drop order
    int scaleCount = -1;
    int symbolCount = -1;
    eng::RoutineHandle cleanupRoutine;

    std::string MG_key() const override { return std::string(TipTheScaleModel::kKey); }
    MiniGame MG_basicConfig() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int q) override;
    bool MG_processAnswer() override;

    bool hasCorrectAnswer() const { return model_.IsCorrect(); }
    bool canClick() const { return model_.CanClick(); }
    const TipTheScaleModel& model() const { return model_; }
    // The press handler of answer symbol i (the container's child i).
    void SymbolPressed(int i);

  protected:
    void OnDisable() override;

  private:
    void SetPosition(ScaleHelper& s, int k, int n);
    void CheckAnswer(int symbol);
    void Cleanup();
    int32_t NextShuffleSeed();
    eng::Routine MoveToPosition(eng::Ref<eng::Object> scale, eng::Ref<eng::Object> lever, bool rightHeavier,
                                float delay, bool opensTaps);
    eng::Routine EndOfQuestion(int heaviest);

    TipTheScaleModel model_;
    std::vector<std::pair<eng::Ref<eng::Object>, int>> pressTokens_;
};

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_tipthescale".
eng::Object* BuildTipTheScaleTemplate(eng::Object* parent);

}  // namespace Mindolo::MiniGamesCollection::Numbers
