// The headless fixture every test builds on: an engine on manual clocks, a fixed step of
// 1/64 s, a seeded random source, a fresh temp data folder and a captured log, with every
// device service provided by its test implementation (or the real one where asked).
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/services/Audio.h"
#include "platform/services/DesktopDevice.h"
#include "platform/services/Device.h"
#include "platform/services/FakeHttp.h"
#include "platform/services/Http.h"
#include "platform/services/Prefs.h"

namespace svc {
class CurlHttp;
class SqlitePrefs;
}  // namespace svc

namespace testing_support {

inline constexpr double kStep = 1.0 / 64.0;

struct HeadlessOptions {
    uint64_t seed = 12345;
    // The SQLite store in the data folder ("prefs.db") instead of the in-memory one.
    bool sqlitePrefs = false;
    // The libcurl client instead of FakeHttp, with these settings (only 127.0.0.1 in tests).
    bool realHttp = false;
    svc::HttpSettings httpSettings{};
    // Use this folder (made if missing, kept afterwards) instead of a fresh temp one, so that
    // a second fixture can start again on what the first one stored.
    std::filesystem::path dataDir{};
};

class Headless {
  public:
    explicit Headless(HeadlessOptions options = {});
    ~Headless();

    eng::Engine& engine() { return *engine_; }
    eng::ManualClocks& clocks() { return *engine_->manualClocks(); }
    eng::LogCapture& log() { return log_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // The services, as the engine provides them (engine().Service<svc::Prefs>() and so on).
    svc::Prefs& prefs() { return *prefs_; }
    // Null unless the options asked for the SQLite store.
    svc::SqlitePrefs* sqlitePrefs() { return sqlitePrefs_; }
    svc::DiskDataFolder& dataFolder() { return *dataFolder_; }
    svc::RecordingAnalytics& analytics() { return *analytics_; }
    svc::RecordingAdvert& advert() { return *advert_; }
    svc::RecordingShare& share() { return *share_; }
    svc::RecordingUrlOpener& urlOpener() { return *urls_; }
    svc::CountingVibration& vibration() { return *vibration_; }
    svc::RecordingAudio& audio() { return *audio_; }
    svc::Http& http() { return *http_; }
    // The fake HTTP service; fails the test when the options asked for the real one.
    svc::FakeHttp& fakeHttp();
    // Null unless the options asked for the real one.
    svc::CurlHttp* curlHttp() { return curlHttp_; }

    void Frames(int n);
    // Steps whole frames until at least this much game time has passed.
    void Seconds(double seconds);
    // App pause of this much real time, then resume.
    void PauseFor(double seconds);

  private:
    void ProvideServices(const HeadlessOptions& options);

    eng::LogCapture log_;
    std::filesystem::path dataDir_;
    bool ownsDataDir_ = true;
    std::unique_ptr<eng::Engine> engine_;

    svc::Prefs* prefs_ = nullptr;
    svc::SqlitePrefs* sqlitePrefs_ = nullptr;
    svc::DiskDataFolder* dataFolder_ = nullptr;
    svc::RecordingAnalytics* analytics_ = nullptr;
    svc::RecordingAdvert* advert_ = nullptr;
    svc::RecordingShare* share_ = nullptr;
    svc::RecordingUrlOpener* urls_ = nullptr;
    svc::CountingVibration* vibration_ = nullptr;
    svc::RecordingAudio* audio_ = nullptr;
    svc::Http* http_ = nullptr;
    svc::FakeHttp* fakeHttp_ = nullptr;
    svc::CurlHttp* curlHttp_ = nullptr;
};

}  // namespace testing_support
