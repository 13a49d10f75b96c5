// Rotator: a centre tile with a 3 x 3 pattern and answer tiles on a circle round it; the player
// taps the one carrying the same pattern turned another way. From Easy on the answer tiles swap
// places two at a time. The draw is RotatorModel's; this controller paints, turns and moves.
#pragma once

#include <string>
#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/maze/rotator/RotatorModel.h"

namespace ui {
class Sprite;
}

class MG_rotator : public MiniGameController {
  public:
    // The 1334 UI units of screen height are 2 world units.
    static constexpr float kWorldUnit = 1334.0f / 2;
    static constexpr float kRadius = 280;

    class TileHelper {
      public:
        TileHelper() = default;
        TileHelper(eng::Object* obj, eng::Color on, eng::Color off);
        // Paints the cells and turns the tile to q quarter turns.
        void SetTiles(const RotatorModel::Cells& pattern, int q);
        void SetActive(bool activate);
        eng::Object* transform() const { return transform_.get(); }

        bool isReflected = false;
        int patternIndex = 0;
        int tileRotation = 0;
        eng::Color on, off, bg;
        std::vector<eng::Ref<ui::Sprite>> tilesSPT;
        eng::Ref<ui::Sprite> bgSPT;

      private:
        eng::Ref<eng::Object> transform_;
    };

    // Template parts.
    std::vector<eng::Color> tileColorsOn, tileColorsOff, tileBgColors;
    eng::Color tileColorOn, tileColorOff;
    eng::Ref<ui::Sprite> correctSPT, incorrectSPT;
    eng::Ref<eng::Object> questionTileContainer, answerTilesContainer;
    float animationDuration = 0.5f;

    std::string MG_key() const override { return std::string(RotatorModel::kKey); }
    MiniGame MG_basicConfig() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int i) override;
    bool MG_processAnswer() override;

    // The swap's sideways bulge over its progress; 0 at both ends.
    static float tileSwapCurve(float s);

    const TileHelper& questionTile() const { return questionTile_; }
    const std::vector<TileHelper>& answerTiles() const { return answerTiles_; }
    int answerCount() const { return answerCount_; }
    int correctPatternIdx() const { return model_.correctPatternIdx(); }
    int clickedPatternIdx() const { return clickedPatternIdx_; }
    bool swapping() const;
    int swapsStarted() const { return swapsStarted_; }
    // A tile's place on the circle (local to the answer container).
    static eng::Vec3 Place(int p, int count);

  protected:
    void OnDisable() override;

  private:
    void Init();
    void SetupTiles();
    void PreQuestionAnimation(std::function<void()> complete);
    void PostQuestionAnimation(std::function<void()> complete);
    void DisplayAnswers(bool correct, eng::Vec3 clickedTilePosition);
    eng::Routine SwapTilePositions();
    void StopSwaps();
    void OnAnswerPress(int k);

    RotatorModel model_;
    TileHelper questionTile_;
    std::vector<TileHelper> answerTiles_;
    eng::Vec3 corrSPTOffset;
    int clickedPatternIdx_ = -1;
    int answerCount_ = 1;
    int swapsStarted_ = 0;
    eng::RoutineHandle swap_;
};

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_rotator".
eng::Object* BuildRotatorTemplate(eng::Object* parent);
