/*
 * Replaces unusable catalogue values and logs each replacement; the number to use is worked out by
 * ClampValue or another caller, and CatalogueValue just compares, reports and returns it.
 */
#include "minigames/kit/Catalogue.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace gamekit {

int CatalogueValue(std::string_view key, std::string_view field, int given, int used) {
    if (given != used) {
        eng::Log::Warning("[VESK] " + std::string(key) + ": catalogue " + std::string(field) + " " +
                          std::to_string(given) + " is out of range; " + std::to_string(used) + " is used");
    }
    return used;
}

int ClampValue(std::string_view key, std::string_view field, int given, int lo, int hi) {
    // With limits 3 to 9, a given 12 becomes 9 and is logged. Nesting min in max also gives a
    // defined result when hi < lo, which std::clamp does not.
    return CatalogueValue(key, field, given, std::max(lo, std::min(given, hi)));
}

std::string CatalogueText(std::string_view key, std::string_view field, const std::string& given,
                          const std::string& fallback) {
    if (!given.empty()) return given;
    eng::Log::Warning("[VESK] " + std::string(key) + ": catalogue " + std::string(field) + " is empty; \"" +
                      fallback + "\" is used");
    return fallback;
}

}  // namespace gamekit
