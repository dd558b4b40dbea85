#include "fighters/item_stats.h"

#include "backend/models/table_lookups.h"
#include "backend/tables/table_cache.h"
#include "fighters/loadout.h"

namespace vashtel {

std::string Diff(int current, int next) { return current < next ? "+" + std::to_string(next - current) : " "; }

int ShownLevelIndex(const std::vector<LeveledItem>& owned, const std::string& id, int rarity) {
    for (const LeveledItem& item : owned) {
        if (item.id && *item.id == id) return item.lvl - 1;
    }
    return rarity;
}

void UISelectedWeaponStatsController::SetWeaponID(std::string id) {
    weaponID_ = std::move(id);
    followsViewed_ = weaponID_.empty();
    Raise();
}

std::string UISelectedWeaponStatsController::Mastery() const {
    return stats_ ? std::to_string(WeaponMastery(power_, level_ + 1)) : "-";
}

void UISelectedWeaponStatsController::Raise() {
    CheckInstance();
    if (followsViewed_) weaponID_ = SelectedFighterData::currentWeaponID;
    stats_ = next_ = nullptr;
    const Weapons::Weapon* weapon = CacheableData<Weapons>::Instance().GetById(weaponID_);
    if (weapon) {
        const auto& fighter = SelectedFighterData::Instance();
        level_ = ShownLevelIndex(fighter.Weapons, weaponID_, static_cast<int>(weapon->Rarity));
        int count = static_cast<int>(weapon->Levels.size());
        if (level_ >= 0 && level_ < count) stats_ = &weapon->Levels[level_];
        if (level_ + 1 >= 0 && level_ + 1 < count) next_ = &weapon->Levels[level_ + 1];
        power_ = weapon->Power;
        canUpgrade_ = tables::CanUpgradeWeapon(weaponID_);
    }
    BaseControlModel<SelectedFighterData>::Raise();
}

void UISelectedWeaponStatsController::Describe(Type<UISelectedWeaponStatsController>& type) {
    using C = UISelectedWeaponStatsController;
    type.Property("weaponID", &C::WeaponID, &C::SetWeaponID)
        .Property("Damage", &C::Value<&Row::Damage>)
        .Property("CritPercentage", &C::Value<&Row::CritPercentage>)
        .Property("Disarmament", &C::Value<&Row::Disarmament>)
        .Property("Weight", &C::Value<&Row::Weight>)
        .Property("Handling", &C::Value<&Row::Handling>)
        .Property("Block", &C::Value<&Row::Block>)
        .Property("Durability", &C::Value<&Row::Durability>)
        .Property("DamageNext", &C::Next<&Row::Damage>)
        .Property("CritPercentageNext", &C::Next<&Row::CritPercentage>)
        .Property("DisarmamentNext", &C::Next<&Row::Disarmament>)
        .Property("WeightNext", &C::Next<&Row::Weight>)
        .Property("HandlingNext", &C::Next<&Row::Handling>)
        .Property("BlockNext", &C::Next<&Row::Block>)
        .Property("DurabilityNext", &C::Next<&Row::Durability>)
        .Property("Mastery", &C::Mastery)
        .Property("Level", &C::LevelText)
        .Property("canUpgrade", &C::CanUpgrade);
}

}  // namespace vashtel
