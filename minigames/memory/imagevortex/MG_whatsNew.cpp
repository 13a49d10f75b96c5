/*
 * Keeps a growing set of cards and asks which one joined last. MG_initGame sizes the grid and
 * starts Prepare, which shows the first card alone and then adds a second one unseen. Each
 * question calls DisplayITems to deal the whole set to new places and mark the newest card as the
 * answer. CardClicked stores the tap, and MG_processAnswer compares the two cards and adds another
 * after a right answer. The pool keeps the joining order, and the answer depends on it.
 */
#include "minigames/memory/imagevortex/MG_whatsNew.h"

#include "core/play/MG_card.h"
#include "core/widgets/PlayScreenVisuals.h"
#include "core/widgets/ScreenKit.h"
#include "foundation/QuorvelPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/ui/Events.h"
#include "platform/ui/Sprite.h"

namespace Mindolo::MiniGamesCollection::MG_Template {

namespace {

// Indexed by the collection number of a drawn picture, so the order has to agree with the sizes in
// kCollectionSize.
constexpr MG_card::Collection kAvailableCollections[WhatsNewModel::kCollections] = {
    MG_card::Collection::Chocolates, MG_card::Collection::Food, MG_card::Collection::Socks,
    MG_card::Collection::Puppies, MG_card::Collection::Shapes};

}  // namespace

MiniGame MG_whatsNew::MG_basicConfig() {
    MiniGame record;
    record.title = "What's New?";
    record.key = std::string(WhatsNewModel::kKey);
    record.category = MiniGameCategory::Memory;
    record.powerups = "f";
    record.timer = {-1, 10, 8, 6};
    record.penalty = {-1, 3};
    record.questions = {4, 10, 12, 15};
    record.y = {5};
    record.z = {5, 6, 7, 7};
    return record;
}

void MG_whatsNew::MG_initGame() {
    MG_tutorialText("Tap the new object!");
    MG_defaultAnimationForCorrectAnswer = false;
    // The number of questions is passed in because the set can grow with each of them and the grid
    // must have room.
    grid_ = WhatsNewModel::ClampGrid(MG_y, MG_z, MG_numberOfQuestions);
    cols = grid_.cols;
    rows = grid_.rows;
    gridSize = grid_.size();
    if (eng::Object* g = m_playGrid.get()) {
        g->SetLocalScale(eng::Vec3::One() * WhatsNewModel::GridScale(grid_));
        for (const auto& child : g->children()) engine().Destroy(child.get());
    }
    LaySlots();
    MG_correctAnswerDelay = MG_wrongAnswerDelay = animationTime + 0.02f;
    m_imageItemsPool.clear();
    pictures_.clear();
    m_activeImageItem = m_selectedImageItem = nullptr;
    slotAssignments.assign(static_cast<size_t>(gridSize), -1);
    fullLogged_ = false;
    // The collection changes card by card; an unshuffled deal keeps distinct tags distinct
    // pictures whatever table the game played before left behind.
    MG_card::Shuffle(false);
    // Stays raised until Prepare has shown the first card and added the second.
    MG_waitForInit = true;
    MG_playScope().Start(Prepare());
}

// The player first sees one card by itself. The second is created after the wait and not
// displayed, so the first question shows two cards and the second one is the answer.
eng::Routine MG_whatsNew::Prepare() {
    if (MG_isTutorial()) co_await eng::wait::Seconds{3};
    m_imageItemsToShow = 0;
    CreateNewItem();
    DisplayITems();
    co_await eng::wait::Seconds{animationTime + 1};
    CreateNewItem();
    MG_waitForInit = false;
}

void MG_whatsNew::LaySlots() {
    eng::Object* board = slotBoard.get();
    if (!board) return;
    board->SetLocalScale(eng::Vec3::One() * WhatsNewModel::GridScale(grid_));
    for (const auto& child : board->children()) engine().Destroy(child.get());
    for (int s = 0; s < gridSize; ++s) {
        const auto [x, y] = WhatsNewModel::SlotPosition(grid_, s);
        kit::Sprite(board, "slot" + std::to_string(s), "slot", {x, y}, {180, 180}, kit::Hex("d9d2c7"), -1)
            ->SetAtlas(kAtlas);
    }
}

void MG_whatsNew::CreateNewItem() {
    WhatsNewModel::Picture picture;
    // Three things can stop a card from joining: a full grid, no free picture, or no card object.
    // In each case the set and the counter stay as they were.
    const bool roomLeft = static_cast<int>(pictures_.size()) < gridSize;
    if (!roomLeft || !WhatsNewModel::DrawPicture(engine().random(), pictures_, picture)) {
        // The set is as large as the grid (or the pictures) allow: the newest card stays the answer.
        if (!fullLogged_)
            eng::Log::Warning("[VESK] imagevortex: the set is full at " + std::to_string(pictures_.size()) +
                              " cards; no card joins it");
        fullLogged_ = true;
        return;
    }
    MG_card* card = Create_MG_card();
    if (!card) return;
    // The collection is set for the card class as a whole, so it is switched just before this card
    // takes its index.
    MG_card::SetCollection(kAvailableCollections[picture.collection]);
    eng::Object& o = card->object();
    o.SetName("item" + std::to_string(m_imageItemsPool.size()));
    // Kept under the grid (inactive) so the next play's set-up removes it with the others.
    o.SetParent(m_playGrid.get(), false);
    o.SetActive(false);
    card->SetIndex(picture.item);
    // The tag identifies the picture across collections, where the item number alone could repeat.
    card->tag1 = picture.tag();
    card->SetFrontColor(QuorvelPrefs::colorLightGrey());
    visuals::SetColor(card->cardLBL.get(), eng::Color::White());
    card->SetFlipped(false);
    m_imageItemsPool.emplace_back(card);
    pictures_.push_back(picture);
    eng::Ref<MG_whatsNew> self(this);
    eng::Ref<MG_card> ref(card);
    ui::Events::Of(o).click.Add([self, ref](eng::Object*) {
        if (self && ref) self->CardClicked(ref.get());
    });
    ++m_imageItemsToShow;
}

void MG_whatsNew::CardClicked(MG_card* card) {
    // With a single card there is nothing to tell apart, so taps during the opening display are
    // dropped before they can take the answer.
    if (m_imageItemsToShow <= 1 || !MG_answerOpen() || !MG_takeAnswer()) return;
    m_selectedImageItem = card;
    MG_waitForAnswer = false;
}

void MG_whatsNew::DisplayITems() {
    // Slots are dealt afresh each time; -1 marks an empty one.
    std::fill(slotAssignments.begin(), slotAssignments.end(), -1);
    const std::vector<MG_card*> set = SetCards();
    // PlaceCards returns one distinct slot per card and stops at the grid size, so the loop below
    // is bounded by both lists.
    const std::vector<int> slots =
        WhatsNewModel::PlaceCards(engine().random(), static_cast<int>(set.size()), gridSize);
    for (size_t j = 0; j < set.size() && j < slots.size(); ++j) {
        MG_card* card = set[j];
        slotAssignments[static_cast<size_t>(slots[j])] = card->tag1;
        eng::Object& o = card->object();
        o.SetParent(m_playGrid.get(), false);
        o.SetLocalScale(eng::Vec3::One());
        const auto [x, y] = WhatsNewModel::SlotPosition(grid_, slots[j]);
        o.SetLocalPosition({x, y, 0});
        card->scaleReveal(1, 0, 0);
    }
    // SetCards keeps the joining order, so the last entry is the newest card.
    m_activeImageItem = set.empty() ? nullptr : set.back();
}

std::vector<MG_card*> MG_whatsNew::SetCards() const {
    std::vector<MG_card*> set;
    for (auto& c : m_imageItemsPool)
        if (c) set.push_back(c.get());
    return set;
}

void MG_whatsNew::MG_prepareQuestion(int) {
    // Without this reset, a question left without a tap would be judged on the card tapped before.
    m_selectedImageItem = nullptr;
    DisplayITems();
}

bool MG_whatsNew::MG_processAnswer() {
    MG_card* selected = m_selectedImageItem.get();
    // Compares the card objects themselves; no tap leaves selected null and counts as not right.
    const bool right = selected && selected == m_activeImageItem.get();
    if (right) {
        // The new card does not change m_activeImageItem; it becomes the answer when the next
        // question deals the set. After a wrong answer the same set is dealt again at new places.
        CreateNewItem();
        MG_pulseClickedButton(&selected->object(), 0.4f, 0.2f);
    } else if (selected) {
        MG_wrongAnswerShake(&selected->object(), 40);
    }
    return right;
}

}  // namespace Mindolo::MiniGamesCollection::MG_Template
