// The desktop implementations of the device services: the data folder on disk, analytics as
// JSON lines in it, the banner state, the share text written to a file, and URLs opened with
// xdg-open (no shell).
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/engine/Engine.h"
#include "platform/services/Device.h"

namespace svc {

// A folder on disk, made when missing. File names are plain names inside it.
class DiskDataFolder : public DataFolder {
  public:
    explicit DiskDataFolder(std::filesystem::path dir);
    // "$XDG_DATA_HOME/quorvel", else "~/.local/share/quorvel"; an override (--data-dir) wins.
    static std::filesystem::path DesktopPath(const std::filesystem::path& overridePath = {});

    const std::filesystem::path& path() const override { return dir_; }
    std::optional<std::string> ReadText(std::string_view fileName) const override;
    bool WriteText(std::string_view fileName, std::string_view text) override;
    bool Exists(std::string_view fileName) const override;
    // False when the folder could not be made.
    bool usable() const { return usable_; }

  private:
    std::filesystem::path dir_;
    bool usable_ = false;
};

// A plain file name: not empty, no folder separators, not "." or "..", no NUL.
bool IsPlainFileName(std::string_view fileName);

// Appends {"event":..., "value":..., "time":...} lines to "analytics.jsonl" in the folder.
class FileAnalytics : public AnalyticsSink {
  public:
    using Now = std::function<std::chrono::system_clock::time_point()>;
    explicit FileAnalytics(const DataFolder& folder, Now now = {});

    void Initialize() override;
    void Send(std::string_view eventName, double value) override;
    const std::filesystem::path& file() const { return file_; }

  private:
    std::filesystem::path file_;
    Now now_;
    bool failing_ = false;
};

// The desktop has no advert network: the game's banner requests are logged and remembered, but
// nothing is drawn and the screen keeps its whole height.
class DesktopAdvert : public RecordingAdvert {
  public:
    void ShowBanner() override;
    void HideBanner() override;
    bool bannerOnScreen() const override { return false; }
};

// Writes the text to "share.txt" in the data folder and logs what was shared; a notice, when set,
// tells the player where it went (the desktop has no share sheet to show that anything happened).
class DesktopShare : public Share {
  public:
    using Notice = std::function<void(const std::string& message)>;
    explicit DesktopShare(DataFolder& folder) : folder_(folder) {}
    void ShareText(std::string_view text, std::string_view subject, bool withScreenshot) override;
    void SetNotice(Notice notice) { notice_ = std::move(notice); }

  protected:
    // False when the text could not be written.
    bool SaveText(std::string_view text, std::string_view subject, bool withScreenshot);
    std::string TextFile() const;
    void Tell(const std::string& message) const;

    DataFolder& folder_;

  private:
    Notice notice_;
};

// Opens allowed URLs with a program (xdg-open) started through posix_spawnp with the URL as its
// one argument; finished children are reaped each frame.
class DesktopUrlOpener : public UrlOpener, public eng::System {
  public:
    explicit DesktopUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    ~DesktopUrlOpener() override;

    bool Open(std::string_view url) override;
    void OnFrameEnd(eng::Engine&) override { Reap(); }
    // Collects children that have exited; returns how many are still running.
    int Reap(bool wait = false);

  private:
    std::string program_;
    std::vector<pid_t> children_;
};

}  // namespace svc
