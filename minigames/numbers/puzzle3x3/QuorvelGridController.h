// The 3x3 equation board on screen: rows of number slots with their signs, a selection row of
// tiles, the start sequence that opens input, and the board's events. The rules live in
// NumberBoardModel; this component makes the slots, signs and tiles from the screen's
// templates, turns presses into model moves and shows what each move did.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "minigames/numbers/puzzle3x3/Equation.h"
#include "minigames/numbers/puzzle3x3/NumberBoardModel.h"
#include "platform/engine/Object.h"
#include "platform/ui/Events.h"

namespace ui {
class Grid;
class Label;
class Widget;
}  // namespace ui

namespace Quorvel {

class HintController;
class NumberSlot;
class NumberTile;
class OperatorSprite;

enum class MoveTypes : int32_t {
    original = 0,
    swapper = 1,
    autoShuffle = 2,
    rubix = 3,
    vertical = 4,
    randomOrder = 5,
    candyCrush = 6,
    dragNdrop = 7,
    end = 8
};

struct PuzzleGenerationParameters {
    std::string puzzleType;
    int32_t firstQuestionSeconds = 0;
    int32_t lastQuestionSeconds = 0;
    int32_t variableTileCount = 0;
    int32_t internalAdditionTileCount = 0;
    int32_t internalSubtractionTileCount = 0;
    int32_t internalMultiplicationTileCount = 0;
    int32_t internalDivisionTileCount = 0;
    int32_t textTileCount = 0;
    int32_t powerNumberTileCount = 0;
    int32_t squareNumberTileCount = 0;
    int32_t equalSignFirstCount = 0;
    int32_t moveType = 0;
    int32_t distractorCount = 0;
    int32_t diceCount = 0;
    int32_t flowerCount = 0;
    int32_t normalNumberCount = 0;
};

class QuorvelGridController : public eng::Component {
  public:
    static constexpr const char* kUndoHelperSeenKey = "QuorvelUndoHelperSeen";

    // The screen's templates: each builds one fresh piece under the given parent.
    std::function<OperatorSprite*(eng::Object* parent)> operatorSpriteTemplate;
    std::function<NumberSlot*(eng::Object* parent)> equationSlotTemplate;
    std::function<NumberSlot*(eng::Object* parent)> selectionSlotTemplate;
    std::function<NumberTile*(eng::Object* parent)> numberTileTemplate;
    eng::Ref<ui::Grid> equationGrid;
    eng::Ref<ui::Grid> operatorGrid;
    eng::Ref<ui::Grid> selectionGrid;
    eng::Ref<eng::Object> stageSummaryOffset;
    eng::Ref<HintController> hintController;
    eng::Ref<ui::Widget> HintAttentionPointer;
    eng::Ref<ui::Label> undoHelper;
    std::vector<eng::Ref<NumberSlot>> equationSlots;
    std::vector<eng::Ref<NumberSlot>> selectionSlots;
    std::vector<eng::Ref<OperatorSprite>> operatorSprites;
    std::vector<eng::Ref<NumberTile>> tiles;
    eng::Ref<ui::Label> variableLabel;
    // The intro panel (0), its operator pictures (1 to 5 by the first row's operator, 6 for
    // mixed rows) and two more pictures that stay hidden.
    std::vector<eng::Ref<eng::Object>> introObjects;
    std::string moveSound = "clickSoft";
    std::string buzzSound = "buzz";

    ui::Signal<> OnFailedEquation;
    ui::Signal<> OnCompletedEquation;
    ui::Signal<const std::vector<int32_t>&> OnCompletedGrid;
    ui::Signal<> OnGridStarted;

    MoveTypes moveType = MoveTypes::original;
    // Idle seconds before the pointer blinks; 0 or less: never.
    int32_t autoHintSeconds = 10;
    // While set and false, presses do nothing (the mini-game's question is not open).
    std::function<bool()> acceptsInput;

    // Builds the board for these rows and numbers (three per row, row by row) and starts its
    // start sequence, which opens input 1.5 s later.
    void SetEquations(const std::vector<Equation>& eqs, const std::vector<int32_t>& sortedNumbers,
                      const PuzzleGenerationParameters& genParams, int randomSeed, int nbOfSurprises);
    void Clear();
    // Blinks the tiles of the next row in turn.
    void showHint();

    void SelectionSlot_OnPress(NumberSlot* slot, bool pressed);
    void EquationSlot_OnPress(NumberSlot* slot, bool pressed);
    void EquationSlot_OnDrag(NumberSlot* slot, eng::Vec2 delta);
    void MarkNextEquationSlot();
    void buzz();

    bool GridStarted() const { return model_.GridStarted(); }
    int numberCount() const { return model_.numberCount(); }
    int numberCountPerEquation() const { return model_.numberCountPerEquation(); }
    const std::vector<Equation>& equations() const { return model_.equations(); }
    const std::vector<int>& shuffledIndex() const { return model_.shuffledIndex(); }
    int tutorialStep() const { return model_.tutorialStep; }
    void SetTutorialStep(int step) { model_.tutorialStep = step; }
    double dateOfLastEvent() const { return model_.dateOfLastEvent; }
    bool undoHelperVisible() const { return model_.undoHelperVisible(); }
    static int undoHelperSeen();
    static void SetUndoHelperSeen(int seen);
    const NumberBoardModel& model() const { return model_; }

  protected:
    void Update() override;

  private:
    std::vector<eng::Ref<NumberSlot>> GenerateSlots(ui::Grid* grid, int count,
                                                    const std::function<NumberSlot*(eng::Object*)>& make,
                                                    bool rowSlots);
    eng::Routine FadeInNumbers();
    void Apply(const NumberBoardModel::Outcome& outcome);
    void SyncTouchAreas();
    void ShowUndoHelper(bool on);
    int SlotIndex(const std::vector<eng::Ref<NumberSlot>>& slots, const NumberSlot* slot) const;

    NumberBoardModel model_;
    eng::RoutineHandle startSequence_;
};

}  // namespace Quorvel
