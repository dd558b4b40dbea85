#include "combat/presentation/stage_fighter.h"

#include "combat/presentation/combat_log.h"

#include <algorithm>
#include <cmath>

namespace vashtel {

namespace {

// The stage's timing of each body animation: length, and the events on the way (seconds of game time).
constexpr float kAttack = 0.55f, kAttackHit = 0.28f, kAttackEnd = 0.5f;
constexpr float kCritic = 0.8f, kCriticCharge = 0.25f, kCriticHit = 0.5f, kCriticEnd = 0.75f;
constexpr float kNewWeapon = 0.5f, kNewWeaponEvent = 0.25f;
constexpr float kReaction = 0.4f;
constexpr float kSkillMove = 0.15f, kSkillHit = 0.45f, kSkillEnd = 0.7f;
constexpr float kSummon = 0.6f;
constexpr float kIdleLoop = 1.2f, kRunLoop = 0.5f;

// The family of strike animations a weapon of each family plays.
std::string_view StrikeFamily(const Weapons::Weapon* weapon) {
    if (!weapon) return "fist";
    switch (weapon->Family) {
        case Family::Knife: return "knife";
        case Family::Sword: return "sword";
        case Family::Sabre: return "pointySword";
        case Family::Polearm: return "spear";
        case Family::Blunt: return "staff";
        case Family::Greatsword:
        case Family::Axe: return "twoHandSword";
        default: return "sword";
    }
}

// Reach of each family, in world units between the two fighters' places.
float FamilyReach(const Weapons::Weapon* weapon) {
    if (!weapon) return 2.5f;
    switch (weapon->Family) {
        case Family::Knife: return 2.7f;
        case Family::Polearm: return 3.6f;
        case Family::Greatsword:
        case Family::Axe: return 3.3f;
        default: return 3.0f;
    }
}

}  // namespace

LeveledItem CharacterBehaviour::Knuckles() {
    LeveledItem knuckles;
    knuckles.id = std::string(CombatTables::kKnucklesId);
    knuckles.lvl = 1;
    return knuckles;
}

void CharacterBehaviour::InitCharacter(const FighterData& fighter, const CombatTables& tables) {
    tables_ = &tables;
    objectId = fighter.Id.value_or("");
    characterName = fighter.Name.value_or("");
    skills = fighter.Skills;
    const auto* spirit =
        fighter.EquippedSpirit.IsEmpty() ? nullptr : tables.spirits.GetLevelByIdAndLvl(fighter.EquippedSpirit);
    // The spirit's boosts count as the fight counts them.
    MaxHealth = fighter.Stats[static_cast<int>(Stat::HP)];
    if (spirit && spirit->BoostA == static_cast<int>(Stat::HP)) MaxHealth += spirit->BoostValueA;
    if (spirit && spirit->BoostB == static_cast<int>(Stat::HP)) MaxHealth += spirit->BoostValueB;
    CurrentHealth = MaxHealth;
    equippedWeapons.clear();
    for (const LeveledItem& weapon : fighter.EquippedWeapons) {
        if (tables.weapons.GetLevelByIdAndLvl(weapon)) equippedWeapons.push_back(weapon);
    }
    totalWeapons = static_cast<int>(equippedWeapons.size());
    currentWeapon = Knuckles();
    firstDisarmedWeapon.reset();
    HasSpirit = spirit != nullptr;
    SpiritAttacks = spirit ? spirit->NumAttacks : 0;
    for (int i = 0; i < totalWeapons; ++i) OnWeaponSlot.Emit(i, UIWeaponsStatesEnum::NotUsed);
    SetIdle();
}

void CharacterBehaviour::LoseLife(int damage) {
    CurrentHealth = std::max(0, CurrentHealth - damage);
    OnHealthChanged.Emit();
}

void CharacterBehaviour::GainLife(int amount) {
    CurrentHealth = std::min(MaxHealth, CurrentHealth + amount);
    OnLog.Emit(static_cast<int>(ActionTypeHighlight::Heal), objectId, std::to_string(amount));
    OnHealthChanged.Emit();
}

const Weapons::Weapon* CharacterBehaviour::HeldWeapon() const {
    if (!HoldsWeapon() || !tables_ || !currentWeapon.id) return nullptr;
    return tables_->weapons.GetById(*currentWeapon.id);
}

void CharacterBehaviour::TakeNewWeapon() {
    if (equippedWeapons.empty()) return;
    OnWeaponSlot.Emit(totalWeapons - static_cast<int>(equippedWeapons.size()), UIWeaponsStatesEnum::Using);
    currentWeapon = equippedWeapons.front();
    drawPending_ = true;
    SetNewWeapon();
    const auto* weapon = HeldWeapon();
    OnLog.Emit(static_cast<int>(ActionTypeHighlight::TakeNewWeapon), objectId, weapon ? weapon->Name : "");
}

void CharacterBehaviour::UnequipWeapon(bool isBroken) {
    if (!HoldsWeapon()) return;
    if (!isBroken && !firstDisarmedWeapon && std::ranges::find(skills, "Recycling") != skills.end()) {
        firstDisarmedWeapon = currentWeapon;
    }
    OnLog.Emit(static_cast<int>(isBroken ? ActionTypeHighlight::BrokenWeapon : ActionTypeHighlight::DisarmamentSuccess),
               objectId, "");
    if (!equippedWeapons.empty()) equippedWeapons.erase(equippedWeapons.begin());
    currentWeapon = Knuckles();
    drawPending_ = false;
    OnWeaponSlot.Emit(totalWeapons - static_cast<int>(equippedWeapons.size()) - 1, UIWeaponsStatesEnum::Used);
    SetLooseWeapon();
}

void CharacterBehaviour::RemoveEquipedWeapon() {
    if (!HoldsWeapon()) return;
    if (!equippedWeapons.empty()) equippedWeapons.erase(equippedWeapons.begin());
    currentWeapon = Knuckles();
    OnWeaponSlot.Emit(totalWeapons - static_cast<int>(equippedWeapons.size()) - 1, UIWeaponsStatesEnum::Used);
}

void CharacterBehaviour::AddStolenWeapon(const LeveledItem& weapon) {
    equippedWeapons.push_back(weapon);
    totalWeapons = static_cast<int>(equippedWeapons.size());
    OnWeaponSlot.Emit(0, UIWeaponsStatesEnum::Using);
    currentWeapon = equippedWeapons.front();
    QueueIdle();
}

void CharacterBehaviour::AddRecycledWeapon() {
    if (!firstDisarmedWeapon) return;
    equippedWeapons.insert(equippedWeapons.begin(), *firstDisarmedWeapon);
    OnWeaponSlot.Emit(totalWeapons - static_cast<int>(equippedWeapons.size()), UIWeaponsStatesEnum::NotUsed);
}

void CharacterBehaviour::UpdateSpiritCounter(int delta) {
    SpiritAttacks += delta;
    OnSpiritCounter.Emit(SpiritAttacks);
}

float CharacterBehaviour::Reach() const { return FamilyReach(HeldWeapon()); }

float CharacterBehaviour::GetPositionToAttack(float target) const {
    return target - static_cast<float>(LocalDirecction) * Reach();
}

void CharacterBehaviour::MoveTo(float x, float seconds, std::function<void()> done) {
    moveFrom_ = CurrentPos;
    moveTo_ = x;
    moveTime_ = 0;
    moveDuration_ = std::max(seconds, 1e-4f);
    moveDone_ = std::move(done);
}

void CharacterBehaviour::QueueIdle() { motion_.Queue(HoldsWeapon() ? "idleWeapon" : "idleNoWeapon", kIdleLoop); }

void CharacterBehaviour::SetIdle() { motion_.Play(HoldsWeapon() ? "idleWeapon" : "idleNoWeapon", kIdleLoop, {}, true); }
void CharacterBehaviour::SetRun() { motion_.Play(HoldsWeapon() ? "runWeapon" : "runNoWeapon", kRunLoop, {}, true); }

void CharacterBehaviour::AttackAnimation(bool multiHit, bool isCriticalHit) {
    if (multiHit) {
        if (++currentMultiHits == 3) currentMultiHits = 1;
    } else {
        currentMultiHits = 0;
    }
    std::string family(StrikeFamily(HeldWeapon()));
    static constexpr const char* kStrikes[] = {"Attack1st", "Attack2nd", "Attack3rd"};
    if (isCriticalHit) {
        motion_.Play(family + "CriticAttack", kCritic,
                     {{kCriticCharge, "charge"}, {kCriticHit, "attack"}, {kCriticEnd, "attackEnd"}});
    } else {
        motion_.Play(family + kStrikes[currentMultiHits], kAttack, {{kAttackHit, "attack"}, {kAttackEnd, "attackEnd"}});
    }
    QueueIdle();
}

void CharacterBehaviour::SetSkillStrike(SkillEnum skill) {
    std::string name(SkillName(skill));
    std::string move = name;
    move[0] = static_cast<char>(std::tolower(move[0]));
    motion_.Play(name, kSkillEnd, {{kSkillMove, move}, {kSkillHit, "attack"}, {kSkillEnd, "attackEnd"}});
    QueueIdle();
}

void CharacterBehaviour::SetDodge() {
    motion_.Play("dodge", kReaction);
    QueueIdle();
}
void CharacterBehaviour::SetBlockPose() { motion_.Play("blockPose", kReaction); }
void CharacterBehaviour::SetBlockRecoil() {
    motion_.Play("blockRecoil", kReaction);
    QueueIdle();
}
void CharacterBehaviour::SetDamagedAnim() {
    motion_.Play("receiveDamage", kReaction);
    QueueIdle();
}
void CharacterBehaviour::SetCriticalDamagedAnim() {
    motion_.Play("receiveCriticalDamage", kReaction);
    QueueIdle();
}
void CharacterBehaviour::SetSpiritualDamagedAnim() {
    motion_.Play("receiveSpiritualDamage", kReaction);
    QueueIdle();
}
void CharacterBehaviour::SetLooseWeapon() {
    motion_.Play("looseWeapon", kReaction);
    QueueIdle();
}
void CharacterBehaviour::SetNewWeapon() {
    motion_.Play("newWeapon", kNewWeapon, {{kNewWeaponEvent, "newWeapon"}});
    QueueIdle();
}
void CharacterBehaviour::SetSummonSpirit() {
    motion_.Play("summonSpirit", kSummon, {{kSummon, "summonEnd"}});
    QueueIdle();
}
void CharacterBehaviour::SetCustomAnimation(std::string_view animation) {
    motion_.Play(std::string(animation), 0.8f, {{0.4f, "Apply"}});
    QueueIdle();
}
void CharacterBehaviour::SetVictory() {
    motion_.Play("victoryEntry", 0.8f);
    motion_.Queue("victoryPose", kIdleLoop);
}
void CharacterBehaviour::SetDefeat() {
    motion_.Play("defeatEntry", 0.8f);
    motion_.Queue("defeatPose", kIdleLoop);
}

void CharacterBehaviour::ShowSkill(const SkillBehavior& skill, const SkillVisualizationParams& params) {
    skill_ = skill.Skill();
    skillParams_ = params;
    skillApplied_ = false;
    skillTime_ = std::max(skill.TimeVisualEffect, 0.5f);
    SetCustomAnimation(skill.animation.empty() ? std::string(SkillName(skill_)) : skill.animation);
}

void CharacterBehaviour::ApplySkill() {
    if (skillApplied_) return;
    skillApplied_ = true;
    ApplySkillEffect(skill_, skillParams_);
}

void CharacterBehaviour::ApplySkillEffect(SkillEnum skill, const SkillVisualizationParams& params) {
    auto* executor = dynamic_cast<CharacterBehaviour*>(params.Executor.Get());
    auto* receiver = dynamic_cast<CharacterBehaviour*>(params.Receiver.Get());
    if (!executor) return;
    switch (skill) {
        case SkillEnum::Beverage:
            if (params.Turn) {
                for (const SerializedSkill& use : params.Turn->ski) {
                    if (use.id == "Beverage" && use.fid == executor->objectId && use.val) {
                        executor->GainLife(use.val->i);
                        break;
                    }
                }
            }
            break;
        case SkillEnum::Plea:
        case SkillEnum::Confusion:
            if (receiver) receiver->UnequipWeapon(false);
            break;
        case SkillEnum::Theft:
            if (receiver && receiver->HoldsWeapon()) {
                executor->AddStolenWeapon(receiver->currentWeapon);
                receiver->RemoveEquipedWeapon();
            }
            break;
        case SkillEnum::Recycling: executor->AddRecycledWeapon(); break;
        case SkillEnum::DesperateSummon: executor->UpdateSpiritCounter(1); break;
        default: break;
    }
}

void CharacterBehaviour::Fire(const std::string& event) {
    if (event == "attack") {
        OnHitAttackAnimation.Emit();
    } else if (event == "charge") {
        OnChargedAttackAnimation.Emit();
    } else if (event == "attackEnd") {
        OnEndAttackAnimation.Emit();
    } else if (event == "newWeapon") {
        drawPending_ = false;
        OnNewWeapon.Emit();
    } else if (event == "summonEnd") {
        OnEndSummonAnimation.Emit();
    } else if (event == "perfectLunge") {
        OnPerfectLunge.Emit();
    } else if (event == "treacherousBlow") {
        OnTreacherousBlow.Emit();
    } else if (event == "brutalOnslaught") {
        OnBrutalOnslaught.Emit();
    } else if (event == "Apply") {
        ApplySkill();
    }
}

void CharacterBehaviour::Update(float dt) {
    if (moveTime_ < moveDuration_) {
        moveTime_ = std::min(moveDuration_, moveTime_ + dt);
        CurrentPos = moveFrom_ + (moveTo_ - moveFrom_) * (moveTime_ / moveDuration_);
        if (moveTime_ >= moveDuration_) {
            moveDuration_ = 0;
            moveTime_ = 0;
            if (auto done = std::move(moveDone_)) done();
        }
    }
    motion_.Advance(dt, [this](const std::string& event) { Fire(event); });
    if (skillTime_ > 0) {
        skillTime_ -= dt;
        // A display cut short by another animation still has its effect before it ends.
        if (skillTime_ <= 0) {
            skillTime_ = 0;
            ApplySkill();
        }
    }
}

}  // namespace vashtel
