// The headless fixture every test builds on: an engine on manual clocks, a fixed step of
// 1/64 s, a seeded random source, a fresh temp data folder and a captured log.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace testing_support {

inline constexpr double kStep = 1.0 / 64.0;

struct HeadlessOptions {
    uint64_t seed = 12345;
};

class Headless {
  public:
    explicit Headless(HeadlessOptions options = {});
    ~Headless();

    eng::Engine& engine() { return *engine_; }
    eng::ManualClocks& clocks() { return *engine_->manualClocks(); }
    eng::LogCapture& log() { return log_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    void Frames(int n);
    // Steps whole frames until at least this much game time has passed.
    void Seconds(double seconds);
    // App pause of this much real time, then resume.
    void PauseFor(double seconds);

  private:
    eng::LogCapture log_;
    std::filesystem::path dataDir_;
    std::unique_ptr<eng::Engine> engine_;
};

}  // namespace testing_support
