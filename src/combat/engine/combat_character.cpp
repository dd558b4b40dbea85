/*
 * Builds one fighter's state for a fight from its record and the tables, then changes it as the
 * fight goes on. The constructor checks the data and applies the spirit's boosts, and
 * InitializeSkills adds the skill copies afterwards. Weapons live in two places: EquippedWeapons
 * is the reserve, and held_ is a working copy of its front entry while armed_ is true. The gauge
 * threshold belongs to the host, so both fighters are measured against the same number. Skill use
 * is passed on to the host, which writes it into the fight's record.
 */
#include "combat/engine/combat_character.h"

#include "combat/engine/combat_equations.h"
#include "combat/engine/combat_host.h"
#include "combat/engine/skill_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vashtel {

SerializedCombatCharacter::SerializedCombatCharacter(std::shared_ptr<FighterData> playerInfo,
                                                     const CombatTables& tables, SerializedCombatBehaviour& host)
    : NetworkFighter(std::move(playerInfo)), tables_(tables), host_(host) {
    if (!NetworkFighter) throw CombatDataError("a fight needs two fighters");
    FighterData& fighter = *NetworkFighter;
    std::string name = fighter.Id ? *fighter.Id : std::string("(no id)");
    if (!fighter.Id || fighter.Id->empty()) throw CombatDataError("a fighter without an Id cannot fight");
    // Bare hands are looked up before anything is built, because currentWeaponLevel() falls back
    // to them whenever no weapon is held.
    const WeaponLevel* knuckles = tables.weapons.GetLevelByIdAndLvl(CombatTables::kKnucklesId, 1);
    if (!knuckles) {
        throw CombatDataError(fmt::format("the weapons table has no bare hands ({})", CombatTables::kKnucklesId));
    }

    // When the lookup yields no level, the fight goes on without a spirit and without boosts.
    if (fighter.HasSpirit()) EquippedSpirit = tables.spirits.CloneLevelByIdAndLvl(fighter.EquippedSpirit);
    // The first six entries of Stats are health, strength, toughness, agility, accuracy and speed,
    // in that order. The boosts go into this local array, so the record's own Stats stay as they
    // are.
    std::array<int, 6> boosted{};
    std::copy_n(fighter.Stats.begin(), 6, boosted.begin());
    // Boosts of an earlier fight never linger: the list always shows this fight's spirit.
    fighter.BoostedStats.clear();
    if (EquippedSpirit) {
        // Both slots may name the same stat, and then they add up: a base of 40 with boosts of 3
        // and 2 starts at 45, with two entries in BoostedStats.
        for (auto [stat, value] : {std::pair{EquippedSpirit->BoostA, EquippedSpirit->BoostValueA},
                                   std::pair{EquippedSpirit->BoostB, EquippedSpirit->BoostValueB}}) {
            // A stat of -1 marks a slot without a boost. Any other value outside 0 to 5 is an
            // error, since it would index past the array.
            if (stat == -1) continue;
            if (stat < 0 || stat > 5) {
                throw CombatDataError(fmt::format("fighter {}: spirit {} boosts stat {}, not one of 0 to 5", name,
                                                  *fighter.EquippedSpirit.id, stat));
            }
            boosted[stat] += value;
            fighter.BoostedStats.push_back({static_cast<Stat>(stat), value});
        }
    }
    CurrentHealth = boosted[0];
    CurrentStrength = boosted[1];
    CurrentToughness = boosted[2];
    CurrentAgility = boosted[3];
    CurrentAccuracy = boosted[4];
    CurrentSpeed = boosted[5];
    auto stat = [&](Stat s) { return fighter.Stats[static_cast<int>(s)]; };
    CurrentMultiHit = stat(Stat::MHT);
    CurrentCounterAttack = stat(Stat::COU);
    CurrentAnticipation = stat(Stat::ANT);
    CurrentGrip = stat(Stat::GRP);
    CurrentPower = stat(Stat::POW);
    CurrentIntimidation = stat(Stat::IND);
    CurrentMitigation = stat(Stat::MIT);
    CurrentInitiative = stat(Stat::INI);
    if (CurrentHealth <= 0) throw CombatDataError(fmt::format("fighter {} starts with no health", name));

    knucklesLevel = knuckles->Clone();
    // HoldsRealWeapon and CheckAndTakeNewWeapon recognise bare hands by this id, so it is set
    // explicitly here.
    knucklesLevel.ID = std::string(CombatTables::kKnucklesId);
    for (const LeveledItem& item : fighter.EquippedWeapons) {
        // A weapon that the table does not know is left out, so the reserve can be shorter than
        // the record's list.
        if (auto level = tables.weapons.CloneLevelByIdAndLvl(item)) EquippedWeapons.push_back(std::move(*level));
    }
}

