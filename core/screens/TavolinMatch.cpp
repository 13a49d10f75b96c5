/*
 * Keeps the state of a turn-based match in a list of players and one pointer, currentPlayerI, from
 * which the match status is derived. A turn result is stored first, then ApplyPendingResult writes
 * it to the current player and arms a step, and NextTurn later moves the pointer. Replacing or
 * resetting the match raises a generation counter, so a step armed earlier is refused when it
 * arrives.
 */
#include "core/screens/TavolinMatch.h"

#include <algorithm>

#include "platform/engine/Log.h"

std::string VokPlayer::shownName() const {
    return playerName.empty() ? "Player " + std::to_string(index + 1) : playerName;
}

// With three players, -1 is editing, 0 to 2 playing, 3 celebrating and 4 or more ended.
VokStatus TavolinMatch::status() const {
    const int n = numberOfPlayers();
    if (currentPlayerI < 0) return VokStatus::editing;
    if (currentPlayerI == n) return VokStatus::celebrating;
    if (currentPlayerI > n) return VokStatus::ended;
    return VokStatus::playing;
}

VokPlayer* TavolinMatch::currentPlayer() const {
    if (currentPlayerI < 0 || currentPlayerI >= numberOfPlayers()) return nullptr;
    return players_[static_cast<size_t>(currentPlayerI)].get();
}

std::vector<std::string> TavolinMatch::PlayerNames() const {
    std::vector<std::string> names;
    for (auto& p : players_) names.push_back(p->playerName);
    return names;
}

void TavolinMatch::Invalidate() {
    ++generation_;
    nextTurnPending_ = false;
    // A result still waiting belongs to the match that is being replaced.
    lastMStaken_ = 0;
}

void TavolinMatch::ResetPlayer(VokPlayer& p, bool keepName, const std::string& firstName) const {
    if (!keepName) p.playerName = p.index == 0 ? firstName : std::string();
    // TooLong puts a player without a time at the back of the ranking.
    p.msTaken = TooLong;
    p.status = VokPlayerStatus::notStarted;
    p.rank = 0;
}

void TavolinMatch::CreateNewPlayers(int nb, const std::string& firstName) {
    Invalidate();
    currentPlayerI = -1;
    players_.clear();
    hasList_ = true;
    for (int i = 0; i < nb; ++i) CreatePlayer(firstName);
}

TavolinMatch::PlayerRef TavolinMatch::CreatePlayer(const std::string& firstName) {
    hasList_ = true;
    auto p = std::make_shared<VokPlayer>();
    p->index = numberOfPlayers();
    players_.push_back(p);
    // Must follow the index assignment: only index 0 receives firstName.
    ResetPlayer(*p, false, firstName);
    return p;
}

void TavolinMatch::DeleteAll() {
    Invalidate();
    players_.clear();
    hasList_ = false;
    currentPlayerI = -1;
}

// At least two players must remain, and those before the pointer cannot go. Removing the player at
// the pointer brings the next one into that place. If that was the last in the list, the pointer
// now equals the count and the match is celebrating: with pointer 2 and three players, deleting
// index 2 leaves two.
TavolinMatch::DeleteResult TavolinMatch::DeletePlayer(int index) {
    if (numberOfPlayers() < 3) return DeleteResult::tooFewPlayers;
    if (index < 0 || index >= numberOfPlayers()) return DeleteResult::noSuchPlayer;
    // The row that just played still sits at the pointer until the step moves on.
    if (nextTurnPending_) return DeleteResult::nextTurnPending;
    if (currentPlayerI >= 0 && index < currentPlayerI) return DeleteResult::alreadyPlayed;
    players_.erase(players_.begin() + index);
    for (int i = 0; i < numberOfPlayers(); ++i) players_[static_cast<size_t>(i)]->index = i;
    return DeleteResult::deleted;
}

void TavolinMatch::ResetGame() {
    Invalidate();
    currentPlayerI = -1;
    for (auto& p : players_) ResetPlayer(*p, true, {});
}

void TavolinMatch::NewGame() {
    ResetGame();
    currentPlayerI = 0;
}

// Zero means no result is waiting. A negative one marks a surrender and is stored as TooLong. The
// pointer stays on this player until NextTurn.
bool TavolinMatch::ApplyPendingResult() {
    if (lastMStaken_ == 0) return false;
    VokPlayer* p = currentPlayer();
    if (!p) {
        eng::Log::Warning("[VESK] A turn result of " + std::to_string(lastMStaken_) +
                          " ms arrived with no player up; it is dropped");
        lastMStaken_ = 0;
        return false;
    }
    p->status = lastMStaken_ < 0 ? VokPlayerStatus::surrendered : VokPlayerStatus::played;
    p->msTaken = lastMStaken_ < 0 ? TooLong : lastMStaken_;
    lastMStaken_ = 0;
    nextTurnPending_ = true;
    return true;
}

bool TavolinMatch::NextTurn(uint64_t stepGeneration) {
    // Clearing the flag below makes a second call for the same step fail, so a turn is never
    // skipped.
    if (stepGeneration != generation_ || !nextTurnPending_) return false;
    nextTurnPending_ = false;
    ++currentPlayerI;
    return true;
}

bool TavolinMatch::UpdateRanks() {
    if (players_.empty()) return false;
    for (int i = 0; i < numberOfPlayers(); ++i) players_[static_cast<size_t>(i)]->index = i;
    std::vector<VokPlayer*> order;
    for (auto& p : players_) order.push_back(p.get());
    // Equal times keep turn order, so a surrendered player stays ahead of those still to play, who
    // also hold TooLong.
    std::stable_sort(order.begin(), order.end(),
                     [](const VokPlayer* a, const VokPlayer* b) { return a->msTaken < b->msTaken; });
    // Only as many places are ranked as turns were taken. With times 5000 and 3000, a third player
    // waiting and the pointer at 2, the ranks are 2, 1 and 0.
    for (int p = 0; p < static_cast<int>(order.size()); ++p)
        order[static_cast<size_t>(p)]->rank = p < currentPlayerI ? p + 1 : 0;
    return status() == VokStatus::celebrating;
}
