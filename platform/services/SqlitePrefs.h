// The preference store on a SQLite file. Values live in memory; the changes of a frame are
// written in one transaction at its end, and on pause, quit and Save. The file is in WAL mode,
// so a process killed at any moment loses at most the frame it was in.
#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/services/Prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace svc {

inline constexpr const char* kPrefsFileName = "prefs.db";

class SqlitePrefs : public MemoryPrefs, public eng::System {
  public:
    // A file that is not a readable store is renamed to "<file>.corrupt-<n>" and a fresh one
    // is started. A store that can only be read gives its values and keeps no change; when no
    // file can be used at all the store runs in memory (and says so).
    explicit SqlitePrefs(std::filesystem::path file);
    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    // The store's longest file name (its journal) must fit the store's path limit.
    static constexpr size_t kMaxPathLength = 511;
    static bool PathFits(const std::filesystem::path& file);

    bool Save() override;

    void OnFrameEnd(eng::Engine&) override;
    void OnPause(eng::Engine&, bool paused) override;
    void OnQuit(eng::Engine&) override;

    const std::filesystem::path& file() const { return file_; }
    // False when the store runs in memory because no file could be used.
    bool persistent() const { return db_ != nullptr; }
    bool hasPendingChanges() const { return wiped_ || !dirty_.empty(); }
    // Transactions written so far.
    int commits() const { return commits_; }

  protected:
    void Changed(std::string_view key, bool wiped) override;

  private:
    enum class OpenResult { Ok, Unreadable, Unavailable, ReadOnly };
    OpenResult Open();
    void Close();
    bool MoveAside();
    bool Commit();

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* eraseAll_ = nullptr;
    std::set<std::string, std::less<>> dirty_;
    bool wiped_ = false;
    bool failing_ = false;
    int commits_ = 0;
};

}  // namespace svc