// The cap on consecutive turns holds even with a full gauge, so a much faster fighter cannot keep
// the turn for ever.
bool SerializedCombatCharacter::ShouldAttack() const {
    return interval >= host_.maxInterval && consecutiveTurns < maxConsecutiveTurns;
}

void SerializedCombatCharacter::AddWeapon(const WeaponLevel& weapon, bool first) {
    if (first) {
        EquippedWeapons.insert(EquippedWeapons.begin(), weapon);
    } else {
        EquippedWeapons.push_back(weapon);
    }
}

// Ids without skill data are passed over. The mask has 64 bits, so each skillEnum must lie in 0 to
// 63. Nothing is cleared first, so this runs once per character.
void SerializedCombatCharacter::InitializeSkills(const SkillManager& skills) {
    for (const std::string& id : NetworkFighter->Skills) {
        if (auto copy = skills.CreateSkillData(id)) {
            skillMask_ |= std::uint64_t{1} << static_cast<int>(copy->skillEnum);
            currentSkills.push_back(std::move(*copy));
        }
    }
}

// The mask answers the common case of a skill not held without a search. The pointer leads into
// currentSkills and is invalid once that vector grows. If an id was listed twice, the first copy
// is returned.
SkillData* SerializedCombatCharacter::GetSkill(SkillEnum skill) {
    if (!(skillMask_ & (std::uint64_t{1} << static_cast<int>(skill)))) return nullptr;
    for (SkillData& data : currentSkills) {
        if (data.skillEnum == skill) return &data;
    }
    return nullptr;
}

bool SerializedCombatCharacter::HasEnoughUses(const SkillData* skillData) {
    if (!skillData) return false;
    return skillData->skillType == SkillUseType::Permanent || skillData->uses > 0;
}

// Spends a use of a limited skill, then records the activation. It does not refuse a skill with no
// uses left, so callers ask HasEnoughUses first. The record entry for the activation type must
// already exist: a turn, a hit, a counter or an early hit.
void SerializedCombatCharacter::UseSkill(SkillData& skillData, SkillActivationType activationType,
                                         std::shared_ptr<SkillPayload> payload) {
    if (skillData.skillType == SkillUseType::Limited && skillData.uses > 0) --skillData.uses;
    std::string_view id = skillData.skillID();
    const NullableString& fid = NetworkFighter->Id;
    switch (activationType) {
        case SkillActivationType::PreSkill: host_.SetPreSkill(id, fid, std::move(payload)); break;
        case SkillActivationType::TurnSkill: host_.SetTurnSkill(id, fid, std::move(payload)); break;
        case SkillActivationType::HitSkill: host_.SetHitSkill(id, fid, std::move(payload)); break;
        case SkillActivationType::CounterSkill: host_.SetCounterHitSkill(id, fid, std::move(payload)); break;
        case SkillActivationType::EarlyHitSkill: host_.SetEarlyHitSkill(id, fid, std::move(payload)); break;
    }
}

// AttackSpeed is at least 10, so every call moves the gauge forward.
void SerializedCombatCharacter::PrepareToAttack() {
    interval += CombatEquations::AttackSpeed(CurrentSpeed, GetWeaponWeight());
}

// Subtracting, instead of setting to 0, keeps the surplus: a gauge of 93 against a threshold of 84
// leaves 9 for the next turn.
void SerializedCombatCharacter::SubtractInterval() { interval -= host_.maxInterval; }

// A wider speed gap lowers the threshold, down to 50. Speeds 30 and 10 give 100 - 16 = 84; a gap
// of 63 gives 49.6, cut to 49 and raised to 50. The gap is absolute, so either fighter may make
// the call.
void SerializedCombatCharacter::CalculateMaxInterval(int opponentSpeed) {
    double value = 100.0 - 0.8 * std::abs(static_cast<double>(CurrentSpeed - opponentSpeed));
    host_.maxInterval = std::max(50, static_cast<int>(std::trunc(value)));
}

// Changes the reserve entries only. A weapon already in hand is a separate copy and keeps its
// values.
template <class Change>
void SerializedCombatCharacter::ChangeWeapons(Change change, std::optional<Family> family) {
    for (WeaponLevel& weapon : EquippedWeapons) {
        if (family && FamilyOf(weapon) != *family) continue;
        change(weapon);
    }
}

