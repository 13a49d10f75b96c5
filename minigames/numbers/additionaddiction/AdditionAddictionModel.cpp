/*
 * Keeps the number queue, the running sum and the flags that decide whether a tap counts. StartRun
 * has to come before the first Prepare, which opens each question; Tap then adds up until the
 * target is reached or passed. From the second question on, the old target and sum stay in force
 * until FinishSlide shifts the queue.
 */
#include "minigames/numbers/additionaddiction/AdditionAddictionModel.h"

#include <algorithm>
#include <climits>

#include "minigames/kit/Catalogue.h"

namespace Mindolo::MiniGamesCollection::Numbers {

AdditionAddictionModel::Settings AdditionAddictionModel::FromCatalogue(int x, int y, int z) {
    const int xs = gamekit::CatalogueValue(kKey, "x", x, std::max(x, 1));
    const int ys = gamekit::CatalogueValue(kKey, "y", y, std::max(y, 1));
    Settings s;
    // An x of 18 and a y of 7 give targets from 7 to 18.
    s.low = std::min(xs, ys);
    s.high = std::max(xs, ys);
    s.returnSeconds = static_cast<float>(z) / 10;
    return s;
}

std::vector<int> AdditionAddictionModel::FlashTiles(int missing) {
    std::vector<int> tiles;
    // 20 gives 9, 9, 2; a rest of zero or less gives no tiles.
    for (int r = missing; r > 0; r -= std::min(r, kTiles)) tiles.push_back(std::min(r, kTiles));
    return tiles;
}

int AdditionAddictionModel::Draw(eng::Random& random) const {
    // Range leaves out its upper bound, hence the high + 1 below, which would overflow at INT_MAX.
    const int high = settings_.high == INT_MAX ? INT_MAX - 1 : settings_.high;
    return random.Range(settings_.low, high + 1);
}

void AdditionAddictionModel::StartRun(const Settings& settings, eng::Random& random) {
    settings_ = settings;
    for (int& n : numbers_) n = Draw(random);
    firstGame_ = true;
    sliding_ = false;
    open_ = false;
}

AdditionAddictionModel::QuestionStart AdditionAddictionModel::Prepare(eng::Random& random) {
    QuestionStart start;
    // A slide cut short (a question shorter than the slide) still moves the queue on.
    FinishSlide();
    open_ = true;
    if (firstGame_) {
        firstGame_ = false;
        // The first of StartRun's three draws is dropped here and never becomes a target.
        numbers_ = {numbers_[1], numbers_[2], Draw(random)};
        currentTotalSum_ = 0;
        currentNum_ = numbers_[0];
        sliding_ = false;
        start.shown = numbers_;
        return start;
    }
    incoming_ = Draw(random);
    sliding_ = true;
    start.slides = true;
    start.incoming = incoming_;
    start.shown = {numbers_[1], numbers_[2], incoming_};
    return start;
}

void AdditionAddictionModel::FinishSlide() {
    if (!sliding_) return;
    sliding_ = false;
    numbers_ = {numbers_[1], numbers_[2], incoming_};
    currentNum_ = numbers_[0];
    currentTotalSum_ = 0;
}

AdditionAddictionModel::TapResult AdditionAddictionModel::Tap(int tileNumber) {
    if (!AcceptsTaps() || tileNumber < 1 || tileNumber > kTiles) return TapResult::Ignored;
    currentTotalSum_ += tileNumber;
    // Passing the target ends the question too: for 15, tapping 9 and 9 answers with 18, and
    // IsCorrect then says no.
    if (currentTotalSum_ < currentNum_) return TapResult::Continue;
    open_ = false;
    return TapResult::Answered;
}

}  // namespace Mindolo::MiniGamesCollection::Numbers
