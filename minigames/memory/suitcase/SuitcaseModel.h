// Suitcase without its widgets: a basket of fruit on a grid, the turn or mirror applied to the
// copy, and which fruit are hidden in the copy. Items are shared records: both baskets and the
// question cell show the very same objects, and an answer is judged by identity.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Random.h"

namespace Mindolo::MiniGamesCollection::MG_Suitcase {

inline constexpr std::string_view kKey = "suitcase";
inline constexpr std::string_view kTitle = "Suitcase";
inline constexpr std::string_view kTutorialText = "Place the fruit correctly\nin the rotated basket!";

enum class SuitcaseAction {
    ROTATE_90 = 0,
    ROTATE_180 = 1,
    ROTATE_270 = 2,
    HORIZONTAL_MIRROR = 3,
    VERTICAL_MIRROR = 4
};

struct SuitcaseItem {
    int Type = 0;   // index into the adapter's ItemSpriteNames
    int Color = 0;  // index into the adapter's Colors
    eng::Vec2 Position{-1, -1};
    bool IsValidAnswer = false;
};

using ItemPtr = std::shared_ptr<SuitcaseItem>;

struct SuitcaseQuestion {
    std::vector<ItemPtr> Items;
    // Distinct members of Items, hidden in the turned basket; the first is asked.
    std::vector<ItemPtr> QuestionItems;
    std::vector<SuitcaseAction> Actions;

    // The item at the cell, or null.
    ItemPtr ItemAt(int x, int y) const;
};

struct SuitcaseConfig {
    static const std::vector<SuitcaseAction> RotateActions;
    static const std::vector<SuitcaseAction> RotateAndMirrorActions;

    int GridWidth = 3, GridHeight = 3;
    int TypeCount = 1, ColorCount = 1;
    int ActionsCount = 1;
    int ItemsCount = 1;
    int QuestionItemsCount = 2;
    std::vector<SuitcaseAction> PossibleActions;

    static SuitcaseConfig CreateConfig(int gridWidth, int gridHeight, int itemsCount, bool isRotateOnlyAction,
                                       int colorCount, int typeCount);
};

// The catalogue's values brought into what a question can hold, one log line per value moved:
// width and height 2 to 6, items 3 to the cells and to the (colour, sprite) pairs.
struct SuitcaseLimits {
    int width, height, items;
    static SuitcaseLimits Clamp(int x, int y, int z, int colorCount, int typeCount);
};

class SuitcaseController {
  public:
    // The draws below give up after this many tries and take the first free choice in order.
    static constexpr int kMaxDraws = 1000;

    SuitcaseQuestion CreateQuestion(const SuitcaseConfig& config, eng::Random& random) const;

    std::vector<SuitcaseAction> CreateRandomizeActions(const std::vector<SuitcaseAction>& possibleActions,
                                                       int count, eng::Random& random) const;
    // Whether the actions together leave the basket as it was.
    static bool IsResultByActionsEqualSource(const std::vector<SuitcaseAction>& actions);
    ItemPtr CreateItemWithRandomizedColorAndType(const SuitcaseConfig& config, eng::Random& random) const;
    eng::Vec2 GetRandomPositionInGrid(const SuitcaseConfig& config, eng::Random& random) const;
};

}  // namespace Mindolo::MiniGamesCollection::MG_Suitcase
