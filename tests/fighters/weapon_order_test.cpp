/*
 * Checks the rules for ordering and filtering weapon rows on plain keys, without lists or tables.
 * Rows with a slot lead in slot order, the rest follow the chosen sort, and one filter number
 * stands for either a rarity or a family.
 */
#include "fighters/weapon_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vashtel {
namespace {

std::string Order(std::vector<WeaponRowKey> rows, int sort) {
    // CompareWeapons is three-way, so a result below 0 is what std::sort takes as less.
    std::sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) { return CompareWeapons(a, b, sort) < 0; });
    std::string ids;
    for (const auto& row : rows) ids += row.id;
    return ids;
}

TEST(WeaponOrder, EquippedLeadBySlotAndTheRestFollowTheSort) {
    std::vector<WeaponRowKey> rows = {
        {.id = "a", .name = "Sai", .rarity = 2, .damage = 9, .weight = 4},
        {.id = "b", .name = "Kama", .rarity = 0, .damage = 12, .weight = 9},
        {.id = "c", .name = "Bo", .rarity = 2, .slot = 2, .damage = 1},
        {.id = "d", .name = "Axe", .rarity = 4, .slot = 1, .damage = 2},
        {.id = "e", .name = "Kris", .rarity = 0, .damage = 3, .weight = 1},
    };
    struct Case {
        WeaponSort sort;
        const char* order;
    } cases[] = {{WeaponSort::Rarity, "dcbea"},
                 {WeaponSort::Name, "dcbea"},
                 {WeaponSort::Damage, "dcbae"},
                 {WeaponSort::Weight, "dceab"}};
    for (const Case& c : cases) EXPECT_EQ(Order(rows, static_cast<int>(c.sort)), c.order) << SortName(int(c.sort));
}

TEST(WeaponOrder, FiltersChooseARarityOrAFamilyAndTheButtonsWrap) {
    // The arguments are filter, rarity and family. Filters 0 to 4 are rarities and 5 to 12 are
    // families shifted by 5, so 9 asks for family 4 and 12 for family 7.
    EXPECT_TRUE(PassesFilter(-1, 3, 2));
    EXPECT_TRUE(PassesFilter(3, 3, 0));
    EXPECT_FALSE(PassesFilter(3, 2, 3));
    EXPECT_TRUE(PassesFilter(9, 0, 4)) << "Polearm is family 4";
    EXPECT_FALSE(PassesFilter(9, 4, 3));
    EXPECT_EQ(FilterToFamily(12), 7) << "Sabre";
    EXPECT_EQ(FilterToFamily(2), -1) << "a rarity filter chooses no family";
    EXPECT_EQ(NextFilter(12), -1);
    EXPECT_EQ(NextFilter(-1), 0);
    EXPECT_EQ(NextSort(8), 0);
    EXPECT_EQ(FilterName(-1), "All");
    EXPECT_EQ(FilterName(0), "Common");
    EXPECT_EQ(FilterName(4), "Legendary");
    EXPECT_EQ(FilterName(5), "Knife") << "the first family follows the last rarity";
    EXPECT_EQ(FilterName(11), "Greatsword");
    EXPECT_EQ(FilterName(13), "All") << "past the last family";
}

}  // namespace
}  // namespace vashtel
