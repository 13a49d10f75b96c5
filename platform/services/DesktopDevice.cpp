/*
 * Keeps the game's files in one folder, logs analytics events there, saves shared text and hands
 * addresses to an external program. The folder object checks each file name and does whole-file
 * reads and writes. Sharing goes through its WriteText, while analytics takes only the folder's
 * path and appends to its own file. The URL opener remembers the process ids it started, and Reap
 * drops those that ended; Open, the end of each frame and the destructor call it.
 */
#include "platform/services/DesktopDevice.h"

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/Log.h"

extern char** environ;

namespace svc {

namespace fs = std::filesystem;

namespace {

// Reads errno as it stands, so call it before anything else that may change errno.
std::string ErrnoText() {
    return std::strerror(errno);
}

// One write may take only part of the data, so the loop drops what was written and goes on with
// the rest. Empty data succeeds without a call. On false, errno still holds the cause for the
// caller.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

std::string IsoTime(std::chrono::system_clock::time_point t) {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(t.time_since_epoch()).count();
    // Rounds down for times before 1970, so the milliseconds stay in 0 to 999. For ms = -1 this
    // gives (-1 - 999) / 1000 = -1 second and then -1 + 1000 = 999 milliseconds; plain division
    // would give 0 seconds and -1.
    const time_t secs = static_cast<time_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
    const int milli = static_cast<int>(ms - static_cast<long long>(secs) * 1000);
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, milli);
    return buf;
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The length 3 is spelled out because the view would otherwise end at the NUL and not search
    // for it.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

DiskDataFolder::DiskDataFolder(fs::path dir) : dir_(std::move(dir)) {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    // Judged by whether a folder is there now, so one that existed before is as good as a new one.
    usable_ = fs::is_directory(dir_, ec);
    if (!usable_) eng::Log::Error("The data folder " + dir_.string() + " could not be made: " + ec.message());
}

fs::path DiskDataFolder::DesktopPath(const fs::path& overridePath) {
    if (!overridePath.empty()) return overridePath;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The base directory rules ignore a relative XDG_DATA_HOME.
    if (xdg && *xdg == '/') return fs::path(xdg) / "quorvel";
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset; otherwise the path would be relative to the current
    // directory.
    std::string homeDir = home && *home ? home : "";
    if (homeDir.empty())
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) homeDir = pw->pw_dir;
    if (homeDir.empty()) return fs::temp_directory_path() / "quorvel";
    return fs::path(homeDir) / ".local" / "share" / "quorvel";
}

std::optional<std::string> DiskDataFolder::ReadText(std::string_view fileName) const {
    if (!IsPlainFileName(fileName)) {
        eng::Log::Error("Refused to read \"" + std::string(fileName) + "\": not a plain file name");
        return std::nullopt;
    }
    const fs::path p = dir_ / fs::path(std::string(fileName));
    std::error_code ec;
    const fs::file_status st = fs::status(p, ec);
    // A missing file is an ordinary answer and gets no log line, unlike the failures below.
    if (st.type() == fs::file_type::not_found) return std::nullopt;
    // Checked before opening, since opening a named pipe would block until a writer came.
    if (st.type() != fs::file_type::regular) {
        eng::Log::Error("Could not read " + p.string() + ": not a plain file");
        return std::nullopt;
    }
    std::ifstream in(p, std::ios::binary);
    std::ostringstream text;
    // An empty file sets the fail bit of the output stream, not of the input, so it passes the
    // next check and reads as an empty text.
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        eng::Log::Error("Could not read " + p.string());
        return std::nullopt;
    }
    return std::move(text).str();
}

bool DiskDataFolder::WriteText(std::string_view fileName, std::string_view text) {
    if (!IsPlainFileName(fileName)) {
        eng::Log::Error("Refused to write \"" + std::string(fileName) + "\": not a plain file name");
        return false;
    }
    const fs::path target = dir_ / fs::path(std::string(fileName));
    // The temporary file lies in the same folder because a rename can't cross file systems.
    // mkostemp writes the unique name over the X's, so the string must be mutable.
    std::string tmp = (dir_ / ("." + std::string(fileName) + ".tmp-XXXXXX")).string();
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) {
        eng::Log::Error("Could not write " + target.string() + ": " + ErrnoText());
        return false;
    }
    // Synced before the rename; otherwise a crash could leave the final name on a file whose
    // contents never reached the disk.
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    // Taken before close, which may overwrite errno.
    std::string why = ok ? "" : ErrnoText();
    // close can report a late write error. An earlier failure keeps its own reason.
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = ErrnoText();
    }
    // The rename replaces the target in one step, so a reader finds either the old text or the
    // whole new one.
    if (ok && ::rename(tmp.c_str(), target.c_str()) != 0) {
        ok = false;
        why = ErrnoText();
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        eng::Log::Error("Could not write " + target.string() + ": " + why);
        return false;
    }
    // The rename itself is made durable by syncing the folder.
    int dirFd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failing to open or sync the folder doesn't change the result, as the new text is already in
    // place.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

