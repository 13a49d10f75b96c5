// The question of Funnel: which card of the row goes missing, where the right candidate sits,
// which picture each candidate shows, and where the row and the lower row lie.
#pragma once

#include <string_view>
#include <vector>

class FunnelModel {
  public:
    static constexpr std::string_view kKey = "funnel";
    // Candidates show pictures up to 2 z - 1, and Alphabet in capitals has 26.
    static constexpr int kMinCards = 2, kMaxCards = 13;
    static constexpr float kCorrectAnswerDelay = 0.4f, kWrongAnswerDelay = 1;
    static constexpr float kMemoriseSeconds = 3, kTutorialMemoriseSeconds = 5;
    static constexpr float kFallSeconds = 0.3f, kCandidateDelay = 0.6f, kCandidateGrow = 0.5f;
    static constexpr float kRowY = 200, kLowerRowY = -200;

    static int ClampCards(int z);

    struct Positions {
        int missing = 0;  // position in the row of the card that disappears
        int correct = 0;  // position among the candidates of the right one
    };
    // The tutorial's fixed question i: missing i mod z, right candidate (z - i + 1) mod z taken
    // non-negative, so a long tutorial still has a right candidate.
    static Positions TutorialPositions(int i, int z);
    // The picture of each candidate: the missing card's for the right one, pictures z + k that
    // were not in the row for the others.
    static std::vector<int> CandidatePictures(int z, const Positions& p);

    static int Spacing(int z) { return 600 / z; }
    static float CardScale(int z) { return 2.6f / static_cast<float>(z); }
    static float RowX(int j, int z);
    // Place i of the lower row, which holds z - 1 cards.
    static float LowerRowX(int i, int z);
};