// A weapon missing from the table counts as Family::None, so a change for any other family passes
// it by.
Family SerializedCombatCharacter::FamilyOf(const WeaponLevel& weapon) const {
    const Weapons::Weapon* row = tables_.weapons.GetById(weapon.ID);
    return row ? row->Family : Family::None;
}

void SerializedCombatCharacter::AddWeaponsWeight(int plus) {
    ChangeWeapons([&](WeaponLevel& w) { w.Weight = std::max(0, w.Weight + plus); });
}
void SerializedCombatCharacter::AddWeaponsHandling(int plus) {
    ChangeWeapons([&](WeaponLevel& w) { w.Handling = std::max(0, w.Handling + plus); });
}
// A reserve weapon brought down to 0 or 1 breaks at the first CheckWeaponDurability after it is
// taken.
void SerializedCombatCharacter::AddWeaponsDurability(int plus) {
    ChangeWeapons([&](WeaponLevel& w) { w.Durability = std::max(0, w.Durability + plus); });
}
void SerializedCombatCharacter::AddWeaponsCritPercentage(int plus) {
    ChangeWeapons([&](WeaponLevel& w) { w.CritPercentage = std::max(0, w.CritPercentage + plus); });
}
void SerializedCombatCharacter::AddWeaponsBlock(int plus) {
    ChangeWeapons([&](WeaponLevel& w) { w.Block = std::max(0, w.Block + plus); });
}
void SerializedCombatCharacter::AddWeaponsFamilyCritPercentage(int plus, Family family) {
    ChangeWeapons([&](WeaponLevel& w) { w.CritPercentage = std::max(0, w.CritPercentage + plus); }, family);
}
void SerializedCombatCharacter::AddWeaponsFamilyDamage(int plus, Family family) {
    ChangeWeapons([&](WeaponLevel& w) { w.Damage = std::max(0, w.Damage + plus); }, family);
}
void SerializedCombatCharacter::AddWeaponsFamilyDurability(int plus, Family family) {
    ChangeWeapons([&](WeaponLevel& w) { w.Durability = std::max(0, w.Durability + plus); }, family);
}

// Takes the front weapon only when the hands are bare. Its entry stays in the reserve until the
// weapon breaks or is lost, and those steps erase the front entry.
bool SerializedCombatCharacter::CheckAndTakeNewWeapon() {
    if (currentWeaponLevel().ID != knucklesLevel.ID || EquippedWeapons.empty()) return false;
    held_ = EquippedWeapons.front();
    armed_ = true;
    return true;
}

// Wears the held copy by one and returns true when it breaks. A durability of 3 goes to 2, then 1,
// and the third call breaks it.
bool SerializedCombatCharacter::CheckWeaponDurability() {
    if (!armed_) return false;
    if (held_.Durability >= 2) {
        --held_.Durability;
        return false;
    }
    armed_ = false;
    if (!EquippedWeapons.empty()) EquippedWeapons.erase(EquippedWeapons.begin());
    return true;
}

// Only the first weapon lost this way is remembered, for RecyclingWeapon. The copy must be made
// before the erase.
bool SerializedCombatCharacter::Disarmament() {
    if (EquippedWeapons.empty() || !HoldsRealWeapon()) return false;
    armed_ = false;
    if (!FirstDisarmedWeapon && !isFirstDisarmedWeapon_) {
        FirstDisarmedWeapon = EquippedWeapons.front();
        isFirstDisarmedWeapon_ = true;
    }
    EquippedWeapons.erase(EquippedWeapons.begin());
    return true;
}

// Unlike Disarmament, this keeps no copy, so the weapon cannot come back through RecyclingWeapon.
bool SerializedCombatCharacter::RemoveWeapon() {
    if (EquippedWeapons.empty() || !HoldsRealWeapon()) return false;
    armed_ = false;
    EquippedWeapons.erase(EquippedWeapons.begin());
    return true;
}

void SerializedCombatCharacter::RecyclingWeapon() {
    if (!FirstDisarmedWeapon) return;
    // Whole-number halving: 5 becomes 2, and 1 becomes 0. The weapon returns at the front, so it
    // is the next one taken.
    FirstDisarmedWeapon->Durability /= 2;
    EquippedWeapons.insert(EquippedWeapons.begin(), *FirstDisarmedWeapon);
    isFirstDisarmedWeapon_ = false;
}

// Health may go below 0, as in 5 - 8 = -3. Each call that leaves it at 0 or below raises the
// callback again; the host acts on the first one only.
void SerializedCombatCharacter::GetDamage(SerializedCombatCharacter& killer, int damage) {
    CurrentHealth -= damage;
    if (CurrentHealth <= 0 && OnFighterWin) OnFighterWin(killer);
}

}  // namespace vashtel
