/*
 * Computes the numbers of a Funnel question without touching any screen object.
 */
#include "minigames/memory/funnel/FunnelModel.h"

#include "minigames/kit/Catalogue.h"

int FunnelModel::ClampCards(int z) {
    return gamekit::ClampValue(kKey, "z", z, kMinCards, kMaxCards);
}

FunnelModel::Positions FunnelModel::TutorialPositions(int i, int z) {
    // For z = 3, questions 0, 1 and 2 give 1, 0 and 2. At i = 5 the inner remainder is -1, and
    // adding z makes it 2.
    const int correct = ((z - i + 1) % z + z) % z;
    return {((i % z) + z) % z, correct};
}

std::vector<int> FunnelModel::CandidatePictures(int z, const Positions& p) {
    std::vector<int> pictures;
    // z = 4, missing 2 and correct 0 give pictures 2, 5, 6, 7.
    for (int k = 0; k < z; ++k) pictures.push_back(k == p.correct ? p.missing : z + k);
    return pictures;
}

float FunnelModel::RowX(int j, int z) {
    const int dx = Spacing(z);
    return static_cast<float>(dx * j - (z - 1) * (dx / 2));
}

float FunnelModel::LowerRowX(int i, int z) {
    const int dx = Spacing(z);
    // For z = 3 the two places are -100 and 100.
    return static_cast<float>(dx * i - (dx / 2) * (z - 2));
}
