// The line a number game logs when a catalogue value is out of range: the play goes on with a
// value the game can use.
#pragma once

#include <string_view>

namespace Mindolo::MiniGamesCollection::Numbers {

// Gives used, logging "[VESK] <key>: catalogue <field> <given> is out of range; <used> is used"
// when it differs from the given value.
int CatalogueValue(std::string_view key, std::string_view field, int given, int used);

}  // namespace Mindolo::MiniGamesCollection::Numbers
