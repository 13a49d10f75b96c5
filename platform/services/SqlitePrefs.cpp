/*
 * Loads a whole SQLite table into the map inherited from MemoryPrefs, answers reads from that map
 * and writes back just the keys that changed. Open reads an existing file through a read-only
 * connection before it opens one for writing, so a bad file is found before anything is written to
 * it. The setters of the base class call Changed, which notes the key, and Commit later looks up
 * the current values and writes them in one transaction. A null db_ means there is nowhere to
 * write: changes stay in the map and are not noted as pending.
 */
#include "platform/services/SqlitePrefs.h"

#include <sqlite3.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "platform/engine/Log.h"

namespace svc {

namespace fs = std::filesystem;

namespace {

const char* const kSidecars[] = {"-wal", "-shm", "-journal"};

// Extends the file name itself, where the / operator would add a path part: "prefs.db" with "-wal"
// gives "prefs.db-wal".
fs::path WithSuffix(const fs::path& p, const std::string& suffix) {
    fs::path out = p;
    out += suffix;
    return out;
}

bool Exists(const fs::path& p) {
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is gone still counts as
    // existing and its name is not reused.
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

}  // namespace

// "-journal" is the longest of the sidecar suffixes at 8 bytes, so the absolute path of the store
// itself may take at most 503 of the 511.
bool SqlitePrefs::PathFits(const fs::path& file) {
    std::error_code ec;
    fs::path whole = fs::absolute(file, ec);
    if (ec) whole = file;
    return whole.string().size() + std::strlen("-journal") <= kMaxPathLength;
}

SqlitePrefs::SqlitePrefs(fs::path file) : file_(std::move(file)) {
    std::error_code ec;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
    if (!PathFits(file_)) {
        eng::Log::Error("Preferences run in memory because the path of " + file_.string() +
                        " is too long for the store; changes made now will not be kept");
        return;
    }
    OpenResult r = Open();
    // Tried again at most once, and only after the bad file was renamed, so the second Open finds
    // the name free and creates a new store.
    if (r == OpenResult::Unreadable && MoveAside()) r = Open();
    if (r != OpenResult::Ok && r != OpenResult::ReadOnly)
        eng::Log::Error("Preferences run in memory because " + file_.string() +
                        " cannot be used; changes made now will not be kept");
}

SqlitePrefs::~SqlitePrefs() {
    Commit();
    Close();
}

namespace {

// Reads every row of an existing store through a read-only connection, which leaves the file
// and its journal exactly as they are when they turn out to be unreadable.
// A URI naming the file, for the open flags a plain name cannot carry.
std::string FileUri(const fs::path& file, const char* query) {
    std::error_code ec;
    fs::path whole = fs::absolute(file, ec);
    std::string uri = "file:";
    static const char* hex = "0123456789ABCDEF";
    for (unsigned char ch : (ec ? file : whole).string()) {
        // Bytes with a meaning in a URI, spaces, control bytes and non-ASCII bytes become % and
        // two hex digits: a space, 0x20, gives %20. ch is unsigned so that a byte such as 0xC3
        // indexes hex with 12 and 3, not with a negative number.
        if (ch == '?' || ch == '#' || ch == '%' || ch < 0x21 || ch >= 0x7f) {
            uri += '%';
            uri += hex[ch >> 4];
            uri += hex[ch & 15];
        } else {
            uri += static_cast<char>(ch);
        }
    }
    return uri + query;
}

// Gives SQLITE_OK and adds nothing to out when the store has no prefs table yet. After an error
// out may hold some of the rows, so the caller must not use it then.
int ReadStore(const fs::path& file, std::map<std::string, PrefValue, std::less<>>& out,
              std::string& failure) {
    sqlite3* db = nullptr;
    // Opening alone does not read the file, so the query below makes the first real access and
    // shows whether this connection works.
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    // A store in a folder that cannot be written cannot make its shared-memory file beside it.
    if (rc == SQLITE_OK &&
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        db = nullptr;
        // immutable=1 tells SQLite that the file will not change, so it takes no locks and needs
        // no shared-memory file.
        rc = sqlite3_open_v2(FileUri(file, "?immutable=1").c_str(), &db,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    }
    auto fail = [&](int code, const char* what) {
        failure = std::string(what) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
        return code;
    };
    if (rc != SQLITE_OK) {
        // The message belongs to the handle, so it is taken before the close. A failed open
        // usually still yields a handle that has to be closed.
        fail(rc, "open");
        sqlite3_close(db);
        return rc;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 100);
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    // A sound file answers with the single row "ok"; otherwise the rows describe problems, and the
    // first one becomes the failure text.
    if (rc == SQLITE_OK) rc = sqlite3_step(check);
    if (rc == SQLITE_ROW) {
        const char* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        if (verdict && std::string_view(verdict) == "ok") {
            rc = SQLITE_OK;
        } else {
            failure = std::string("integrity check: ") + (verdict ? verdict : "no answer");
            rc = SQLITE_CORRUPT;
        }
    } else {
        fail(rc, "integrity check");
    }
    sqlite3_finalize(check);

    bool hasTable = false;
    if (rc == SQLITE_OK) {
        sqlite3_stmt* q = nullptr;
        rc = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", -1,
                                &q, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(q);
        hasTable = rc == SQLITE_ROW;
        if (rc == SQLITE_ROW || rc == SQLITE_DONE) rc = SQLITE_OK;
        if (rc != SQLITE_OK) fail(rc, "reading the schema");
        sqlite3_finalize(q);
    }
    if (rc == SQLITE_OK && hasTable) {
        sqlite3_stmt* all = nullptr;
        rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &all, nullptr);
        // The first pass enters with SQLITE_OK from the prepare. A failed prepare skips the loop
        // and is reported below with the step errors.
        while (rc == SQLITE_OK || rc == SQLITE_ROW) {
            rc = sqlite3_step(all);
            if (rc != SQLITE_ROW) break;
            std::string key(reinterpret_cast<const char*>(sqlite3_column_blob(all, 0)),
                            static_cast<size_t>(sqlite3_column_bytes(all, 0)));
            PrefValue v;
            switch (sqlite3_column_type(all, 1)) {
                case SQLITE_INTEGER: {
                    sqlite3_int64 n = sqlite3_column_int64(all, 1);
                    // A number outside 32 bits, such as 3000000000, stays Other: HasKey finds it,
                    // GetInt gives the default, and Commit does not overwrite it.
                    if (n >= INT_MIN && n <= INT_MAX) {
                        v.kind = PrefValue::Kind::Int;
                        v.i = static_cast<int>(n);
                    }
                    break;
                }
                case SQLITE_TEXT:
                    v.kind = PrefValue::Kind::Text;
                    v.s.assign(reinterpret_cast<const char*>(sqlite3_column_text(all, 1)),
                               static_cast<size_t>(sqlite3_column_bytes(all, 1)));
                    break;
                default:
                    break;
            }
            out[std::move(key)] = std::move(v);
        }
        if (rc == SQLITE_DONE) {
            rc = SQLITE_OK;
        } else {
            fail(rc, "reading the stored values");
        }
        sqlite3_finalize(all);
    }
    sqlite3_close(db);
    return rc;
}

bool HasSqliteHeader(const fs::path& file) {
    char head[16] = {};
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return true;  // unreadable for another reason: SQLite says which
    const size_t n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    // The text has 15 characters and its closing zero is the 16th byte compared. A file shorter
    // than 16 bytes fails the length test.
    return n == sizeof head && std::memcmp(head, "SQLite format 3", 16) == 0;
}

}  // namespace

SqlitePrefs::OpenResult SqlitePrefs::Open() {
    std::string failure;
    int code = SQLITE_OK;
    std::map<std::string, PrefValue, std::less<>> loaded;
    std::error_code ec;
    // An empty file skips the header test and goes to ReadStore, since SQLite takes a file of zero
    // bytes as an empty database.
    const auto st = fs::status(file_, ec);
    const bool existed = st.type() != fs::file_type::not_found;
    if (st.type() == fs::file_type::directory) {
        code = SQLITE_CANTOPEN;
        failure = "it is a folder, not a file";
    } else if (st.type() == fs::file_type::regular && fs::file_size(file_, ec) > 0 &&
               !HasSqliteHeader(file_)) {
        code = SQLITE_NOTADB;
        failure = "not a SQLite file";
    } else if (st.type() != fs::file_type::not_found) {
        code = ReadStore(file_, loaded, failure);
    }
    // Also true when there was no file to read, which is why the read-only case below asks for
    // existed as well.
    const bool readable = code == SQLITE_OK;

    if (code == SQLITE_OK) {
        // Keeps the first failure only, and copies its message at once, before another call on the
        // connection can replace it.
        auto step = [&](int rc, const char* what) {
            if (rc != SQLITE_OK && code == SQLITE_OK) {
                code = rc;
                failure = std::string(what) + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
            }
            return code == SQLITE_OK;
        };
        auto exec = [&](const char* sql) {
            return step(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), sql);
        };
        // Commit binds the key as ?1 and the value as ?2. The value column is declared without a
        // type, so SQLite keeps the text "12" as text and it is not read back as an integer.
        const char* upsert =
            "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
            "excluded.value";
        if (step(sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
                 "open")) {
            sqlite3_extended_result_codes(db_, 1);
            sqlite3_busy_timeout(db_, 100);
        }
        // WAL with NORMAL sync: a commit is in the log file before COMMIT returns, so a killed
        // process keeps it; only a power cut may drop the newest commits.
        code == SQLITE_OK&& exec("PRAGMA journal_mode=WAL") && exec("PRAGMA synchronous=NORMAL") &&
            exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID") &&
            step(sqlite3_prepare_v2(db_, upsert, -1, &upsert_, nullptr), "preparing") &&
            step(sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &erase_, nullptr),
                 "preparing") &&
            step(sqlite3_prepare_v2(db_, "DELETE FROM prefs", -1, &eraseAll_, nullptr), "preparing");
    }
    if (code == SQLITE_OK) {
        values_ = std::move(loaded);
        return OpenResult::Ok;
    }
    // Leaves db_ null, so persistent() is false and Changed stops noting keys, even when the
    // loaded values are used below.
    Close();
    // The values read fine; only writing them back is not possible here.
    if (existed && readable) {
        values_ = std::move(loaded);
        eng::Log::Warning("Preference store " + file_.string() + " can only be read (" + failure +
                          "); the stored values are used, but changes made now will not be kept");
        return OpenResult::ReadOnly;
    }

