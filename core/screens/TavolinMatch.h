// The hot-seat match without its screen: the players in turn order, the turn pointer, the
// pending turn result, the running ranking and the one-second step to the next player.
// TavolinPanel drives it and shows it; every rule of the match lives here.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum class VokStatus { editing = 0, playing = 1, celebrating = 2, ended = 3 };
enum class VokPlayerStatus { notStarted = 0, waiting = 1, played = 2, surrendered = 3 };

// One player's state; a row of the scoreboard shows it.
struct VokPlayer {
    int index = 0;
    VokPlayerStatus status = VokPlayerStatus::notStarted;
    std::string playerName;
    int msTaken = 1000000;
    int rank = 0;

    // playerName, or "Player " + number for a player without a name.
    std::string shownName() const;
};

class TavolinMatch {
  public:
    using PlayerRef = std::shared_ptr<VokPlayer>;

    static constexpr int maxPlayers = 6;
    int TooLong = 1000000;
    // The turn pointer; its value before the first count is chosen is a setting.
    int currentPlayerI = 0;

    // None before the first count is chosen and after every player was removed.
    bool hasList() const { return hasList_; }
    int numberOfPlayers() const { return static_cast<int>(players_.size()); }
    const std::vector<PlayerRef>& players() const { return players_; }
    VokStatus status() const;
    // Null unless 0 <= currentPlayerI < numberOfPlayers.
    VokPlayer* currentPlayer() const;
    std::vector<std::string> PlayerNames() const;

    // Starts a new list of nb players, the first one named firstName; the pointer goes to -1.
    void CreateNewPlayers(int nb, const std::string& firstName);
    // Appends one player without a name (firstName when it is the first one) and returns it.
    PlayerRef CreatePlayer(const std::string& firstName);
    // Every player gone: no list, pointer -1.
    void DeleteAll();

    enum class DeleteResult { deleted, tooFewPlayers, alreadyPlayed, nextTurnPending, noSuchPlayer };
    DeleteResult DeletePlayer(int index);

    // Results cleared, names kept, back to editing.
    void ResetGame();
    void Start() { currentPlayerI = 0; }
    void NewGame();

    // What the play screen hands back: a time in ms, or below 0 a surrendered turn.
    void TurnCompleted(int msTaken) { lastMStaken_ = msTaken; }
    int pendingResult() const { return lastMStaken_; }
    // Applies a pending turn result to the current player and arms the step to the next player;
    // false when there was nothing to apply.
    bool ApplyPendingResult();
    // The one-second step is armed and not yet taken.
    bool nextTurnPending() const { return nextTurnPending_; }
    // Advanced by every change that makes an armed step stale.
    uint64_t generation() const { return generation_; }
    // The step itself: false (and nothing changes) when the step belongs to an older match.
    bool NextTurn(uint64_t stepGeneration);

    // Whether a turn may start now: during a match and not between a result and the next turn.
    bool CanStartTurn() const { return status() == VokStatus::playing && !nextTurnPending_; }

    // Indices and ranks; true when the match is celebrating and the caller should celebrate,
    // then call EndCelebration.
    bool UpdateRanks();
    void EndCelebration() { ++currentPlayerI; }

  private:
    void Invalidate();
    void ResetPlayer(VokPlayer& p, bool keepName, const std::string& firstName) const;

    std::vector<PlayerRef> players_;
    bool hasList_ = false;
    int lastMStaken_ = 0;
    bool nextTurnPending_ = false;
    uint64_t generation_ = 0;
};
