// What's New?: a set of picture cards that grows by one after each right answer, shown at new
// places every question; the player taps the card that joined last.
#pragma once

#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/memory/imagevortex/WhatsNewModel.h"

class MG_card;

namespace Mindolo::MiniGamesCollection::MG_Template {

inline constexpr const char* kAtlas = "WhatsNew";

class MG_whatsNew : public MiniGameController {
  public:
    eng::Ref<eng::Object> m_playGrid;
    // The empty places of the grid, drawn under the cards.
    eng::Ref<eng::Object> slotBoard;
    int cols = 5, rows = 5, gridSize = 25;
    std::vector<int> slotAssignments;
    std::vector<eng::Ref<MG_card>> m_imageItemsPool;
    int m_imageItemsToShow = 0;
    eng::Ref<MG_card> m_activeImageItem;
    eng::Ref<MG_card> m_selectedImageItem;
    float animationTime = WhatsNewModel::kAnimationTime;

    std::string MG_key() const override { return std::string(WhatsNewModel::kKey); }
    MiniGame MG_basicConfig() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int i) override;
    bool MG_processAnswer() override;

    // Adds one new card to the set (not shown until the next question).
    void CreateNewItem();
    // Places every card of the set at a random free slot; the newest is the answer.
    void DisplayITems();
    // The cards of the set, in the order they joined it.
    std::vector<MG_card*> SetCards() const;

  private:
    eng::Routine Prepare();
    void CardClicked(MG_card* card);
    void LaySlots();

    WhatsNewModel::Grid grid_;
    std::vector<WhatsNewModel::Picture> pictures_;
    bool fullLogged_ = false;
};

}  // namespace Mindolo::MiniGamesCollection::MG_Template

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_imagevortex".
eng::Object* BuildWhatsNewTemplate(eng::Object* parent);
