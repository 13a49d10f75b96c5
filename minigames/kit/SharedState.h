// The state mini-games share across plays (the card collections of MG_card). Tests reset it
// between plays so that one test's games do not decide the next test's pictures.
#pragma once

namespace gamekit {

void ResetSharedState();

}  // namespace gamekit
