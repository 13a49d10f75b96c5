// Don't Belong without its widgets: a grid of coloured symbols where every symbol has a twin
// but one, and the cells they take. Items are shared records, so a view and the question hold
// the very same item.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Random.h"

namespace Mindolo::MiniGamesCollection::DontBelong {

inline constexpr std::string_view kKey = "dontbelong";
inline constexpr std::string_view kTitle = "Don't Belong";
inline constexpr std::string_view kTutorialText = "Tap the unique symbol!";

struct ItemColorAndType {
    int Color = 0;
    int Type = 0;
    static ItemColorAndType CreateRandom(int typeMaxCount, int colorMaxCount, eng::Random& random);
    friend bool operator==(const ItemColorAndType&, const ItemColorAndType&) = default;
};

struct DontBelongItem {
    int Color = 0;
    int Type = 0;
    eng::Vec2 Position{0, 0};
    bool IsValidAnswer = false;
    std::string ToString() const;
};

using ItemPtr = std::shared_ptr<DontBelongItem>;

struct DontBelongConfig {
    int GridWidth = 3;
    int GridHeight = 3;
    int SameItemCount = 0;
    int DifferentItemCount = 1;
    int ItemTypeMaxCount = 0;
    int ItemColorMaxCount = 0;
};

// The catalogue's values brought into a grid that holds the symbols, one log line per value
// moved: lines and cells per line 1 to 6 with at least 3 cells, twins 2 to cells - 1 and 41
// (the palette repeats its colours past 42 of them).
struct DontBelongLimits {
    int lines, perLine, same;
    static DontBelongLimits Clamp(int x, int y, int z);
};

class DontBelongController {
  public:
    // The symbol draws give up after this many tries and take the first unused symbol in order.
    static constexpr int kMaxDraws = 1000;

    // rnd is the generator that orders the cells; symbols come from the shared source.
    explicit DontBelongController(int seed) : rnd(seed) {}

    std::vector<ItemPtr> CreateItems(const DontBelongConfig& config, eng::Random& random);
    std::vector<ItemColorAndType> CreateSameTypes(const DontBelongConfig& config, eng::Random& random) const;
    std::vector<ItemColorAndType> CreateDifferentTypes(const DontBelongConfig& config,
                                                       const std::vector<ItemColorAndType>& sameTypes,
                                                       eng::Random& random) const;
    static ItemPtr CreateItem(const ItemColorAndType& type, bool isValid);
    void RandomizePositions(const DontBelongConfig& config, std::vector<ItemPtr>& items);

    eng::SeededGenerator rnd;
};

}  // namespace Mindolo::MiniGamesCollection::DontBelong
