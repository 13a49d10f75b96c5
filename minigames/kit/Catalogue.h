// Catalogue values come from a downloaded configuration: a value a game cannot use is brought
// into range where the play starts, with one line naming the game, the field, the value given
// and the value used. Values inside the range are used as they come.
#pragma once

#include <string>
#include <string_view>

namespace gamekit {

// Gives used, logging "[VESK] <key>: catalogue <field> <given> is out of range; <used> is used"
// when it differs from the given value.
int CatalogueValue(std::string_view key, std::string_view field, int given, int used);
// The value brought into [lo, hi] (lo wins when hi < lo), logged as above when it moved.
int ClampValue(std::string_view key, std::string_view field, int given, int lo, int hi);
// A text field that must not be empty: the fallback when it is, logged.
std::string CatalogueText(std::string_view key, std::string_view field, const std::string& given,
                          const std::string& fallback);

}  // namespace gamekit
