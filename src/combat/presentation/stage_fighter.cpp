#include "combat/presentation/stage_fighter.h"

#include "backend/catalogs/catalogs.h"
#include "combat/presentation/combat_log.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace vashtel {

namespace {

// The stage's fallback timing of each body animation, for one the animation set lacks: length, and
// the events on the way (seconds of game time).
constexpr float kAttack = 0.55f, kAttackHit = 0.28f, kAttackEnd = 0.5f;
constexpr float kCritic = 0.8f, kCriticCharge = 0.25f, kCriticHit = 0.5f, kCriticEnd = 0.75f;
constexpr float kNewWeapon = 0.5f, kNewWeaponEvent = 0.25f;
constexpr float kReaction = 0.4f;
constexpr float kSummon = 0.6f;
constexpr float kIdleLoop = 1.2f, kRunLoop = 0.5f;
constexpr float kSkill = 0.8f, kSkillApply = 0.4f;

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

bool TwoHanded(const Weapons::Weapon* weapon) {
    return weapon && (weapon->Family == Family::Greatsword || weapon->Family == Family::Axe);
}

// Reach of each family, in world units between the two fighters' places: the striking hand's reach
// plus the weapon's length, so that the blow meets the other's body on its hit frame and the two
// figures' heads stay apart.
float FamilyReach(const Weapons::Weapon* weapon) {
    if (!weapon) return 2.9f;
    switch (weapon->Family) {
        case Family::Knife: return 3.1f;
        case Family::Polearm: return 4.1f;
        case Family::Greatsword:
        case Family::Axe: return 3.8f;
        default: return 3.5f;
    }
}

// The spirit's figure name, from its table name ("Goblin" is "goblin").
std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

LeveledItem CharacterBehaviour::Knuckles() {
    LeveledItem knuckles;
    knuckles.id = std::string(CombatTables::kKnucklesId);
    knuckles.lvl = 1;
    return knuckles;
}

CharacterBehaviour::CharacterBehaviour() : motion_(&StageTimings::Fighter()) {}

int CharacterBehaviour::FightHealth(const FighterData& fighter, const Spirits& spirits) {
    // The spirit's boosts count as the fight counts them.
    int health = fighter.Stats[static_cast<int>(Stat::HP)];
    const auto* spirit =
        fighter.EquippedSpirit.IsEmpty() ? nullptr : spirits.GetLevelByIdAndLvl(fighter.EquippedSpirit);
    if (spirit && spirit->BoostA == static_cast<int>(Stat::HP)) health += spirit->BoostValueA;
    if (spirit && spirit->BoostB == static_cast<int>(Stat::HP)) health += spirit->BoostValueB;
    return health;
}
CharacterBehaviour::~CharacterBehaviour() = default;

void CharacterBehaviour::InitCharacter(const FighterData& fighter, const CombatTables& tables) {
    tables_ = &tables;
    objectId = fighter.Id.value_or("");
    characterName = fighter.Name.value_or("");
    characterType = fighter.CharacterData.ClassType;
    specie = fighter.CharacterData.SpecieIdx;
    skills = fighter.Skills;
    const auto* spirit =
        fighter.EquippedSpirit.IsEmpty() ? nullptr : tables.spirits.GetLevelByIdAndLvl(fighter.EquippedSpirit);
    MaxHealth = FightHealth(fighter, tables.spirits);
    CurrentHealth = MaxHealth;
    hurt_ = false;
    equippedWeapons.clear();
    for (const LeveledItem& weapon : fighter.EquippedWeapons) {
        if (tables.weapons.GetLevelByIdAndLvl(weapon)) equippedWeapons.push_back(weapon);
    }
    totalWeapons = static_cast<int>(equippedWeapons.size());
    currentWeapon = Knuckles();
    firstDisarmedWeapon.reset();
    HasSpirit = spirit != nullptr;
    SpiritAttacks = spirit ? spirit->NumAttacks : 0;
    spirit_.reset();
    if (spirit) {
        const std::string& id = *fighter.EquippedSpirit.id;
        const auto* row = tables.spirits.GetById(id);
        spirit_ = std::make_unique<SpiritBehaviour>(Lower(row ? row->Name : id),
                                                    SpiritsManager::Instance().Data().GetSpiritById(id));
        spirit_->SetPosition(SpiritHome());
    }
    for (int i = 0; i < totalWeapons; ++i) OnWeaponSlot.Emit(i, UIWeaponsStatesEnum::NotUsed);
    SetIdle();
}

void CharacterBehaviour::LoseLife(int damage) {
    const bool wasAbove = CurrentHealth * 4 > MaxHealth;
    CurrentHealth -= damage;
    if (wasAbove && CurrentHealth * 4 <= MaxHealth) hurt_ = true;
    OnHealthChanged.Emit();
}

void CharacterBehaviour::GainLife(int amount) {
    const bool wasBelow = CurrentHealth * 2 < MaxHealth;
    CurrentHealth += amount;
    if (wasBelow && CurrentHealth * 2 >= MaxHealth) hurt_ = false;
    Cue(StageCue::Kind::Heal, std::to_string(amount));
    Log(static_cast<int>(ActionTypeHighlight::Heal), std::to_string(amount));
    OnHealthChanged.Emit();
}

const Weapons::Weapon* CharacterBehaviour::HeldWeapon() const {
    if (!HoldsWeapon() || !tables_ || !currentWeapon.id) return nullptr;
    return tables_->weapons.GetById(*currentWeapon.id);
}

void CharacterBehaviour::UpdateSpiritCounter(int delta) {
    SpiritAttacks += delta;
    OnSpiritCounter.Emit(SpiritAttacks);
}

float CharacterBehaviour::SpiritHome() const {
    return InitPos + (spirit_ ? spirit_->summonOffset : 0) * static_cast<float>(LocalDirecction);
}

float CharacterBehaviour::Reach() const { return FamilyReach(HeldWeapon()); }

float CharacterBehaviour::GetPositionToAttack(float target) const {
    return target - static_cast<float>(LocalDirecction) * Reach();
}

void CharacterBehaviour::MoveTo(float x, float seconds, std::function<void()> done, bool easeOut) {
    moveFrom_ = CurrentPos;
    moveTo_ = x;
    moveTime_ = 0;
    moveDuration_ = std::max(seconds, 1e-4f);
    moveEaseOut_ = easeOut;
    moveDone_ = std::move(done);
}

void CharacterBehaviour::Knockback(const CharacterBehaviour& striker, float distance, float seconds) {
    const float away = CurrentPos - striker.CurrentPos;
    const float direction = std::abs(away) > 1e-5f ? (away > 0 ? 1.0f : -1.0f) : 0.0f;
    MoveTo(std::clamp(CurrentPos + distance * direction, -kStageEdge, kStageEdge), seconds, {}, true);
}

void CharacterBehaviour::QueueIdle() {
    const auto* weapon = HeldWeapon();
    motion_.Queue(!weapon ? "idleNoWeapon" : TwoHanded(weapon) ? "idleWeapon2Hands" : "idleWeapon", kIdleLoop);
}

void CharacterBehaviour::SetIdle() {
    const auto* weapon = HeldWeapon();
    motion_.Play(!weapon ? "idleNoWeapon" : TwoHanded(weapon) ? "idleWeapon2Hands" : "idleWeapon", kIdleLoop, {}, true);
}
void CharacterBehaviour::SetRun() {
    const auto* weapon = HeldWeapon();
    motion_.Play(!weapon ? "runNoWeapon" : TwoHanded(weapon) ? "runWeapon2Hands" : "runWeapon", kRunLoop, {}, true);
}
void CharacterBehaviour::SetWalk() {
    const auto* weapon = HeldWeapon();
    motion_.Play(!weapon ? "walkNoWeapon" : TwoHanded(weapon) ? "walkWeapon2Hands" : "walkWeapon", 0.9f, {}, true);
}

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
                     {{kCriticCharge, "charge"}, {kCriticHit, "hit"}, {kCriticEnd, "attackEnd"}});
    } else {
        motion_.Play(family + kStrikes[currentMultiHits], kAttack,
                     {{kAttackHit * 0.5f, "charge"}, {kAttackHit, "hit"}, {kAttackEnd, "attackEnd"}});
    }
    PlayAttackSound(isCriticalHit);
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
void CharacterBehaviour::SetSummonSpirit() { motion_.Play("summonSpirit", kSummon); }
void CharacterBehaviour::SetJumpIn() {
    motion_.Play("jumpIn", kReaction);
    QueueIdle();
}
void CharacterBehaviour::SetJumpOff() {
    motion_.Play("jumpOut", kReaction);
    QueueIdle();
}
void CharacterBehaviour::SetCustomAnimation(std::string_view animation) {
    motion_.Play(std::string(animation), kSkill, {{kSkillApply, "Apply"}});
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

void CharacterBehaviour::SetDamageBehaviour(int damage) {
    Cue(StageCue::Kind::ShakeLow);
    Cue(StageCue::Kind::Damage, std::to_string(damage));
    OnLog.Emit(static_cast<int>(ActionTypeHighlight::Damage), objectId, std::to_string(damage));
}

void CharacterBehaviour::SetDamageCriticalBehaviour(int damage) {
    Cue(StageCue::Kind::ShakeMedium);
    OnCriticalHit.Emit();
    Cue(StageCue::Kind::Crit, std::to_string(damage));
    OnLog.Emit(static_cast<int>(ActionTypeHighlight::DamageCritic), objectId, std::to_string(damage));
}

void CharacterBehaviour::SetDamageSpiritualBehaviour(int damage) {
    Cue(StageCue::Kind::ShakeHard);
    Cue(StageCue::Kind::SpiritDamage, std::to_string(damage));
    OnLog.Emit(static_cast<int>(ActionTypeHighlight::Damage), objectId, std::to_string(damage));
}

void CharacterBehaviour::SetMiss() { Cue(StageCue::Kind::Miss, "Combat_Miss"); }
void CharacterBehaviour::SetBlock() { Cue(StageCue::Kind::Block, "Combat_Block"); }
void CharacterBehaviour::SetSkill(const std::string& skillName) { Cue(StageCue::Kind::Skill, skillName); }

void CharacterBehaviour::ShowHitVFXAndSound() {
    Cue(StageCue::Kind::Hit, std::to_string(currentMultiHits));
    PlaySkillSound(GetImpactSound(false));
}

void CharacterBehaviour::ShowCritVFXAndSound() {
    Cue(StageCue::Kind::CritHit);
    PlaySkillSound(GetImpactSound(true));
}

void CharacterBehaviour::EnableDust() { Cue(StageCue::Kind::DustOn); }

void CharacterBehaviour::ShowSkill(const SkillBehavior& skill, const SkillVisualizationParams& params) {
    skill_ = skill.Skill();
    skillParams_ = params;
    skillApplied_ = false;
    // The display holds the next step for its own time; the animation may play on beyond it.
    skillTime_ = std::max(skill.TimeVisualEffect, 0.3f);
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
    if (event == "hit") {
        OnHitAttackAnimation.Emit();
    } else if (event == "charge") {
        OnChargedAttackAnimation.Emit();
    } else if (event == "attackEnd") {
        OnEndAttackAnimation.Emit();
    } else if (event == "newWeapon") {
        OnTakeNewWeapon();
        OnNewWeapon.Emit();
    } else if (event == StageMotion::kComplete) {
        if (motion_.Current() == "summonSpirit") OnEndSummonAnimation.Emit();
    } else if (event == "PerfectLunge") {
        OnPerfectLunge.Emit();
    } else if (event == "TreacherousBlow") {
        OnTreacherousBlow.Emit();
    } else if (event == "BrutalOnslaught") {
        OnBrutalOnslaught.Emit();
    } else if (event == "Apply") {
        ApplySkill();
    } else if (event == "walkStep") {
        PlayWalkingSound();
    } else if (event == "runStep") {
        PlayRunningSound();
    } else if (event.find(':') != std::string::npos) {
        Cue(StageCue::Kind::SkillEffect, event);
    }
}

void CharacterBehaviour::Update(float dt) {
    const float before = CurrentPos;
    if (moveTime_ < moveDuration_) {
        moveTime_ = std::min(moveDuration_, moveTime_ + dt);
        const float t = moveTime_ / moveDuration_;
        const float eased = moveEaseOut_ ? std::sin(t * 1.5707963f) : t;
        CurrentPos = moveFrom_ + (moveTo_ - moveFrom_) * eased;
        if (moveTime_ >= moveDuration_) {
            moveDuration_ = 0;
            moveTime_ = 0;
            if (auto done = std::move(moveDone_)) done();
        }
    }
    speed_ = dt > 0 ? std::abs(CurrentPos - before) / dt : 0;
    motion_.Advance(dt, [this](const std::string& event) { Fire(event); });
    if (skillTime_ > 0) {
        skillTime_ -= dt;
        // A display cut short by another animation still has its effect before it ends.
        if (skillTime_ <= 0) {
            skillTime_ = 0;
            ApplySkill();
        }
    }
    if (spirit_) spirit_->Update(dt);
}

}  // namespace vashtel
