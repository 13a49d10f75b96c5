/*
 * Creates suitcase questions without any engine views: a random turn or mirror, a set of items
 * with different looks, the ones to leave out and a grid cell for each. SuitcaseLimits::Clamp and
 * CreateConfig prepare the numbers, and CreateQuestion runs the stages in that order, since later
 * ones pick from the items made earlier. Random draws are capped at kMaxDraws, with an ordered
 * pass or a fixed choice behind them, so every stage ends. The lists of a question share their
 * items, so a change made through one shows in the other.
 */
#include "minigames/memory/suitcase/SuitcaseModel.h"

#include <algorithm>

#include "minigames/kit/Catalogue.h"

namespace Mindolo::MiniGamesCollection::MG_Suitcase {

const std::vector<SuitcaseAction> SuitcaseConfig::RotateActions = {
    SuitcaseAction::ROTATE_90, SuitcaseAction::ROTATE_180, SuitcaseAction::ROTATE_270};
const std::vector<SuitcaseAction> SuitcaseConfig::RotateAndMirrorActions = {
    SuitcaseAction::ROTATE_90, SuitcaseAction::ROTATE_180, SuitcaseAction::ROTATE_270,
    SuitcaseAction::HORIZONTAL_MIRROR, SuitcaseAction::VERTICAL_MIRROR};

ItemPtr SuitcaseQuestion::ItemAt(int x, int y) const {
    for (const auto& item : Items)
        if (item->Position.x == static_cast<float>(x) && item->Position.y == static_cast<float>(y))
            return item;
    return nullptr;
}

SuitcaseConfig SuitcaseConfig::CreateConfig(int gridWidth, int gridHeight, int itemsCount,
                                            bool isRotateOnlyAction, int colorCount, int typeCount) {
    SuitcaseConfig config;
    config.GridWidth = gridWidth;
    config.GridHeight = gridHeight;
    config.ItemsCount = itemsCount;
    config.ColorCount = colorCount;
    config.TypeCount = typeCount;
    config.ActionsCount = 1;
    // A default that the caller may raise before it creates the question.
    config.QuestionItemsCount = 2;
    config.PossibleActions = isRotateOnlyAction ? RotateActions : RotateAndMirrorActions;
    return config;
}

SuitcaseLimits SuitcaseLimits::Clamp(int x, int y, int z, int colorCount, int typeCount) {
    SuitcaseLimits limits{};
    limits.width = gamekit::ClampValue(kKey, "x", x, 2, 6);
    limits.height = gamekit::ClampValue(kKey, "y", y, 2, 6);
    // Items must differ in colour or type, so the number of pairs is a ceiling beside the number
    // of cells: a 3 x 3 grid with 2 colours and 3 types allows min(9, 6) = 6 items. A count of 0
    // is treated as 1 to keep the product positive.
    const int pairs = std::max(1, colorCount) * std::max(1, typeCount);
    limits.items = gamekit::ClampValue(kKey, "z", z, 3, std::min(limits.width * limits.height, pairs));
    return limits;
}

std::vector<SuitcaseAction> SuitcaseController::CreateRandomizeActions(
    const std::vector<SuitcaseAction>& possibleActions, int count, eng::Random& random) const {
    std::vector<SuitcaseAction> actions;
    if (possibleActions.empty()) return actions;
    // Each try draws a whole new sequence, and one that would cancel itself out is thrown away.
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        actions.clear();
        for (int i = 0; i < count; ++i)
            actions.push_back(possibleActions[random.Range(0, static_cast<int>(possibleActions.size()))]);
        if (!IsResultByActionsEqualSource(actions)) return actions;
    }
    // A single action never leaves the basket as it was.
    return {possibleActions.front()};
}

bool SuitcaseController::IsResultByActionsEqualSource(const std::vector<SuitcaseAction>& actions) {
    int degrees = 0;
    bool horizontal = false, vertical = false;
    for (SuitcaseAction a : actions) {
        switch (a) {
            case SuitcaseAction::ROTATE_90:
                degrees += 90;
                break;
            case SuitcaseAction::ROTATE_180:
                degrees += 180;
                break;
            case SuitcaseAction::ROTATE_270:
                degrees += 270;
                break;
            case SuitcaseAction::HORIZONTAL_MIRROR:
                horizontal = !horizontal;
                break;
            case SuitcaseAction::VERTICAL_MIRROR:
                vertical = !vertical;
                break;
        }
        // The sum is below 360 before each step and grows by at most 270, so one subtraction is
        // enough: 270 + 270 = 540 becomes 180.
        if (degrees >= 360) degrees -= 360;
    }
    // A horizontal and a vertical mirror together equal a half turn, so a further 180 degrees
    // brings the basket back. Without mirrors, only a sum of 0 does.
    return (horizontal && vertical && degrees == 180) || (!horizontal && !vertical && degrees == 0);
}

