// The static catalogue of mini-games by key, the current selection the menus make for the next
// play, and the stored per-game records: tutorial flag, best time and record holder.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/play/MiniGame.h"

namespace eng {
class Object;
}
class MiniGameController;

// Records by key in the order they were added; a record taken out stays valid for its holder.
class MiniGameMap {
  public:
    using Entry = std::shared_ptr<MiniGame>;
    const std::vector<Entry>& entries() const { return entries_; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // Exact match; null when absent.
    Entry Find(std::string_view key) const;
    // False when the key is already there.
    bool Add(Entry record);

  private:
    std::vector<Entry> entries_;
};

class MiniGames {
  public:
    static inline MiniGameMap allMiniGames;
    static inline std::string currentMgKey;
    static inline std::string currentPlayerName;
    static inline int latestMsTakenForCurrentMG = 0;
    static const std::array<const char*, 4> difficultyString;
    static const std::array<const char*, 4> difficultyColors;
    // Display names of the records' benefit keys; nothing fills it yet.
    static inline std::map<std::string, std::string> benefits;

    static MiniGameDifficulty currentDifficulty() { return currentDifficulty_; }
    static void SetCurrentDifficulty(MiniGameDifficulty d) { currentDifficulty_ = d; }

    // Keeps the entries with pickOrder above 0. A null list, a kept entry without key or a
    // repeated kept key refuses the whole list and leaves the catalogue as it was; a kept key
    // that is not lower-case letters, digits and "_" is dropped with a log line.
    static bool LoadList(const std::vector<MiniGame>* configMgList);
    // The same rules without installing anything; quiet drops the log lines.
    static bool BuildCatalogue(const std::vector<MiniGame>* configMgList, MiniGameMap& out, bool quiet);
    // Makes a built catalogue the one in force.
    static void Install(MiniGameMap games);
    // Whether the screens may offer the key: it is in the catalogue and this build has its game.
    // A listed key without a game is logged once per catalogue.
    static bool IsOffered(std::string_view key);
    // Logs "Can not find minigame key: " + key when absent.
    static MiniGameMap::Entry MiniGameForKey(std::string_view key);
    static MiniGameMap::Entry currentMiniGame() { return MiniGameForKey(currentMgKey); }

    static bool IsTutorialComplete(std::string_view gameKey);
    static void SetIsTutorialCompleted(std::string_view gameKey, bool value);

    // currentMgKey + "." + the current difficulty's number, also when the catalogue lacks the key.
    static std::string currentKeyDiff();
    static int BestTimeForCurrentGameDiff();
    static void SetBestTimeForCurrentGameDiff(int value);
    static int BestTimeFor(std::string_view mgKey, MiniGameDifficulty diff);
    static std::string BestPlayerForCurrentGameDiff();
    static void SetBestPlayerForCurrentGameDiff(std::string_view value);

    static std::string ControllerTemplatePath(std::string_view key) {
        return "MiniGames/MG_" + std::string(key);
    }
    // Templates are factories here, so this makes the copy at once, under parent. Logs
    // "Can not find MG controller for: " + key and gives null when there is no such template.
    static MiniGameController* GetControllerTemplateForKey(std::string_view key, eng::Object* parent);

    static std::string CompactKey(std::string_view mgKey);
    static std::string defaultKey();
    static const char* DifficultyName(int difficulty);

    // Empties the catalogue and the selection: a fresh start of the app.
    static void Reset();

  private:
    static inline std::vector<std::string> reportedMissing_;
    static inline MiniGameDifficulty currentDifficulty_ = MiniGameDifficulty::Tutorial;
};
