#pragma once

#include "backend/records/fighter_data.h"
#include "backend/tables/weapons.h"

#include <optional>
#include <string>

namespace vashtel {

// The mastery of one weapon at a level: the power grows by a quarter per level above the first,
// in single precision and truncated, so two weapons never share a fraction.
int WeaponMastery(int power, int lvl);
// The mastery of an owned weapon; 0 for a weapon the table lacks.
int WeaponMastery(const Weapons& table, const LeveledItem& item);
// The sum over the equipped weapons, each truncated first.
int EquippedMastery(const Weapons& table, const FighterData& fighter);

// What a loadout change did; a refusal carries the numbers that the over-cap popup shows.
struct LoadoutChange {
    enum Kind { Nothing, Equipped, Waiting, Refused, Swapped, Removed } kind = Nothing;
    int total = 0;    // the equipped total after the change (or after the undo)
    int refused = 0;  // the mastery of the refused weapon
    int cap = 0;
};

// The rules of the equipped-weapons strip over one fighter record: at most three weapons, never
// above the fighter's mastery cap. An invalid loadout is undone before anyone sees it.
class Loadout {
public:
    static constexpr int kSlots = 3;

    Loadout(FighterData& fighter, const Weapons& table) : fighter_(fighter), table_(table) {}

    // Appends an owned weapon while a slot is free; with three equipped the weapon waits for a slot.
    LoadoutChange Equip(const std::string& weaponID, std::optional<std::string>& waiting);
    // Puts the waiting weapon into a slot, unless that passes the cap. A slot without a weapon
    // takes nothing.
    LoadoutChange Replace(int slot, const std::string& weaponID);
    // Removes every entry of that weapon.
    LoadoutChange Remove(const std::string& weaponID);
    // Swaps two slots; a target past the last weapon means the last one.
    LoadoutChange Swap(int source, int target);

private:
    const LeveledItem* Owned(const std::string& weaponID) const;
    int Cap() const { return fighter_.GetMastery(); }

    FighterData& fighter_;
    const Weapons& table_;
};

}  // namespace vashtel