ItemPtr SuitcaseController::CreateItemWithRandomizedColorAndType(const SuitcaseConfig& config,
                                                                 eng::Random& random) const {
    auto item = std::make_shared<SuitcaseItem>();
    item->Color = random.Range(0, config.ColorCount);
    item->Type = random.Range(0, config.TypeCount);
    return item;
}

eng::Vec2 SuitcaseController::GetRandomPositionInGrid(const SuitcaseConfig& config,
                                                      eng::Random& random) const {
    return {static_cast<float>(random.Range(0, config.GridWidth)),
            static_cast<float>(random.Range(0, config.GridHeight))};
}

SuitcaseQuestion SuitcaseController::CreateQuestion(const SuitcaseConfig& config, eng::Random& random) const {
    SuitcaseQuestion q;
    q.Actions = CreateRandomizeActions(config.PossibleActions, config.ActionsCount, random);

    const int cells = std::max(0, config.GridWidth) * std::max(0, config.GridHeight);
    const int pairs = std::max(0, config.ColorCount) * std::max(0, config.TypeCount);
    // Limits the count again, so a config that was not clamped cannot ask for more items than
    // there are cells or pairs. Negative sizes count as 0 and give an empty question.
    const int itemsCount = std::min({config.ItemsCount, cells, pairs});
    // Two items that look alike would make the asked one ambiguous, as answers are compared by
    // pointer and the player sees only colour and type.
    auto samePair = [&q](int color, int type) {
        return std::any_of(q.Items.begin(), q.Items.end(),
                           [&](const ItemPtr& i) { return i->Color == color && i->Type == type; });
    };
    for (int draw = 0; static_cast<int>(q.Items.size()) < itemsCount && draw < kMaxDraws; ++draw) {
        ItemPtr item = CreateItemWithRandomizedColorAndType(config, random);
        if (!samePair(item->Color, item->Type)) q.Items.push_back(item);
    }
    // Takes the unused pairs in order if the draws ran out. The count never exceeds the number of
    // pairs, so this always reaches it.
    for (int c = 0; c < config.ColorCount && static_cast<int>(q.Items.size()) < itemsCount; ++c)
        for (int t = 0; t < config.TypeCount && static_cast<int>(q.Items.size()) < itemsCount; ++t)
            if (!samePair(c, t)) q.Items.push_back(std::make_shared<SuitcaseItem>(SuitcaseItem{t, c}));

    // With fewer items than asked for, all of them become question items.
    const int asked = std::min(config.QuestionItemsCount, static_cast<int>(q.Items.size()));
    auto marked = [&q](const ItemPtr& i) {
        return std::find(q.QuestionItems.begin(), q.QuestionItems.end(), i) != q.QuestionItems.end();
    };
    for (int draw = 0; static_cast<int>(q.QuestionItems.size()) < asked && draw < kMaxDraws; ++draw) {
        const ItemPtr& pick = q.Items[random.Range(0, static_cast<int>(q.Items.size()))];
        // Drawing the same item again costs a try but adds nothing, which keeps the question items
        // distinct.
        if (marked(pick)) continue;
        pick->IsValidAnswer = true;
        q.QuestionItems.push_back(pick);
    }
    // Fills the remaining places from the front of the list when the draws ran out.
    for (const ItemPtr& i : q.Items)
        if (static_cast<int>(q.QuestionItems.size()) < asked && !marked(i)) {
            i->IsValidAnswer = true;
            q.QuestionItems.push_back(i);
        }

    // Moves every item off the grid first, so that taken sees only items already placed. Otherwise
    // an unplaced item's old position could block a free cell.
    for (const ItemPtr& i : q.Items) i->Position = {-1, -1};
    auto taken = [&q](eng::Vec2 p) {
        return std::any_of(q.Items.begin(), q.Items.end(),
                           [&](const ItemPtr& i) { return i->Position.x == p.x && i->Position.y == p.y; });
    };
    for (const ItemPtr& i : q.Items) {
        eng::Vec2 p = GetRandomPositionInGrid(config, random);
        for (int draw = 0; taken(p) && draw < kMaxDraws; ++draw) p = GetRandomPositionInGrid(config, random);
        // Walks the grid column by column to the first free cell: with height 3, k = 4 is (1, 1)
        // and k = 5 is (1, 2). There are never more items than cells, so one is always free, and
        // an item in the list means the height is above 0.
        for (int k = 0; taken(p) && k < cells; ++k)
            p = {static_cast<float>(k / config.GridHeight), static_cast<float>(k % config.GridHeight)};
        i->Position = p;
    }
    return q;
}

}  // namespace Mindolo::MiniGamesCollection::MG_Suitcase
