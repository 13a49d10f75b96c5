/*
 * Hands the reset to MG_card; nothing is stored here.
 */
#include "minigames/kit/SharedState.h"

#include "core/play/MG_card.h"

namespace gamekit {

void ResetSharedState() {
    MG_card::ResetShared();
}

}  // namespace gamekit
