// Light Beams: a 7 x 7 board whose beam misses the Eye. Mirrors are dragged from a tray of four
// onto empty floor and tapped to switch between / and \; the beam is traced again after every
// change, and when it reaches the Eye the board bounces and the answer is right. Only running
// out of time loses a question.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/grid/lightbeams/LightBeamsModel.h"
#include "platform/ui/DragDrop.h"

namespace ui {
class Sprite;
}

namespace Mindolo::MiniGamesCollection::LightBeams {

class MG_lightBeams;

// A board cell's drop target; only empty floor has it switched on.
class DropItem : public ui::DropContainer {
  public:
    bool active = true;
    std::string id;
};

// A tray mirror, on the tray or lying on a board cell.
class DragItem : public ui::DragItem {
  public:
    eng::Ref<MG_lightBeams> controller;
    // The tray slot the mirror goes back to.
    eng::Ref<eng::Object> home;
    // The mirror lies on a board cell.
    bool inHome = false;
    eng::Ref<DropItem> dropSurface;
    bool snapBack = true;

  protected:
    void OnDragStart() override;
    void OnDragDropStart() override;
    void OnDragDropRelease(eng::Object* surface) override;
};

// A mirror sprite that a tap turns between / (0 degrees) and \ (90 degrees).
class clickRotate : public ui::Element {
  public:
    eng::Ref<MG_lightBeams> controller;
    bool rotated = false;
    // Shows the slant without telling the game.
    void Turn(bool backward);

  protected:
    void OnClick() override;
};

class MG_lightBeams : public MiniGameController {
  public:
    static constexpr const char* kKey = "lightbeams";
    static constexpr const char* kTitle = "Light Beams";
    static constexpr const char* kTutorialText = "Drag mirrors to reflect light \nto target, touch to rotate";
    static constexpr float kCorrectAnswerDelay = 1.2f;
    static constexpr float kSlideSeconds = 0.15f, kFreeDelay = 0.1f, kCompleteDelay = 0.2f;
    static constexpr float kTrayDelay = 0.5f;

    std::optional<Grid> grid;
    int gridSize = Grid::gridSize;
    int totalUserMirrors = 4;
    int numUserMirrors = 1;
    int minMoves = 0;
    // Read from the catalogue and not used.
    int rotations = 0;
    float cellPitch = 96;
    std::vector<eng::Ref<eng::Object>> cellObjects;
    std::vector<eng::Ref<eng::Object>> userMirrors;
    std::vector<eng::Color> lightBeamColors;
    int lightBeamColorIndex = 0;
    eng::Ref<eng::Object> gameGrid;
    eng::Ref<eng::Object> userMirrorGrid;
    eng::Ref<eng::Object> overlay;

    std::string MG_key() const override { return kKey; }
    MiniGame MG_basicConfig() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int index) override;
    bool MG_processAnswer() override;

    // The board takes drags and taps: the question is open and the overlay is down.
    bool TakesInput() const;
    bool InputBlocked() const;
    // The cell widget's index in cellObjects, or -1.
    int CellIndex(const eng::Object* cellWidget) const;
    // The tray mirror lying in the cell widget, if any.
    eng::Object* UserMirrorIn(const eng::Object& cellWidget) const;
    eng::Color beamColor() const;

    void onDragStart(DragItem& mirror, eng::Object* surface);
    void onDrop(DragItem& mirror, eng::Object& surface);
    void onRotate(clickRotate& mirror, bool rotated);

    // Draws the board after a change (and, when the beam reaches the Eye, shuts it and
    // schedules the answer).
    void populateSprites();

  private:
    void displayLights(int i);
    void populateUserMirrors(int shown, int total);
    void refreshMirrorGrid();
    void completeSequence();
    void BlockInput(bool blocked);
    void ReturnHome(DragItem& mirror);

    bool trayMade_ = false;
    bool completePending_ = false;
};

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_lightbeams".
eng::Object* BuildLightBeamsTemplate(eng::Object* parent);
// One board cell widget and one tray slot (with its "userMirror"), as the game makes them.
eng::Object* MakeLightBeamsCell(eng::Object* parent, MG_lightBeams& game, float pitch);
eng::Object* MakeLightBeamsSlot(eng::Object* parent, MG_lightBeams& game, float pitch);

}  // namespace Mindolo::MiniGamesCollection::LightBeams
