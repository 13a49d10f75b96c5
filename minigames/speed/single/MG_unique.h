// Unique: the single card among pairs, spread over a larger grid with empty places. It answers
// to the key of Don't Belong; which of the two plays is chosen where the templates are
// registered.
#pragma once

#include "minigames/speed/single/MG_single.h"

class MG_unique : public SingleCardsGame {
  public:
    MG_unique() : SingleCardsGame(SingleCards::Variant::Unique) {}
    std::string MG_key() const override { return std::string(SingleCards::kUniqueKey); }
    MiniGame MG_basicConfig() override;
};

// The screen at the 750 x 1334 reference, for the template path "MiniGames/MG_dontbelong".
eng::Object* BuildUniqueTemplate(eng::Object* parent);
