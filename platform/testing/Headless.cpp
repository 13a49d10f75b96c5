/*
 * Builds an engine with its services for a test and moves its time by hand. The constructor
 * settles the data folder first, because the file services are given paths in it, then makes the
 * engine and registers each service under its interface type. The typed pointers kept beside that
 * let a test reach the same objects directly. Time passes only through Frames, Seconds and
 * PauseFor, or through the clocks themselves.
 */
#include "platform/testing/Headless.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>

#include "platform/services/CurlHttp.h"
#include "platform/services/SqlitePrefs.h"

namespace testing_support {

namespace {
std::filesystem::path MakeTempDir() {
    // mkdtemp replaces the six X in place, so it needs a writable string.
    std::string tmpl = (std::filesystem::temp_directory_path() / "quorvel-test-XXXXXX").string();
    if (char* made = mkdtemp(tmpl.data())) return made;
    return std::filesystem::temp_directory_path();
}
}  // namespace

Headless::Headless(HeadlessOptions options) {
    if (options.dataDir.empty()) {
        dataDir_ = MakeTempDir();
    } else {
        dataDir_ = options.dataDir;
        ownsDataDir_ = false;
    }
    eng::EngineOptions eo;
    eo.seed = options.seed;
    engine_ = std::make_unique<eng::Engine>(std::move(eo));
    ProvideServices(options);
}

void Headless::ProvideServices(const HeadlessOptions& options) {
    eng::Engine& e = *engine_;
    auto& folder = e.Emplace<svc::DiskDataFolder>(dataDir_);
    e.Provide<svc::DataFolder>(&folder);
    dataFolder_ = &folder;

    if (options.sqlitePrefs) {
        sqlitePrefs_ = &e.Emplace<svc::SqlitePrefs>(dataDir_ / svc::kPrefsFileName);
        prefs_ = sqlitePrefs_;
    } else {
        auto& memory = e.Emplace<svc::MemoryPrefs>();
        prefs_ = &memory;
    }
    e.Provide<svc::Prefs>(prefs_);

    if (options.realHttp) {
        curlHttp_ = &e.Emplace<svc::CurlHttp>(options.httpSettings);
        http_ = curlHttp_;
    } else {
        fakeHttp_ = &e.Emplace<svc::FakeHttp>();
        http_ = fakeHttp_;
    }
    e.Provide<svc::Http>(http_);

    analytics_ = &e.Emplace<svc::RecordingAnalytics>();
    e.Provide<svc::AnalyticsSink>(analytics_);
    advert_ = &e.Emplace<svc::RecordingAdvert>();
    e.Provide<svc::Advert>(advert_);
    share_ = &e.Emplace<svc::RecordingShare>();
    e.Provide<svc::Share>(share_);
    urls_ = &e.Emplace<svc::RecordingUrlOpener>();
    e.Provide<svc::UrlOpener>(urls_);
    vibration_ = &e.Emplace<svc::CountingVibration>();
    e.Provide<svc::Vibration>(vibration_);
    audio_ = &e.Emplace<svc::RecordingAudio>();
    e.Provide<svc::Audio>(audio_);
}

Headless::~Headless() {
    // The engine goes first, so that the folder is not removed under services still running in it.
    engine_.reset();
    if (ownsDataDir_) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

svc::FakeHttp& Headless::fakeHttp() {
    if (!fakeHttp_) {
        // ADD_FAILURE does not leave the function, so a reference is still needed; the static
        // object provides one.
        ADD_FAILURE() << "fakeHttp() was called on a fixture made with realHttp; use http() or curlHttp()";
        static svc::FakeHttp unused;
        return unused;
    }
    return *fakeHttp_;
}

void Headless::Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Step(kStep);
}

void Headless::Seconds(double seconds) {
    // Rounds up to whole frames: 0.1 s is 6.4 steps and runs 7. The small subtraction keeps a
    // rounding error such as 32.0000000001 at 32 frames.
    const int frames = static_cast<int>(std::ceil(seconds / kStep - 1e-9));
    Frames(frames);
}

void Headless::PauseFor(double seconds) {
    engine_->Pause();
    // The clocks move without a Step, so no frame runs during the pause.
    clocks().Advance(seconds);
    engine_->Resume();
}

}  // namespace testing_support
