#pragma once

#include <string>
#include <string_view>

namespace vashtel {

// What the weapon lists filter and sort by: a rarity or family filter, and nine orders.
enum class WeaponFilter : int {
    All = -1,
    Common,
    Uncommon,
    Rare,
    Epic,
    Legendary,
    Knife,
    Special,
    Sword,
    Blunt,
    Polearm,
    Axe,
    Greatsword,
    Sabre
};
enum class WeaponSort : int { Rarity, Name, Block, Critical, Damage, Disarmament, Durability, Handling, Weight };

// One row of a weapon list as the filter and the order see it; slot is 1 to 3 when equipped.
struct WeaponRowKey {
    std::string id, name;
    int rarity = 0, family = -1, slot = 0;
    int block = 0, critical = 0, damage = 0, disarmament = 0, durability = 0, handling = 0, weight = 0;
};

// Filters 0 to 4 choose a rarity, 5 to 12 a family.
bool PassesFilter(int filter, int rarity, int family);
// The family a filter chooses, or -1 for the filters that choose none.
int FilterToFamily(int filter);
// Negative puts a first: equipped weapons lead by slot, the rest follow the chosen order.
int CompareWeapons(const WeaponRowKey& a, const WeaponRowKey& b, int sort);
// The next filter or sort of a button that steps through them, wrapping to the first.
int NextFilter(int filter);
int NextSort(int sort);
// The names that the filter's and the order's text keys end in: "All" for a filter of none.
std::string_view FilterName(int filter);
const char* SortName(int sort);

}  // namespace vashtel