bool DiskDataFolder::Exists(std::string_view fileName) const {
    if (!IsPlainFileName(fileName)) return false;
    std::error_code ec;
    return fs::is_regular_file(dir_ / fs::path(std::string(fileName)), ec);
}

// Builds its own path, so the folder object need not outlive this one. An empty clock is replaced,
// which lets Send call it without a check.
FileAnalytics::FileAnalytics(const DataFolder& folder, Now now)
    : file_(folder.path() / "analytics.jsonl"), now_(std::move(now)) {
    if (!now_) now_ = [] { return std::chrono::system_clock::now(); };
}

void FileAnalytics::Initialize() {
    eng::Log::Info("Analytics events are appended to " + file_.string());
}

// The limit of 9.0e15 lies below 2^53, where doubles still hold every whole number, and keeps the
// cast in range. Infinite values and NaN go to the other branch and are dumped as null.
void FileAnalytics::Send(std::string_view eventName, double value) {
    nlohmann::ordered_json line;
    line["event"] = std::string(eventName);
    // Whole numbers are written without a fraction ("3", not "3.0").
    if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < 9.0e15)
        line["value"] = static_cast<long long>(value);
    else
        line["value"] = value;
    line["time"] = IsoTime(now_());
    // An indent of -1 keeps the object on one line and line breaks in the name are escaped, so
    // each event is one line. Broken UTF-8 is replaced instead of throwing.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    int fd = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    bool ok = fd >= 0 && WriteAll(fd, text);
    std::string why = ok ? "" : ErrnoText();
    if (fd >= 0) ::close(fd);
    if (!ok && !failing_)
        eng::Log::Error("Analytics event could not be written to " + file_.string() + ": " + why);
    // Remembered so that a run of failures logs only its first; a success arms the message again.
    failing_ = !ok;
}

void DesktopAdvert::ShowBanner() {
    // Asked before the base call changes the state, so repeated requests log once while the base
    // still counts each one.
    if (!bannerShown()) eng::Log::Info("Advert banner shown");
    RecordingAdvert::ShowBanner();
}

void DesktopAdvert::HideBanner() {
    if (bannerShown()) eng::Log::Info("Advert banner hidden");
    RecordingAdvert::HideBanner();
}

std::string DesktopShare::TextFile() const {
    return (folder_.path() / "share.txt").string();
}

// Each share replaces the previous text. The subject and the screenshot wish reach only the log
// line.
bool DesktopShare::SaveText(std::string_view text, std::string_view subject, bool withScreenshot) {
    if (!folder_.WriteText("share.txt", text)) return false;
    eng::Log::Info("Shared \"" + std::string(subject) + "\": the text is in " + TextFile() +
                   (withScreenshot ? " (screenshot asked)" : ""));
    return true;
}

void DesktopShare::Tell(const std::string& message) const {
    if (notice_) notice_(message);
}

void DesktopShare::ShareText(std::string_view text, std::string_view subject, bool withScreenshot) {
    Tell(SaveText(text, subject, withScreenshot) ? "The text was saved in\n" + TextFile()
                                                 : std::string("The text could not be saved"));
}

// Doesn't wait: a program still running is left to go on.
DesktopUrlOpener::~DesktopUrlOpener() {
    Reap();
}

bool DesktopUrlOpener::Open(std::string_view url) {
    Reap();
    if (!UrlAllowed(url)) {
        eng::Log::Warning("Refused to open \"" + std::string(url) +
                          "\": only https: and mailto: addresses are opened");
        return false;
    }
    // argv needs mutable strings, hence the local copies.
    std::string program = program_;
    std::string arg(url);
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    // Returns the error number itself rather than setting errno. Success means the program was
    // started, not that it opened the address.
    const int rc = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        eng::Log::Error("Could not open \"" + arg + "\" with " + program_ + ": " + std::strerror(rc));
        return false;
    }
    children_.push_back(pid);
    return true;
}

int DesktopUrlOpener::Reap(bool wait) {
    children_.erase(std::remove_if(children_.begin(), children_.end(),
                                   [&](pid_t pid) {
                                       int status = 0;
                                       pid_t r;
                                       // With WNOHANG a running child gives 0 and stays in the
                                       // list. With wait set, the call blocks until that child
                                       // ends, so the list ends up empty. An interrupted call is
                                       // repeated, or its -1 would drop a child that still runs.
                                       do r = ::waitpid(pid, &status, wait ? 0 : WNOHANG);
                                       while (r < 0 && errno == EINTR);
                                       return r != 0;  // exited, or not ours to wait for
                                   }),
                    children_.end());
    return static_cast<int>(children_.size());
}

}  // namespace svc