    eng::Log::Error("Preference store " + file_.string() + " could not be opened or read (" + failure + ")");
    // Extended codes carry the primary code in their low byte: 517, a form of busy, gives 5,
    // SQLITE_BUSY. The codes listed here can come from a healthy file, so they must not lead to a
    // rename.
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_FULL:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_INTERRUPT:
            return OpenResult::Unavailable;
        default: {
            // Only a plain file of ours is moved aside; a folder or device in its place is left be.
            return fs::is_regular_file(file_, ec) ? OpenResult::Unreadable : OpenResult::Unavailable;
        }
    }
}

void SqlitePrefs::Close() {
    // Statements go before the connection, because sqlite3_close refuses while one is still open.
    // Finalizing null does nothing, so this also works after a half-finished Open or a second
    // time.
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    sqlite3_finalize(eraseAll_);
    upsert_ = erase_ = eraseAll_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool SqlitePrefs::MoveAside() {
    for (int n = 1; n < 1000; ++n) {
        const std::string suffix = ".corrupt-" + std::to_string(n);
        const fs::path target = WithSuffix(file_, suffix);
        // A rename can replace an existing file, so a number is used only if neither the copy nor
        // a sidecar of it exists: with ".corrupt-1-wal" present, 2 is tried next.
        bool taken = Exists(target);
        for (const char* s : kSidecars) taken = taken || Exists(WithSuffix(target, s));
        if (taken) continue;
        std::error_code ec;
        fs::rename(file_, target, ec);
        if (ec) {
            eng::Log::Error("Preference store " + file_.string() +
                            " could not be moved aside: " + ec.message());
            return false;
        }
        // Its journal goes with it: a stale log must not be replayed onto the fresh store.
        for (const char* s : kSidecars)
            if (Exists(WithSuffix(file_, s))) fs::rename(WithSuffix(file_, s), WithSuffix(target, s), ec);
        eng::Log::Warning("Preference store " + file_.string() + " was unreadable; it was moved to " +
                          target.string() + " and a fresh store was started");
        return true;
    }
    eng::Log::Error("Preference store " + file_.string() +
                    " could not be moved aside: too many earlier copies");
    return false;
}

void SqlitePrefs::Changed(std::string_view key, bool wiped) {
    if (!db_) return;
    if (wiped) {
        wiped_ = true;
        // The wipe covers every key noted so far. Keys set afterwards are noted anew and written
        // after the wipe.
        dirty_.clear();
        return;
    }
    // Only the name is noted, so ten writes to one key within a frame become one row holding the
    // last value.
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

bool SqlitePrefs::Commit() {
    if (!db_) return false;
    if (!hasPendingChanges()) return true;
    auto run = [&](sqlite3_stmt* s) {
        int rc = sqlite3_step(s);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return rc == SQLITE_DONE;
    };
    // Takes the write lock at the start, waiting up to the 100 ms set in Open, so a lock held
    // elsewhere shows before any row is changed.
    bool ok = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (ok && wiped_) ok = run(eraseAll_);
    for (auto k = dirty_.begin(); ok && k != dirty_.end(); ++k) {
        auto it = values_.find(*k);
        const int keyLen = static_cast<int>(k->size());
        // A noted key that is no longer in the map was deleted.
        if (it == values_.end()) {
            // SQLITE_STATIC makes no copy: the text must stay unchanged until run has stepped the
            // statement and cleared its bindings.
            sqlite3_bind_text(erase_, 1, k->data(), keyLen, SQLITE_STATIC);
            ok = run(erase_);
            continue;
        }
        const PrefValue& v = it->second;
        if (v.kind == PrefValue::Kind::Other) continue;  // read from the file and never changed
        sqlite3_bind_text(upsert_, 1, k->data(), keyLen, SQLITE_STATIC);
        if (v.kind == PrefValue::Kind::Int)
            sqlite3_bind_int(upsert_, 2, v.i);
        else
            sqlite3_bind_text(upsert_, 2, v.s.data(), static_cast<int>(v.s.size()), SQLITE_STATIC);
        ok = run(upsert_);
    }
    if (ok) ok = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        const std::string why = sqlite3_errmsg(db_);
        // Some errors make SQLite roll back by itself; autocommit is then on again and there is no
        // transaction left to end.
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        // Logged once per series of failures, since each frame end tries again while changes are
        // pending.
        if (!failing_)
            eng::Log::Error("Preferences could not be saved to " + file_.string() + " (" + why +
                            "); they are kept in memory and saving is tried again");
        failing_ = true;
        return false;
    }
    if (failing_) eng::Log::Info("Preferences are saved again to " + file_.string());
    failing_ = false;
    // Cleared only after COMMIT succeeded, so a failed attempt leaves the wipe and all keys for
    // the next one.
    dirty_.clear();
    wiped_ = false;
    ++commits_;
    return true;
}

bool SqlitePrefs::Save() {
    return Commit();
}

void SqlitePrefs::OnFrameEnd(eng::Engine&) {
    if (hasPendingChanges()) Commit();
}

void SqlitePrefs::OnPause(eng::Engine&, bool paused) {
    // Resuming writes nothing.
    if (paused) Commit();
}

void SqlitePrefs::OnQuit(eng::Engine&) {
    Commit();
}

}  // namespace svc
