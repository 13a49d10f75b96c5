/*
 * Builds the symbols of one question and scatters them over the grid. CreateItems draws the twin
 * symbols first, then the odd one with the twins excluded, turns both lists into shared items and
 * finally gives the items their cells. Symbols come from the random source passed in, while the
 * cell order comes from the controller's own rnd. Clamp prepares the numbers, so that a grid has
 * room for the twins and the odd symbol.
 */
#include "minigames/speed/dontbelong/DontBelongModel.h"

#include <algorithm>
#include <utility>

#include "minigames/kit/Catalogue.h"

namespace Mindolo::MiniGamesCollection::DontBelong {

ItemColorAndType ItemColorAndType::CreateRandom(int typeMaxCount, int colorMaxCount, eng::Random& random) {
    ItemColorAndType t;
    t.Color = random.Range(0, colorMaxCount);
    t.Type = random.Range(0, typeMaxCount);
    return t;
}

std::string DontBelongItem::ToString() const {
    return "Color=" + std::to_string(Color) + ", Type=" + std::to_string(Type) + ", Position:(" +
           std::to_string(static_cast<int>(Position.x)) + ", " +
           std::to_string(static_cast<int>(Position.y)) +
           "), IsValidAnswer=" + (IsValidAnswer ? "True" : "False");
}

DontBelongLimits DontBelongLimits::Clamp(int x, int y, int z) {
    DontBelongLimits l{};
    l.lines = gamekit::ClampValue(kKey, "x", x, 1, 6);
    l.perLine = gamekit::ClampValue(kKey, "y", y, 1, 6);
    // At least three cells: two twins and the odd one.
    if (l.lines * l.perLine < 3)
        l.perLine = gamekit::CatalogueValue(kKey, "y", l.perLine, (2 + l.lines) / l.lines);
    // One cell stays free for the odd symbol. At least 3 cells are left by now, so the upper bound
    // is never below the lower bound of 2.
    l.same = gamekit::ClampValue(kKey, "z", z, 2, std::min(l.lines * l.perLine - 1, 41));
    return l;
}

namespace {

bool Contains(const std::vector<ItemColorAndType>& list, const ItemColorAndType& t) {
    return std::find(list.begin(), list.end(), t) != list.end();
}

// Draws symbols into the list until it holds count, none in `avoid` or twice; past the bound the
// first unused symbols in order.
void DrawSymbols(std::vector<ItemColorAndType>& list, int count, const std::vector<ItemColorAndType>& avoid,
                 const DontBelongConfig& config, eng::Random& random) {
    // A symbol is a colour and type together, so two symbols may share a colour or a shape and
    // still count as different.
    auto fresh = [&](const ItemColorAndType& t) { return !Contains(list, t) && !Contains(avoid, t); };
    for (int draw = 0; static_cast<int>(list.size()) < count && draw < DontBelongController::kMaxDraws;
         ++draw) {
        const ItemColorAndType t =
            ItemColorAndType::CreateRandom(config.ItemTypeMaxCount, config.ItemColorMaxCount, random);
        if (fresh(t)) list.push_back(t);
    }
    // Walks every colour and type in order, so the list ends short of count only when the unused
    // combinations run out.
    for (int c = 0; c < config.ItemColorMaxCount && static_cast<int>(list.size()) < count; ++c)
        for (int k = 0; k < config.ItemTypeMaxCount && static_cast<int>(list.size()) < count; ++k)
            if (fresh({c, k})) list.push_back({c, k});
}

}  // namespace

std::vector<ItemColorAndType> DontBelongController::CreateSameTypes(const DontBelongConfig& config,
                                                                    eng::Random& random) const {
    std::vector<ItemColorAndType> list;
    // Half as many symbols as twin items, rounded down, so that each is used at least twice. Seven
    // items give 7 / 2 = 3 symbols.
    DrawSymbols(list, config.SameItemCount / 2, {}, config, random);
    return list;
}

std::vector<ItemColorAndType> DontBelongController::CreateDifferentTypes(
    const DontBelongConfig& config, const std::vector<ItemColorAndType>& sameTypes,
    eng::Random& random) const {
    std::vector<ItemColorAndType> list;
    // Passing the twins as the list to avoid is what keeps the odd symbol from matching one of
    // them.
    DrawSymbols(list, config.DifferentItemCount, sameTypes, config, random);
    return list;
}

ItemPtr DontBelongController::CreateItem(const ItemColorAndType& type, bool isValid) {
    auto item = std::make_shared<DontBelongItem>();
    item->Color = type.Color;
    item->Type = type.Type;
    item->IsValidAnswer = isValid;
    return item;
}

void DontBelongController::RandomizePositions(const DontBelongConfig& config, std::vector<ItemPtr>& items) {
    // Shuffles by giving every cell a random key and sorting on it. Items then take cells from the
    // front, so no two share one; items beyond the number of cells keep the position they had.
    std::vector<std::pair<int, eng::Vec2>> cells;
    for (int x = 0; x < config.GridWidth; ++x)
        for (int y = 0; y < config.GridHeight; ++y)
            cells.push_back({rnd.Next(), {static_cast<float>(x), static_cast<float>(y)}});
    std::stable_sort(cells.begin(), cells.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t k = 0; k < items.size() && k < cells.size(); ++k) items[k]->Position = cells[k].second;
}

std::vector<ItemPtr> DontBelongController::CreateItems(const DontBelongConfig& config, eng::Random& random) {
    const std::vector<ItemColorAndType> same = CreateSameTypes(config, random);
    const std::vector<ItemColorAndType> different = CreateDifferentTypes(config, same, random);
    std::vector<ItemPtr> items;
    // The empty test guards the modulo below against a division by zero. With 7 items and 3
    // symbols the indices run 0, 1, 2, 0, 1, 2, 0, so the first symbol appears three times and
    // none appears once.
    if (!same.empty())
        for (int i = 0; i < config.SameItemCount; ++i)
            items.push_back(CreateItem(same[i % same.size()], false));
    if (!different.empty())
        for (int i = 0; i < config.DifferentItemCount; ++i)
            items.push_back(CreateItem(different[i % different.size()], true));
    RandomizePositions(config, items);
    return items;
}

}  // namespace Mindolo::MiniGamesCollection::DontBelong
