/*
 * Reads and writes a record's counters directly in the preference store, holding no copy, so
 * records with equal keys share their numbers. The key must be set before a counter is used; one
 * never stored reads 0. Status text becomes an enum through a fixed table.
 */
#include "core/play/MiniGame.h"

#include "foundation/QuorvelPrefs.h"

// Keep the entries in step with the declared size: std::array accepts a shorter list and fills the
// rest with null pointers.
const std::array<const char*, 5> MiniGameCategory::allCategories = {
    MiniGameCategory::Visual, MiniGameCategory::Numbers, MiniGameCategory::Memory, MiniGameCategory::Speed,
    MiniGameCategory::Logic};

int MiniGame::rejections() const {
    return QuorvelPrefs::GetInt("rejections_" + key, 0);
}
void MiniGame::SetRejections(int value) {
    QuorvelPrefs::SetInt("rejections_" + key, value);
}
int MiniGame::tutCount() const {
    return QuorvelPrefs::GetInt("tutCount_" + key, 0);
}
void MiniGame::SetTutCount(int value) {
    QuorvelPrefs::SetInt("tutCount_" + key, value);
}
int MiniGame::soloCount() const {
    return QuorvelPrefs::GetInt("soloCount_" + key, 0);
}
void MiniGame::SetSoloCount(int value) {
    QuorvelPrefs::SetInt("soloCount_" + key, value);
}
int MiniGame::vokCount() const {
    return QuorvelPrefs::GetInt("vokCount_" + key, 0);
}
void MiniGame::SetVokCount(int value) {
    QuorvelPrefs::SetInt("vokCount_" + key, value);
}

const std::map<std::string, MiniGameReleaseStatus>& MiniGame::releaseStatusMap() {
    static const std::map<std::string, MiniGameReleaseStatus> map = {
        {"inactive", MiniGameReleaseStatus::Inactive},
        {"internal", MiniGameReleaseStatus::Internal},
        {"external", MiniGameReleaseStatus::External},
        {"released", MiniGameReleaseStatus::Released},
    };
    return map;
}

MiniGameReleaseStatus MiniGame::releaseStatus() {
    // Stored in the field itself, so the method cannot be const and a later Bind passes on
    // "internal".
    if (status.empty()) status = "internal";
    auto it = releaseStatusMap().find(status);
    return it == releaseStatusMap().end() ? MiniGameReleaseStatus::Inactive : it->second;
}

int MiniGame::QuestionCountForDifficulty(MiniGameDifficulty d) const {
    return ArrayUtilities::BestIntValueInArray(questions, static_cast<int>(d));
}
