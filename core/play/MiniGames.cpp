/*
 * Keeps the game catalogue and the saved progress of its games. LoadList has BuildCatalogue check
 * the configured list into a fresh map, which Install puts in place only on success, so a refused
 * list leaves the old catalogue untouched. Lookups by key then read that map, and
 * GetControllerTemplateForKey makes the playable controller. Tutorial flags, best times and player
 * names live in QuorvelPrefs under names built from the game key; the methods for the current game
 * and difficulty take theirs from currentMgKey and currentDifficulty_, so both must be set first.
 */
#include "core/play/MiniGames.h"

#include <algorithm>
#include <cctype>

#include "core/play/MiniGameController.h"
#include "foundation/QuorvelPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

const std::array<const char*, 4> MiniGames::difficultyString = {"Tutorial", "Easy", "Medium", "Hard"};
const std::array<const char*, 4> MiniGames::difficultyColors = {"3cc3d8", "6ec7a7", "ffbe6c", "ff8a80"};

namespace {

// Plain comparisons keep this to ASCII whatever the locale: puzzle3x3 passes, Puzzle-3 and an
// empty key do not.
bool IsPlainKey(std::string_view key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_';
    });
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for most negative values, which a plain char can hold, hence the cast
    // to unsigned char.
    for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

}  // namespace

MiniGameMap::Entry MiniGameMap::Find(std::string_view key) const {
    for (auto& e : entries_)
        if (e->key == key) return e;
    return nullptr;
}

// Null is refused because Find reads the key of its entries without a test. Refusing a key already
// present keeps keys unique.
bool MiniGameMap::Add(Entry record) {
    if (!record || Find(record->key)) return false;
    entries_.push_back(std::move(record));
    return true;
}

// An empty or repeated key refuses the whole list, while a malformed key drops just its entry.
// After false, out may hold the records added so far, so the caller must not use it.
bool MiniGames::BuildCatalogue(const std::vector<MiniGame>* configMgList, MiniGameMap& out, bool quiet) {
    auto fail = [quiet](const std::string& line) {
        if (!quiet) eng::Log::Error(line);
    };
    out = MiniGameMap();
    if (!configMgList) {
        fail("The configuration has no game list; the catalogue stays as it was");
        return false;
    }
    for (const MiniGame& entry : *configMgList) {
        // Skipped before the key checks, so an entry with pickOrder 0 or less cannot get the list
        // refused.
        if (entry.pickOrder <= 0) continue;
        if (entry.key.empty()) {
            fail("A game list entry (\"" + entry.title +
                 "\") has no key; the list is refused and the catalogue stays as it was");
            return false;
        }
        if (!IsPlainKey(entry.key)) {
            fail("Game list entry dropped: key \"" + entry.key +
                 "\" must be lower-case letters, digits or _");
            continue;
        }
        if (!out.Add(std::make_shared<MiniGame>(entry))) {
            fail("The game list repeats the key \"" + entry.key +
                 "\"; the list is refused and the catalogue stays as it was");
            return false;
        }
    }
    return true;
}

bool MiniGames::LoadList(const std::vector<MiniGame>* configMgList) {
    MiniGameMap fresh;
    if (!BuildCatalogue(configMgList, fresh, false)) return false;
    Install(std::move(fresh));
    return true;
}

void MiniGames::Install(MiniGameMap games) {
    allMiniGames = std::move(games);
    // Emptied so that a missing game is warned about once more under the new catalogue.
    reportedMissing_.clear();
}

bool MiniGames::IsOffered(std::string_view key) {
    if (!allMiniGames.Find(key)) return false;
    if (eng::Engine::Current().templates().Has(ControllerTemplatePath(key))) return true;
    if (std::find(reportedMissing_.begin(), reportedMissing_.end(), key) == reportedMissing_.end()) {
        reportedMissing_.emplace_back(key);
        eng::Log::Warning("[VESK] The catalogue lists \"" + std::string(key) +
                          "\", which this version has no game for; it is not offered");
    }
    return false;
}

