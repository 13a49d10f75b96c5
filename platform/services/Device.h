// Device services the game reaches through interfaces: the data folder and whole-file text
// I/O, analytics, the advert banner, the share sheet, the URL opener and vibration. Each has a
// desktop implementation and a recording one for tests.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace svc {

class DataFolder {
  public:
    virtual ~DataFolder() = default;
    virtual const std::filesystem::path& path() const = 0;
    virtual std::optional<std::string> ReadText(std::string_view fileName) const = 0;
    // Written to a temporary file and renamed into place; false (and a log line) on failure.
    virtual bool WriteText(std::string_view fileName, std::string_view text) = 0;
    virtual bool Exists(std::string_view fileName) const = 0;
};

class AnalyticsSink {
  public:
    virtual ~AnalyticsSink() = default;
    virtual void Initialize() = 0;
    virtual void Send(std::string_view eventName, double value) = 0;
};

class Advert {
  public:
    virtual ~Advert() = default;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool bannerShown() const = 0;
    // Whether a banner is drawn at the bottom of the screen, taking its strip; an advert with no
    // network behind it takes none, whatever the game asked for.
    virtual bool bannerOnScreen() const { return bannerShown(); }
};

class Share {
  public:
    virtual ~Share() = default;
    virtual void ShareText(std::string_view text, std::string_view subject, bool withScreenshot) = 0;
};

class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    // Only https: and mailto: addresses are opened; false otherwise.
    virtual bool Open(std::string_view url) = 0;
};

// The opener's rule: "https://" with something after it, or "mailto:" with an address, in
// any letter case, and no control characters.
bool UrlAllowed(std::string_view url);

class Vibration {
  public:
    virtual ~Vibration() = default;
    virtual void Vibrate() = 0;
};

// Test implementations: each remembers what was asked of it.

class RecordingAnalytics : public AnalyticsSink {
  public:
    int initialized = 0;
    std::vector<std::pair<std::string, double>> events;

    void Initialize() override { ++initialized; }
    void Send(std::string_view eventName, double value) override { events.emplace_back(eventName, value); }
    int Count(std::string_view eventName) const;
};

class RecordingAdvert : public Advert {
  public:
    int shows = 0;
    int hides = 0;

    void ShowBanner() override {
        ++shows;
        shown_ = true;
    }
    void HideBanner() override {
        ++hides;
        shown_ = false;
    }
    bool bannerShown() const override { return shown_; }

  private:
    bool shown_ = false;
};

class RecordingShare : public Share {
  public:
    struct Shared {
        std::string text;
        std::string subject;
        bool withScreenshot = false;
    };
    std::vector<Shared> shared;

    void ShareText(std::string_view text, std::string_view subject, bool withScreenshot) override {
        shared.push_back({std::string(text), std::string(subject), withScreenshot});
    }
};

// Applies the opener's rule: allowed addresses go to opened, the others to refused.
class RecordingUrlOpener : public UrlOpener {
  public:
    std::vector<std::string> opened;
    std::vector<std::string> refused;

    bool Open(std::string_view url) override;
};

// Counts; the desktop shell adds the shake of the window contents.
class CountingVibration : public Vibration {
  public:
    int count = 0;
    void Vibrate() override { ++count; }
};

}  // namespace svc
