/*
 * Holds the last two members of the running series, turns them into a question with four choices
 * and judges the tapped one. StartRun resets the pair; each round then goes through Prepare, at
 * most one accepted Tap, and Judge. Judge moves the pair on when a tap was recorded, and
 * advancedSincePrepare_ carries that outcome into the next Prepare.
 */
#include "minigames/numbers/fibonacci/FibonacciModel.h"

#include <algorithm>
#include <climits>

#include "minigames/kit/Catalogue.h"
#include "platform/engine/Log.h"

namespace Mindolo::MiniGamesCollection::Numbers {

int FibonacciModel::QuestionsFromCatalogue(int questions) {
    return gamekit::CatalogueValue(kKey, "questions", questions, std::min(questions, kMaxQuestions));
}

void FibonacciModel::StartRun() {
    previousNumber_ = 0;
    newNumber_ = 1;
    seriesText_ = std::string(kSeriesTitle);
    advancedSincePrepare_ = true;
    spiralExists_ = false;
    loggedRestart_ = false;
    open_ = false;
}

const FibonacciModel::Question& FibonacciModel::Prepare(eng::Random& random) {
    tapped_ = -1;
    // A tutorial redoes wrong answers without end; past 32 bits the series starts over.
    if (newNumber_ > INT_MAX - previousNumber_) {
        // The test above subtracts from INT_MAX because forming the sum first would itself
        // overflow. The flag keeps the warning to one per run, however many restarts follow.
        if (!loggedRestart_) {
            loggedRestart_ = true;
            eng::Log::Warning("[VESK] " + std::string(kKey) +
                              ": the series passed 32 bits and starts again from 0 + 1");
        }
        previousNumber_ = 0;
        newNumber_ = 1;
        seriesText_ = std::string(kSeriesTitle);
        spiralExists_ = false;
        advancedSincePrepare_ = true;
    }

    Question q;
    q.previousNumber = previousNumber_;
    q.newNumber = newNumber_;
    q.sum = previousNumber_ + newNumber_;
    q.text = std::to_string(previousNumber_) + " + " + std::to_string(newNumber_) + " = ?";
    q.addsElement = advancedSincePrepare_;
    q.first = !spiralExists_;
    q.elementText = std::to_string(newNumber_) + "\n";
    // newNumber_ is at least 1 here, so the division is defined; the pair 3 and 5 gives 0.6.
    q.spiralScale = static_cast<float>(previousNumber_) / static_cast<float>(newNumber_);
    if (q.addsElement) spiralExists_ = true;

    // The draw of 0 to 3 puts the sum at any of the four places: sum 5 with draw 2 gives 3, 4, 5,
    // 6. Small sums are lifted to start at 1 and still contain the sum: sum 1 with draw 2 gives 1,
    // 2, 3, 4.
    int lowest = q.sum - random.Range(0, kAnswerCount);
    if (lowest <= 0) lowest = 1;
    for (int i = 0; i < kAnswerCount; ++i) q.answers[i] = lowest + i;

    question_ = q;
    advancedSincePrepare_ = false;
    open_ = true;
    return question_;
}

bool FibonacciModel::Tap(int button) {
    if (!IsOpen() || button < 0 || button >= kAnswerCount) return false;
    // A recorded tap makes IsOpen false, so a second tap on the same question is refused.
    tapped_ = button;
    return true;
}

FibonacciModel::Judgement FibonacciModel::Judge() {
    open_ = false;
    Judgement j;
    for (int i = 0; i < kAnswerCount; ++i) {
        if (question_.answers[i] == question_.sum)
            j.greenButton = i;
        else if (i == tapped_)
            j.redButton = i;
    }
    // A time-out ends here with the green button already set and the pair unchanged, so the next
    // Prepare asks the same sum. After a tap on 3 + 5 the pair becomes 5 and 8.
    if (tapped_ < 0) return j;
    seriesText_ += "  " + std::to_string(question_.sum);
    previousNumber_ = newNumber_;
    newNumber_ = question_.sum;
    j.advanced = advancedSincePrepare_ = true;
    j.right = question_.answers[tapped_] == question_.sum;
    tapped_ = -1;
    return j;
}

}  // namespace Mindolo::MiniGamesCollection::Numbers