MiniGameMap::Entry MiniGames::MiniGameForKey(std::string_view key) {
    auto found = allMiniGames.Find(key);
    if (!found) eng::Log::Error("Can not find minigame key: " + std::string(key));
    return found;
}

bool MiniGames::IsTutorialComplete(std::string_view gameKey) {
    // The lower-cased key makes the flag independent of the caller's letter case;
    // SetIsTutorialCompleted must build the same name.
    return QuorvelPrefs::GetInt("MiniTutorialCompleted:" + Lower(gameKey), 0) > 0;
}

void MiniGames::SetIsTutorialCompleted(std::string_view gameKey, bool value) {
    QuorvelPrefs::SetInt("MiniTutorialCompleted:" + Lower(gameKey), value ? 1 : 0);
}

std::string MiniGames::currentKeyDiff() {
    // Difficulty value 2 of puzzle3x3 gives puzzle3x3.2. BestTimeFor builds the same form by hand,
    // so the two must change together.
    return currentMgKey + "." + std::to_string(static_cast<int>(currentDifficulty_));
}

int MiniGames::BestTimeForCurrentGameDiff() {
    return QuorvelPrefs::GetInt("BestTime_" + currentKeyDiff(), -1);
}

void MiniGames::SetBestTimeForCurrentGameDiff(int value) {
    QuorvelPrefs::SetInt("BestTime_" + currentKeyDiff(), value);
}

int MiniGames::BestTimeFor(std::string_view mgKey, MiniGameDifficulty diff) {
    return QuorvelPrefs::GetInt(
        "BestTime_" + std::string(mgKey) + "." + std::to_string(static_cast<int>(diff)), -1);
}

std::string MiniGames::BestPlayerForCurrentGameDiff() {
    return QuorvelPrefs::GetString("BestPlayer_" + currentKeyDiff(),
                                   QuorvelPrefs::GetString("LastPracticePlayer", "Me"));
}

void MiniGames::SetBestPlayerForCurrentGameDiff(std::string_view value) {
    QuorvelPrefs::SetString("BestPlayer_" + currentKeyDiff(), value);
}

MiniGameController* MiniGames::GetControllerTemplateForKey(std::string_view key, eng::Object* parent) {
    eng::Engine& engine = eng::Engine::Current();
    const std::string path = ControllerTemplatePath(key);
    if (!engine.templates().Has(path)) {
        eng::Log::Error("Can not find MG controller for: " + std::string(key));
        return nullptr;
    }
    eng::Object* made = engine.Instantiate(path, parent);
    MiniGameController* controller = made ? made->GetComponent<MiniGameController>() : nullptr;
    if (!controller) {
        eng::Log::Error("Can not find MG controller for: " + std::string(key));
        // An instance without a MiniGameController is destroyed, so a failed call leaves nothing
        // under parent.
        if (made) engine.Destroy(made);
    }
    return controller;
}

std::string MiniGames::CompactKey(std::string_view mgKey) {
    // A comma anywhere decides the result: a,b gives random, while Puzzle3x3 gives puzzle3x3.
    if (mgKey.find(',') != std::string_view::npos) return "random";
    return Lower(mgKey);
}

std::string MiniGames::defaultKey() {
    return allMiniGames.empty() ? "puzzle3x3" : allMiniGames.entries().front()->key;
}

const char* MiniGames::DifficultyName(int difficulty) {
    return difficulty >= 0 && difficulty < 4 ? difficultyString[difficulty] : "";
}

void MiniGames::Reset() {
    // Clears only what is in memory; times and flags saved in QuorvelPrefs stay.
    allMiniGames = MiniGameMap();
    reportedMissing_.clear();
    currentMgKey.clear();
    currentPlayerName.clear();
    latestMsTakenForCurrentMG = 0;
    currentDifficulty_ = MiniGameDifficulty::Tutorial;
}
