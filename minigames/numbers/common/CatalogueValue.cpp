/*
 * Logs a warning when a number from the catalogue was replaced and hands the replacement back; the
 * caller has already chosen `used`, so no range is checked here.
 */
#include "minigames/numbers/common/CatalogueValue.h"

#include <string>

#include "platform/engine/Log.h"

namespace Mindolo::MiniGamesCollection::Numbers {

int CatalogueValue(std::string_view key, std::string_view field, int given, int used) {
    if (given != used) {
        eng::Log::Warning("[VESK] " + std::string(key) + ": catalogue " + std::string(field) + " " +
                          std::to_string(given) + " is out of range; " + std::to_string(used) + " is used");
    }
    return used;
}

}  // namespace Mindolo::MiniGamesCollection::Numbers
