/*
 * Computes mastery totals and changes a fighter's equipped weapons under a slot limit and a
 * mastery cap. Equip and Replace edit the list in place, sum it again and put the old state back
 * if the cap is passed, so a refusal reports the restored total.
 */
#include "fighters/loadout.h"

#include <algorithm>

namespace vashtel {

int WeaponMastery(int power, int lvl) {
    // Level 1 gives the plain power, as 0.25 + 0.75 is 1. Power 90 at level 2 gives 112.5, cut to
    // 112.
    return static_cast<int>((static_cast<float>(lvl) * 0.25f + 0.75f) * static_cast<float>(power));
}

int WeaponMastery(const Weapons& table, const LeveledItem& item) {
    const Weapons::Weapon* weapon = item.id ? table.GetById(*item.id) : nullptr;
    return weapon ? WeaponMastery(weapon->Power, item.lvl) : 0;
}

int EquippedMastery(const Weapons& table, const FighterData& fighter) {
    int total = 0;
    for (const LeveledItem& item : fighter.EquippedWeapons) total += WeaponMastery(table, item);
    return total;
}

const LeveledItem* Loadout::Owned(const std::string& weaponID) const {
    for (const LeveledItem& item : fighter_.Weapons) {
        if (item.id && *item.id == weaponID) return &item;
    }
    return nullptr;
}

LoadoutChange Loadout::Equip(const std::string& weaponID, std::optional<std::string>& waiting) {
    const LeveledItem* owned = Owned(weaponID);
    // An empty result has kind Nothing and zeros, the cap included, so test the kind before
    // reading the numbers.
    if (!owned) return {};
    auto& equipped = fighter_.EquippedWeapons;
    if (equipped.size() >= kSlots) {
        waiting = weaponID;
        return {.kind = LoadoutChange::Waiting, .total = EquippedMastery(table_, fighter_), .cap = Cap()};
    }
    waiting.reset();
    equipped.push_back(*owned);
    int total = EquippedMastery(table_, fighter_);
    // With a cap of 300 and 250 equipped, a weapon of 112 makes 362, is popped again and comes
    // back as refused 112 with total 250.
    if (total <= Cap()) return {.kind = LoadoutChange::Equipped, .total = total, .cap = Cap()};
    equipped.pop_back();
    return {.kind = LoadoutChange::Refused,
            .total = EquippedMastery(table_, fighter_),
            .refused = WeaponMastery(table_, *owned),
            .cap = Cap()};
}

LoadoutChange Loadout::Replace(int slot, const std::string& weaponID) {
    const LeveledItem* owned = Owned(weaponID);
    auto& equipped = fighter_.EquippedWeapons;
    if (!owned || slot < 0 || slot >= static_cast<int>(equipped.size())) return {};
    // Saved by value, because the next line overwrites the slot and a refusal must restore it.
    LeveledItem previous = equipped[slot];
    equipped[slot] = *owned;
    int total = EquippedMastery(table_, fighter_);
    if (total <= Cap()) return {.kind = LoadoutChange::Equipped, .total = total, .cap = Cap()};
    equipped[slot] = previous;
    // The popup counts the weapon that stays in the slot as well as the refused one.
    return {.kind = LoadoutChange::Refused,
            .total = EquippedMastery(table_, fighter_),
            .refused = WeaponMastery(table_, *owned),
            .cap = Cap()};
}

LoadoutChange Loadout::Remove(const std::string& weaponID) {
    auto& equipped = fighter_.EquippedWeapons;
    auto removed = std::erase_if(equipped, [&](const LeveledItem& item) { return item.id && *item.id == weaponID; });
    if (removed == 0) return {};
    return {.kind = LoadoutChange::Removed, .total = EquippedMastery(table_, fighter_), .cap = Cap()};
}

LoadoutChange Loadout::Swap(int source, int target) {
    auto& equipped = fighter_.EquippedWeapons;
    int count = static_cast<int>(equipped.size());
    if (count == 0 || source < 0 || source >= count || target < 0) return {};
    // With two weapons, a move from 0 to target 5 swaps 0 and 1; from 1 it lands on its own slot
    // and does nothing.
    target = std::min(target, count - 1);
    if (target == source) return {};
    std::swap(equipped[source], equipped[target]);
    return {.kind = LoadoutChange::Swapped, .total = EquippedMastery(table_, fighter_), .cap = Cap()};
}

}  // namespace vashtel
