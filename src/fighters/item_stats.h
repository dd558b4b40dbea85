#pragma once

#include "backend/models/shared_models.h"
#include "backend/tables/weapons.h"
#include "foundation/binding/control.h"

#include <string>

namespace vashtel {

// The gain shown beside a value: "+n" when the next level raises it, one space when it falls or
// stays, so a loss never shows a minus sign.
std::string Diff(int current, int next);

// The 0-based level row that a panel shows of an item: an owned item at its level, another one
// at the level its rarity starts with.
int ShownLevelIndex(const std::vector<LeveledItem>& owned, const std::string& id, int rarity);

// The numbers of one weapon at the level the selected fighter has it: every stat, what the next
// level adds, and the weapon's mastery there. The weapon is the one the fighter screens chose.
class UISelectedWeaponStatsController : public BaseControlModel<SelectedFighterData> {
public:
    using Row = Weapons::Weapon::Level;

    std::string WeaponID() const { return weaponID_; }
    void SetWeaponID(std::string id);

    template <int Row::* Field>
    std::string Value() const {
        return stats_ ? std::to_string((*stats_).*Field) : "-";
    }
    template <int Row::* Field>
    std::string Next() const {
        return stats_ && next_ ? Diff((*stats_).*Field, (*next_).*Field) : " ";
    }
    std::string Mastery() const;
    std::string LevelText() const { return stats_ ? std::to_string(level_ + 1) : "-"; }
    bool CanUpgrade() const { return canUpgrade_; }

    void Raise() override;
    static void Describe(Type<UISelectedWeaponStatsController>& type);

private:
    std::string weaponID_;
    // Without an id of its own the panel shows the weapon the fighter screens view.
    bool followsViewed_ = true;
    const Row* stats_ = nullptr;
    const Row* next_ = nullptr;
    int level_ = -1;
    int power_ = 0;
    bool canUpgrade_ = false;
};

}  // namespace vashtel
