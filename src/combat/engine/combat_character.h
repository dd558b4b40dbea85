#pragma once

#include "backend/records/fighter_data.h"
#include "combat/engine/combat_tables.h"
#include "combat/engine/skill_types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vashtel {

class SerializedCombatBehaviour;
class SkillManager;
using WeaponLevel = Weapons::Weapon::Level;
using SpiritLevel = Spirits::Spirit::Level;

// One fighter inside a fight: its current stats, health, weapons in reserve and in hand, spirit,
// skill copies and attack gauge. It is made from the fighter's record when a fight starts and is the
// only state the fight's steps change.
class SerializedCombatCharacter {
public:
    // Checks the record and builds the state; invalid data is a CombatDataError.
    SerializedCombatCharacter(std::shared_ptr<FighterData> playerInfo, const CombatTables& tables,
                              SerializedCombatBehaviour& host);

    std::shared_ptr<FighterData> NetworkFighter;
    int CurrentHealth = 0;
    int CurrentStrength = 0, CurrentSpeed = 0, CurrentAgility = 0, CurrentAccuracy = 0, CurrentIntimidation = 0,
        CurrentCounterAttack = 0, CurrentToughness = 0, CurrentAnticipation = 0, CurrentInitiative = 0, CurrentGrip = 0,
        CurrentMultiHit = 0, CurrentMitigation = 0, CurrentPower = 0;
    int DirectHits = 0;
    std::vector<WeaponLevel> EquippedWeapons;
    std::optional<WeaponLevel> FirstDisarmedWeapon;
    std::optional<SpiritLevel> EquippedSpirit;
    std::vector<SkillData> currentSkills;
    int interval = 0;
    int consecutiveTurns = 0;
    int maxConsecutiveTurns = 4;
    int consecutiveDodges = 0;
    int maxConsecutiveDodges = 4;
    // Raised when this fighter's health drops to 0 or below, with the fighter who caused it.
    std::function<void(SerializedCombatCharacter& killer)> OnFighterWin;

    const std::string& Id() const { return *NetworkFighter->Id; }
    bool IsDead() const { return CurrentHealth <= 0; }
    bool ShouldAttack() const;
    int MaxHealth() const { return NetworkFighter->Stats[static_cast<int>(Stat::HP)]; }

    // The weapon in hand: bare hands (the very knucklesLevel object) or a copy of a reserve weapon.
    WeaponLevel& currentWeaponLevel() { return armed_ ? held_ : knucklesLevel; }
    const WeaponLevel& currentWeaponLevel() const { return armed_ ? held_ : knucklesLevel; }
    WeaponLevel knucklesLevel;
    bool isFirstDisarmedWeapon() const { return isFirstDisarmedWeapon_; }
    // Holds a weapon whose id is not that of bare hands.
    bool HoldsRealWeapon() const { return currentWeaponLevel().ID != knucklesLevel.ID; }

    int GetWeaponDamage() const { return currentWeaponLevel().Damage; }
    int GetWeaponDisarmament() const { return currentWeaponLevel().Disarmament; }
    int GetWeaponWeight() const { return currentWeaponLevel().Weight; }
    int GetWeaponHandling() const { return currentWeaponLevel().Handling; }
    int GetWeaponCritical() const { return currentWeaponLevel().CritPercentage; }
    int GetWeaponBlock() const { return currentWeaponLevel().Block; }

    void AddWeapon(const WeaponLevel& weapon, bool first);
    void InitializeSkills(const SkillManager& skills);
    SkillData* GetSkill(SkillEnum skill);
    // One bit per skill this fighter holds, so that a skill node can pass over fighters without it.
    std::uint64_t SkillMask() const { return skillMask_; }
    static bool HasEnoughUses(const SkillData* skillData);
    void UseSkill(SkillData& skillData, SkillActivationType activationType, std::shared_ptr<SkillPayload> payload);

    void PrepareToAttack();
    void SubtractInterval();
    // Sets the fight's gauge threshold from the two speeds.
    void CalculateMaxInterval(int opponentSpeed);

    // Reserve changes that skills make; each value is floored at 0.
    void AddWeaponsWeight(int plusWeight);
    void AddWeaponsHandling(int plusHandling);
    void AddWeaponsDurability(int plusDurability);
    void AddWeaponsCritPercentage(int plusCrit);
    void AddWeaponsBlock(int plusBlock);
    void AddWeaponsFamilyCritPercentage(int plusCrit, Family family);
    void AddWeaponsFamilyDamage(int plusDamage, Family family);
    void AddWeaponsFamilyDurability(int plusDurability, Family family);
    // The family of a weapon level, from the weapons table.
    Family FamilyOf(const WeaponLevel& weapon) const;

    bool CheckAndTakeNewWeapon();
    bool CheckWeaponDurability();
    bool Disarmament();
    bool RemoveWeapon();
    void RecyclingWeapon();

    // Takes damage from the killer; a fall to 0 or below raises OnFighterWin.
    void GetDamage(SerializedCombatCharacter& killer, int damage);

private:
    template <class Change>
    void ChangeWeapons(Change change, std::optional<Family> family = std::nullopt);

    const CombatTables& tables_;
    SerializedCombatBehaviour& host_;
    WeaponLevel held_;
    bool armed_ = false;
    bool isFirstDisarmedWeapon_ = false;
    std::uint64_t skillMask_ = 0;
};

}  // namespace vashtel
