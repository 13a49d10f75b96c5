// Device services the game reaches through interfaces: the data folder and whole-file text
// I/O, analytics, the advert banner, the share sheet, the URL opener and vibration. Each has a
// desktop implementation and a recording one for tests.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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

class Vibration {
public:
    virtual ~Vibration() = default;
    virtual void Vibrate() = 0;
};

}  // namespace svc
