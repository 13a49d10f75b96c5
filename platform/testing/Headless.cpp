#include "platform/testing/Headless.h"

#include <cmath>
#include <cstdlib>
#include <random>

namespace testing_support {

namespace {
std::filesystem::path MakeTempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "quorvel-test-XXXXXX").string();
    if (char* made = mkdtemp(tmpl.data())) return made;
    return std::filesystem::temp_directory_path();
}
}  // namespace

Headless::Headless(HeadlessOptions options) : dataDir_(MakeTempDir()) {
    eng::EngineOptions eo;
    eo.seed = options.seed;
    engine_ = std::make_unique<eng::Engine>(std::move(eo));
}

Headless::~Headless() {
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void Headless::Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Step(kStep);
}

void Headless::Seconds(double seconds) {
    const int frames = static_cast<int>(std::ceil(seconds / kStep - 1e-9));
    Frames(frames);
}

void Headless::PauseFor(double seconds) {
    engine_->Pause();
    clocks().Advance(seconds);
    engine_->Resume();
}

}  // namespace testing_support
