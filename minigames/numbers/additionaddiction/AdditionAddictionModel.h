// Zuzodevu Duzuvedar without its widgets: the queue of three targets, the running sum of the
// tapped tiles and the judging. From the second question on the queue slides for 0.3 s and
// taps wait for its end, when the new target takes over.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/engine/Random.h"

namespace Mindolo::MiniGamesCollection::Numbers {

class AdditionAddictionModel {
  public:
    static constexpr std::string_view kKey = "additionaddiction";
    static constexpr std::string_view kTutorialText =
        "Sum up tiles to equal\nthe indicated number above!\nNote: Tiles can be reused";
    static constexpr int kTiles = 9;
    static constexpr float kSlideSeconds = 0.3f;

    struct Settings {
        int low = 7, high = 15;      // targets from low to high inclusive
        float returnSeconds = 1.2f;  // a tapped tile comes back after MG_z / 10 s
    };
    // MG_x and MG_y at least 1, one log line each; the two bounds form a range whichever is larger.
    static Settings FromCatalogue(int x, int y, int z);

    struct QuestionStart {
        bool slides = false;         // the queue moves up; call FinishSlide after kSlideSeconds
        std::array<int, 3> shown{};  // the queue's labels 0 to 2 once in place
        int incoming = 0;            // label 3 during the slide
    };

    enum class TapResult { Ignored, Continue, Answered };

    // The tutorial hint's tiles for what is still missing: 13 gives 9, 4.
    static std::vector<int> FlashTiles(int missing);

    // Draws the queue; the first question shows it without a slide.
    void StartRun(const Settings& settings, eng::Random& random);
    QuestionStart Prepare(eng::Random& random);
    // Step 3 of the slide: the new target and an empty sum; taps count from here.
    void FinishSlide();

    TapResult Tap(int tileNumber);
    void Close() { open_ = false; }
    bool AcceptsTaps() const { return open_ && !sliding_; }

    bool IsCorrect() const { return currentTotalSum_ == currentNum_; }
    int Missing() const { return currentNum_ - currentTotalSum_; }
    int target() const { return currentNum_; }
    int sum() const { return currentTotalSum_; }
    const std::array<int, 3>& numbers() const { return numbers_; }
    const Settings& settings() const { return settings_; }

  private:
    int Draw(eng::Random& random) const;

    Settings settings_;
    std::array<int, 3> numbers_{};
    int currentNum_ = 0;
    int currentTotalSum_ = 0;
    int incoming_ = 0;
    bool firstGame_ = true;
    bool sliding_ = false;
    bool open_ = false;
};

}  // namespace Mindolo::MiniGamesCollection::Numbers
