/*
 * Decides which weapon rows a list shows and in what order, working on plain integers and row
 * keys. PassesFilter drops rows, CompareWeapons orders the rest, and the Next functions step the
 * two integers that a list keeps. The bounds written here follow the order of WeaponFilter and
 * WeaponSort, so a new enumerator has to move them too.
 */
#include "fighters/weapon_order.h"

#include "backend/records/enums.h"

namespace vashtel {

// Families start at filter 5: filter 6 gives family 1, filter 12 gives 7, and 3 gives -1.
int FilterToFamily(int filter) { return filter >= 5 && filter <= 12 ? filter - 5 : -1; }

bool PassesFilter(int filter, int rarity, int family) {
    if (filter < 0) return true;
    if (filter <= 4) return rarity == filter;
    return family == FilterToFamily(filter);
}

namespace {
int Compare(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }
int CompareNames(const std::string& a, const std::string& b) {
    int order = a.compare(b);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}
}  // namespace

int CompareWeapons(const WeaponRowKey& a, const WeaponRowKey& b, int sort) {
    bool aEquipped = a.slot > 0, bEquipped = b.slot > 0;
    // This comes before the sort is looked at, so no order can move an equipped weapon down.
    if (aEquipped != bEquipped) return aEquipped ? -1 : 1;
    if (aEquipped) return Compare(a.slot, b.slot);
    switch (static_cast<WeaponSort>(sort)) {
        case WeaponSort::Name: return CompareNames(a.name, b.name);
        // The operands are swapped to put high values first: damage 30 against 20 compares 20 with
        // 30 and gives -1. Weight is not swapped, so light weapons lead.
        case WeaponSort::Block: return Compare(b.block, a.block);
        case WeaponSort::Critical: return Compare(b.critical, a.critical);
        case WeaponSort::Damage: return Compare(b.damage, a.damage);
        case WeaponSort::Disarmament: return Compare(b.disarmament, a.disarmament);
        case WeaponSort::Durability: return Compare(b.durability, a.durability);
        case WeaponSort::Handling: return Compare(b.handling, a.handling);
        case WeaponSort::Weight: return Compare(a.weight, b.weight);
        default: break;
    }
    // Rarity and unknown sorts end here, common first.
    int byRarity = Compare(a.rarity, b.rarity);
    return byRarity != 0 ? byRarity : CompareNames(a.name, b.name);
}

int NextFilter(int filter) { return filter >= 12 ? -1 : filter + 1; }

int NextSort(int sort) { return sort >= 8 ? 0 : sort + 1; }

std::string_view FilterName(int filter) {
    if (filter >= 0 && filter <= 4) return EnumName(static_cast<Rarity>(filter));
    return EnumName(static_cast<Family>(FilterToFamily(filter)), "All");
}

const char* SortName(int sort) {
    static const char* const kNames[] = {"Rarity",      "Name",       "Block",    "Critical", "Damage",
                                         "Disarmament", "Durability", "Handling", "Weight"};
    return sort >= 0 && sort <= 8 ? kNames[sort] : "Rarity";
}

}  // namespace vashtel
