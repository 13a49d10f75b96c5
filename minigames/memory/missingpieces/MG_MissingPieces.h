// Missing Pieces: the tiles fall in, are memorised for 3 s (or until the advance area is tapped),
// slide into the funnel and all but the missing ones come back; the player taps the missing
// symbols in the choice row. A wrong tap shakes the camera's zoom.
#pragma once

#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/memory/missingpieces/MissingPiecesModel.h"

namespace ui {
class Camera;
class Label;
class Sprite;
}  // namespace ui

class MG_MissingPieces : public MiniGameController {
  public:
    // One tile: the label carries the symbol, its first sprite the coloured background.
    struct PieceHelper {
        eng::Ref<ui::Label> label;
        eng::Ref<ui::Sprite> bgSPT;
        eng::Object* gameObject() const;
        void SetActive(bool active) const;
        void SetColliderActive(bool active) const;
        void SetAlpha(float alpha) const;
        void SetColor(eng::Color color) const;
        void SetSymbol(char symbol) const;
    };

    // Template parts.
    std::vector<eng::Color> colorPalette;
    eng::Ref<ui::Label> prototypePieceLBL;
    eng::Ref<eng::Object> pieceContainer, funnelObject, clickToAdvanceObj;
    // Says what to pick while the choices are up.
    eng::Ref<ui::Label> choicesLBL;

    std::string MG_key() const override { return std::string(MissingPiecesModel::kKey); }
    MiniGame MG_basicConfig() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int questionIdx) override;
    bool MG_processAnswer() override;

    const MissingPiecesModel& model() const { return model_; }
    // Tile t's object (the first ones memorised, then the wrong choices).
    eng::Object* TileObject(int t) const;
    bool canClick() const { return canClick_; }
    bool memorising() const { return waitForTimeoutOrClick_; }
    // The choice row is up and takes taps.
    bool answering() const { return answering_ && canClick_; }

  protected:
    void OnDisable() override;

  private:
    void DisplayClickToAdvanceHelper(bool active);
    void DisplayQuestion(int pieceCount);
    void MoveToFunnelPosition();
    void DisplayRemainingPieces();
    void DisplayAnswerChoices();
    void ProcessClick(int tile);
    void OnAdvancePress();
    void RestoreCamera();
    eng::Routine WaitThenMoveToFunnelPosition();
    eng::Routine VisualizeClickResult(bool fail);

    MissingPiecesModel model_;
    std::vector<PieceHelper> pieces_;
    eng::Ref<ui::Camera> cam_;
    eng::RoutineHandle phases_, clickResult_;
    bool canClick_ = false, waitForTimeoutOrClick_ = false, answering_ = false;
};

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_missingpieces".
eng::Object* BuildMissingPiecesTemplate(eng::Object* parent);
