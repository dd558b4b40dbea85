/*
 * Runs one fighter on the stage: its place, health, held weapon, spirit and the skill it is
 * showing. InitCharacter loads the fight's data and must come before the lookups that need the
 * tables; after that, callers start moves and animations, and Update carries them forward. The
 * body animation answers through signals: some are relayed to the fighter's own signals, while raw
 * events reach EventManager, which plays skill effects and can apply the skill. The held weapon
 * decides the grip animations, the strikes and the distance from which the fighter attacks.
 */
#include "combat/presentation/stage_fighter.h"

#include "backend/catalogs/catalogs.h"
#include "combat/presentation/combat_log.h"
#include "combat/presentation/combat_text.h"
#include "combat/presentation/stage_effects.h"
#include "platform/core/culture.h"
#include "platform/core/log.h"
#include "platform/device/localization.h"

#include <algorithm>
#include <cmath>

namespace vashtel {

namespace {

// The family of strike animations a weapon of each family plays.
StrikeFamily StrikesOf(const Weapons::Weapon* weapon) {
    // A null weapon means bare hands here and in the two helpers below, matching what HeldWeapon
    // returns.
    if (!weapon) return StrikeFamily::Fist;
    switch (weapon->Family) {
        case Family::Knife: return StrikeFamily::Knife;
        case Family::Sabre: return StrikeFamily::Pointy;
        case Family::Polearm: return StrikeFamily::Spear;
        case Family::Blunt: return StrikeFamily::Staff;
        case Family::Greatsword:
        case Family::Axe: return StrikeFamily::TwoHandedBlade;
        default: return StrikeFamily::Blade;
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

}  // namespace

LeveledItem CharacterBehaviour::Knuckles() {
    LeveledItem knuckles;
    knuckles.id = std::string(CombatTables::kKnucklesId);
    knuckles.lvl = 1;
    return knuckles;
}

// These connections are kept in relays_, apart from listeners_, so they survive the clearing that
// InitCharacter does for each fight.
CharacterBehaviour::CharacterBehaviour() {
    // The relays of the body's events, as the fighter wakes.
    CharacterSkeletonAnimation& body = characterAnimation;
    relays_ += body.OnHitAnimation.Connect([this] { OnHitAttackAnimation.Emit(); });
    relays_ += body.OnChargeAnimation.Connect([this] { OnChargedAttackAnimation.Emit(); });
    relays_ += body.OnEndAttackAnimation.Connect([this] { OnEndAttackAnimation.Emit(); });
    // The fighter takes the weapon first, so listeners to OnNewWeapon run after its own handling.
    relays_ += body.OnNewWeapon.Connect([this] {
        OnTakeNewWeapon();
        OnNewWeapon.Emit();
    });
    relays_ += body.OnEndSummonAnimation.Connect([this] { OnEndSummonAnimation.Emit(); });
    relays_ += body.OnWalkStepAnimation.Connect([this] { PlayWalkingSound(); });
    relays_ += body.OnRunStepAnimation.Connect([this] { PlayRunningSound(); });
    relays_ += body.OnPerfectLungeAnimation.Connect([this] { OnPerfectLunge.Emit(); });
    relays_ += body.OnTreacherousBlowAnimation.Connect([this] { OnTreacherousBlow.Emit(); });
    relays_ += body.OnBrutalOnslaughtAnimation.Connect([this] { OnBrutalOnslaught.Emit(); });
    skeletonLayer.Awake();
}

int CharacterBehaviour::FightHealth(const FighterData& fighter, const Spirits& spirits) {
    // The spirit's boosts count as the fight counts them.
    int health = fighter.Stats[static_cast<int>(Stat::HP)];
    const auto* spirit =
        fighter.EquippedSpirit.IsEmpty() ? nullptr : spirits.GetLevelByIdAndLvl(fighter.EquippedSpirit);
    // The two boosts are tested apart, so a spirit with HP in both adds both: 100 with boosts of
    // 20 and 10 gives 130. An unknown spirit adds nothing.
    if (spirit && spirit->BoostA == static_cast<int>(Stat::HP)) health += spirit->BoostValueA;
    if (spirit && spirit->BoostB == static_cast<int>(Stat::HP)) health += spirit->BoostValueB;
    return health;
}
CharacterBehaviour::~CharacterBehaviour() = default;

// Sets the fighter up for a fight and may run again for the next one, so it resets what the last
// fight left. It keeps a pointer to the tables, which must outlive the fighter's use of them.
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
    // Cleared by hand, because health is assigned directly here and does not pass through
    // GainLife.
    hurt_ = false;
    equippedWeapons.clear();
    for (const LeveledItem& weapon : fighter.EquippedWeapons) {
        // Weapons that the tables do not know are left out, so totalWeapons and the slots
        // announced below count just the known ones.
        if (tables.weapons.GetLevelByIdAndLvl(weapon)) equippedWeapons.push_back(weapon);
    }
    totalWeapons = static_cast<int>(equippedWeapons.size());
    currentWeapon = Knuckles();
    firstDisarmedWeapon.reset();
    currentWeaponInstantiate.reset();
    firstDisarmedWeaponInstantiate.reset();
    flyingWeapons.clear();
    InstantiateWeapons();
    equippedSpirit.reset();
    if (!fighter.EquippedSpirit.IsEmpty()) equippedSpirit = fighter.EquippedSpirit;
    // Goes by the table lookup, not by the equipped item: a spirit the tables lack stays in
    // equippedSpirit but gives no attacks and no figure.
    HasSpirit = spirit != nullptr;
    SpiritAttacks = spirit ? spirit->NumAttacks : 0;
    spirit_.reset();
    if (spirit) {
        const std::string& id = *fighter.EquippedSpirit.id;
        const auto* row = tables.spirits.GetById(id);
        spirit_ =
            SpiritBehaviour::Create(ToLower(row ? row->Name : id), SpiritsManager::Instance().Data().GetSpiritById(id));
        // Must follow the creation of spirit_, since SpiritHome reads the spirit's own summon
        // offset.
        spirit_->SetPosition(SpiritHome());
        // Places are passed as functions, so the spirit gets where the fighter is when it asks,
        // not where it stood at set-up.
        spirit_->InitializeSpirit([this] { return CharacterHip(); }, [this] { return InFrontOfMe(); });
    }
    for (int i = 0; i < totalWeapons; ++i) OnWeaponSlot.Emit(i, UIWeaponsStatesEnum::NotUsed);
    characterAnimation.UpdateSkeletonAnimation(&StageTimings::Fighter());
    // Without this a second InitCharacter would connect the handlers twice.
    listeners_.Clear();
    listeners_ += characterAnimation.OnEvent.Connect([this](const StageMotion::Event& event) { EventManager(event); });
    listeners_ += characterAnimation.OnComplete.Connect([this] { CompleteManager(); });
    // A value no event time should have, so that an event at time 0 passes the check in
    // EventManager.
    lastEventTime = -1;
    eventActions.clear();
    // Lets an animation choose the moment its skill takes effect, by an event named Apply.
    eventActions.emplace("Apply", [this](const std::string& param) { OnApplyEvent(param); });
}

void CharacterBehaviour::LoseLife(int damage) {
    // Multiplying keeps the quarter test in whole numbers. With a maximum of 100, a fall from 30
    // to 25 compares 120 and then 100 with 100, and marks the fighter hurt.
    const bool wasAbove = CurrentHealth * 4 > MaxHealth;
    CurrentHealth -= damage;
    if (wasAbove && CurrentHealth * 4 <= MaxHealth) hurt_ = true;
    OnHealthChanged.Emit();
}

void CharacterBehaviour::GainLife(int amount) {
    // Recovery needs half the maximum, not the quarter that set the mark, so health moving around
    // a quarter does not flip it. With a maximum of 100, a rise from 20 to 40 leaves the fighter
    // hurt, and one from 40 to 55 clears it.
    const bool wasBelow = CurrentHealth * 2 < MaxHealth;
    CurrentHealth += amount;
    if (wasBelow && CurrentHealth * 2 >= MaxHealth) hurt_ = false;
    if (auto* texts = CombatText::Instance()) texts->ShowHeal(CharacterChest(), "+" + std::to_string(amount));
    Log(static_cast<int>(ActionTypeHighlight::Heal), std::to_string(amount));
    OnHealthChanged.Emit();
}

// Gives the weapon's figure only when it is attached to a bone; null makes the hit effects fall
// back to the bare hand's. The fighter keeps ownership.
WeaponInstance* CharacterBehaviour::HandWeapon() const {
    const bool held = WeaponInHand() && currentWeaponInstantiate && !currentWeaponInstantiate->Bone().empty();
    return held ? currentWeaponInstantiate.get() : nullptr;
}

const Weapons::Weapon* CharacterBehaviour::HeldWeapon() const {
    // Null stands for bare hands in the grip, strike and reach choices, so a fighter not yet set
    // up acts as unarmed.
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
    // Stops one reach short of the target on the fighter's own side: for a target at 3, direction
    // 1 and a polearm's 4.1, the place is -1.1.
    return target - static_cast<float>(LocalDirecction) * Reach();
}

// Replaces any move under way, starting from the current place. The old move's done callback is
// dropped without being called, so nothing may depend on it once another move can begin.
void CharacterBehaviour::MoveTo(float x, float seconds, std::function<void()> done, bool easeOut) {
    moveFrom_ = CurrentPos;
    moveTo_ = x;
    moveTime_ = 0;
    // Keeps the divisor in Update above zero; a move of 0 seconds still finishes, and calls done,
    // in an Update with ordinary frame time.
    moveDuration_ = std::max(seconds, 1e-4f);
    moveEaseOut_ = easeOut;
    moveDone_ = std::move(done);
}

void CharacterBehaviour::Knockback(const CharacterBehaviour& striker, float distance, float seconds) {
    const float away = CurrentPos - striker.CurrentPos;
    // Two fighters on practically the same spot give no direction, so the struck one stays where
    // it is.
    const float direction = std::abs(away) > 1e-5f ? (away > 0 ? 1.0f : -1.0f) : 0.0f;
    // The clamp keeps the target on the stage: with 1 unit left to the edge, a push of 3 moves the
    // fighter by 1.
    MoveTo(std::clamp(CurrentPos + distance * direction, -kStageEdge, kStageEdge), seconds, {}, true);
}

// Picks one of three animation calls by the weapon held at this moment. The order of arguments
// matters: bare hands, two-handed, one-handed.
void CharacterBehaviour::PlayByGrip(Animate bare, Animate twoHanded, Animate oneHanded) {
    const auto* weapon = HeldWeapon();
    (characterAnimation.*(!weapon ? bare : TwoHanded(weapon) ? twoHanded : oneHanded))();
}

// The grip is read when the idle is queued, not when it starts, so a weapon change in between
// needs a new idle.
void CharacterBehaviour::QueueIdle() {
    using A = CharacterSkeletonAnimation;
    PlayByGrip(&A::AddIdleNoWeapon, &A::AddIdleTwoHanded, &A::AddIdleWeapon);
}

void CharacterBehaviour::SetIdle() {
    using A = CharacterSkeletonAnimation;
    PlayByGrip(&A::SetIdleNoWeapon, &A::SetIdleTwoHanded, &A::SetIdleWeapon);
}

void CharacterBehaviour::SetRun() {
    using A = CharacterSkeletonAnimation;
    PlayByGrip(&A::SetRunNoWeapon, &A::SetRunTwoHanded, &A::SetRunWeapon);
}

void CharacterBehaviour::SetWalk() {
    using A = CharacterSkeletonAnimation;
    PlayByGrip(&A::SetWalkNoWeapon, &A::SetWalkTwoHanded, &A::SetWalkWeapon);
}

void CharacterBehaviour::AttackAnimation(bool multiHit, bool isCriticalHit) {
    if (multiHit) {
        // Blows of a series alternate between 1 and 2, as reaching 3 wraps to 1; a single blow
        // uses 0. The number stays set after this call, because ShowHitVFXAndSound picks its
        // effect by it.
        if (++currentMultiHits == 3) currentMultiHits = 1;
    } else {
        currentMultiHits = 0;
    }
    characterAnimation.SetAttack(StrikesOf(HeldWeapon()), currentMultiHits, isCriticalHit);
    PlayAttackSound(isCriticalHit);
    QueueIdle();
}

void CharacterBehaviour::SetDodge() {
    characterAnimation.SetDodge();
    QueueIdle();
}
// Queues no idle, unlike the recoil, so that the pose is not followed by one before the blow
// lands.
void CharacterBehaviour::SetBlockPose() { characterAnimation.SetBlockPose(); }
void CharacterBehaviour::SetBlockRecoil() {
    characterAnimation.SetBlockRecoil();
    QueueIdle();
}
void CharacterBehaviour::SetDamagedAnim() {
    characterAnimation.SetReceiveDamage();
    QueueIdle();
}
void CharacterBehaviour::SetCriticalDamagedAnim() {
    characterAnimation.SetReceiveCriticalDamage();
    QueueIdle();
}
void CharacterBehaviour::SetSpiritualDamagedAnim() {
    characterAnimation.SetReceiveSpiritualDamage();
    QueueIdle();
}
void CharacterBehaviour::SetLooseWeapon() {
    characterAnimation.SetLooseWeapon();
    QueueIdle();
}
void CharacterBehaviour::SetNewWeapon() {
    characterAnimation.SetNewWeapon();
    QueueIdle();
}
void CharacterBehaviour::SetSummonSpirit() { characterAnimation.SetSummonSpirit(); }
void CharacterBehaviour::SetJumpIn() {
    characterAnimation.SetJumpIn();
    QueueIdle();
}
void CharacterBehaviour::SetJumpOff() {
    characterAnimation.SetJumpOut();
    QueueIdle();
}
void CharacterBehaviour::SetCustomAnimation(std::string_view animation) {
    characterAnimation.PlayCustomAnimation(std::string(animation), false, 1);
    QueueIdle();
}
// Victory and defeat queue no idle after them, as they close the fight.
void CharacterBehaviour::SetVictory() { characterAnimation.SetVictory(); }
void CharacterBehaviour::SetDefeat() { characterAnimation.SetDefeat(); }

void CharacterBehaviour::SetLayerPriority(bool onHit) {
    if (onHit) {
        skeletonLayer.EnterHit();
    } else {
        skeletonLayer.ExitHit();
    }
    // The weapon changes layer together with the body, or it could be drawn on the wrong side of a
    // figure.
    if (currentWeaponInstantiate) currentWeaponInstantiate->SetWeaponLayer(onHit);
}

// Shows a blow but does not take the health, which is LoseLife's part. Camera and texts are
// optional, while the log signal goes out regardless. The three kinds of damage differ in shake:
// low, medium for a critical blow, hard for a spirit's.
void CharacterBehaviour::SetDamageBehaviour(int damage) {
    if (auto* camera = CameraController::Instance()) camera->StartShakeLow();
    if (auto* texts = CombatText::Instance()) texts->ShowDamage(CharacterChest(), std::to_string(damage));
    OnLog.Emit(static_cast<int>(ActionTypeHighlight::Damage), objectId, std::to_string(damage));
}

void CharacterBehaviour::SetDamageCriticalBehaviour(int damage) {
    if (auto* camera = CameraController::Instance()) camera->StartShakeMedium();
    OnCriticalHit.Emit();
    if (auto* texts = CombatText::Instance()) texts->ShowCrit(CharacterChest(), std::to_string(damage) + "!");
    OnLog.Emit(static_cast<int>(ActionTypeHighlight::DamageCritic), objectId, std::to_string(damage));
}

void CharacterBehaviour::SetDamageSpiritualBehaviour(int damage) {
    if (auto* camera = CameraController::Instance()) camera->StartShakeHard();
    if (auto* texts = CombatText::Instance()) texts->ShowSpiritualDamage(CharacterChest(), std::to_string(damage));
    // Logged with the highlight of plain damage; there is no separate one in use here for spirits.
    OnLog.Emit(static_cast<int>(ActionTypeHighlight::Damage), objectId, std::to_string(damage));
}

void CharacterBehaviour::SetMiss() {
    if (auto* texts = CombatText::Instance()) texts->ShowMiss(CharacterChest(), Localization::Get("Combat_Miss"));
}
void CharacterBehaviour::SetBlock() {
    if (auto* texts = CombatText::Instance()) texts->ShowBlock(CharacterChest(), Localization::Get("Combat_Block"));
}
void CharacterBehaviour::SetSkill(const std::string& skillName) {
    if (auto* texts = CombatText::Instance()) texts->ShowSkill(CharacterChest(), skillName);
}

void CharacterBehaviour::ShowHitVFXAndSound(Vec2 pos) {
    // The weapon's own effect of this strike, or the bare hand's.
    if (WeaponInstance* weapon = HandWeapon()) {
        // Uses the number set by AttackAnimation, so the strike must have been started before its
        // hit is shown.
        weapon->PlayHit(currentMultiHits, pos);
    } else {
        Cue(StageCue::Kind::Hit, std::to_string(currentMultiHits), pos);
    }
    PlaySkillSound(GetImpactSound(false));
}

void CharacterBehaviour::ShowCritVFXAndSound(Vec2 pos) {
    if (WeaponInstance* weapon = HandWeapon()) {
        weapon->PlayCrit(pos);
    } else {
        Cue(StageCue::Kind::CritHit, {}, pos);
    }
    PlaySkillSound(GetImpactSound(true));
}

void CharacterBehaviour::EnableDust() { Cue(StageCue::Kind::DustOn); }

void CharacterBehaviour::ShowSkill(const SkillBehavior& skill, const SkillVisualizationParams& params) {
    // The skill, its parameters and the cleared flag are set before the animation starts, since
    // events and effects during the display read them.
    skill_ = skill.Skill();
    skillParams_ = params;
    skillApplied_ = false;
    // The display holds the next step for its own time; the animation may play on beyond it.
    skillTime_ = std::max(skill.TimeVisualEffect, 0.3f);
    // A skill without an animation of its own plays the one that bears its name.
    SetCustomAnimation(skill.animation.empty() ? std::string(SkillName(skill_)) : skill.animation);
    PlaySkillEffects(skill_, "OnStart");
}

void CharacterBehaviour::PlaySkillEffects(SkillEnum skill, std::string_view event) {
    if (!skillEffects) return;
    // The other fighter of the skill being shown; a skill's event outside a display has none, and its
    // effects that name the enemy play around this fighter.
    auto* executor = dynamic_cast<const CharacterBehaviour*>(skillParams_.Executor.Get());
    auto* receiver = dynamic_cast<const CharacterBehaviour*>(skillParams_.Receiver.Get());
    // If this fighter uses the skill, the enemy is the receiver; if it is the one affected, the
    // enemy is the executor.
    const CharacterBehaviour* enemy = executor == this ? receiver : executor;
    for (const VFXAndPos& effect : skillEffects->For(skill, event)) {
        if (effect.Particle.empty()) continue;
        Cue(StageCue::Kind::Effect, effect.Particle, effect.Place(*this, enemy ? *enemy : *this, CharacterBase()));
    }
}

void CharacterBehaviour::ApplySkill() {
    // Both the Apply event and the end of the display time in Update lead here, and the flag lets
    // just the first of them act. Without it a drink would heal twice.
    if (skillApplied_) return;
    skillApplied_ = true;
    ApplySkillEffect(skill_, skillParams_);
}

void CharacterBehaviour::ApplySkillEffect(SkillEnum skill, const SkillVisualizationParams& params) {
    // The casts give null for an absent fighter or one of another class. No skill acts without an
    // executor, while the receiver is checked just where it is needed.
    auto* executor = dynamic_cast<CharacterBehaviour*>(params.Executor.Get());
    auto* receiver = dynamic_cast<CharacterBehaviour*>(params.Receiver.Get());
    if (!executor) return;
    switch (skill) {
        case SkillEnum::Beverage:
            if (params.Turn) {
                for (const SerializedSkill& use : params.Turn->ski) {
                    // The amount comes from the turn's record. The fighter id is matched too, as
                    // the list may hold a use by the other fighter, and the first match ends the
                    // search.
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
                // The weapon must be read and handed over before the next line takes it from the
                // receiver.
                executor->AddStolenWeapon(receiver->CurrentWeaponItem(), receiver->currentWeapon);
                receiver->RemoveEquipedWeapon();
            }
            break;
        case SkillEnum::Recycling: executor->AddRecycledWeapon(); break;
        case SkillEnum::DesperateSummon: executor->UpdateSpiritCounter(1); break;
        default: break;
    }
}

void CharacterBehaviour::EventManager(const StageMotion::Event& event) {
    // Two keys at one moment reach the skills and handlers once.
    if (event.time == lastEventTime) return;
    lastEventTime = event.time;
    ProcessVFX(event.name);
    // Handlers go by the whole event name, whereas ProcessVFX splits it at the colon.
    if (auto handler = eventActions.find(event.name); handler != eventActions.end()) handler->second(event.value);
}

// Goes straight to the effects, past the same-moment check and the handlers of EventManager.
void CharacterBehaviour::OnAnimationEvent(const std::string& event, const std::string&) { ProcessVFX(event); }

void CharacterBehaviour::OnApplyEvent(const std::string&) { ApplySkill(); }

void CharacterBehaviour::ProcessVFX(const std::string& name) {
    const std::size_t colon = name.find(':');
    // Splits skill from effect: "Theft:OnHit" gives "Theft" and "OnHit". Without a colon the whole
    // name is the skill and the effect is empty, so nothing is played.
    const std::string id = name.substr(0, colon);
    const std::string effect = colon == std::string::npos ? std::string() : name.substr(colon + 1);
    SkillEnum skill = SkillFromName(id);
    // The shared moves (a cast, a power-up) serve many skills: their effects are the shown skill's.
    if (skill == SkillEnum::None && !effect.empty() && skill_ != SkillEnum::None) skill = skill_;
    if (!HasSkill(skill)) return;
    // A mismatch with the shown skill is just logged; the effects of the named skill still play.
    if (skill != skill_) Log::Warning("[ZVQ] ES ERRONEO!!!");
    if (!effect.empty()) PlaySkillEffects(skill, effect);
}

void CharacterBehaviour::Update(float dt) {
    // Kept to measure the speed below from the distance really covered.
    const float before = CurrentPos;
    // With no move under way both values are 0 and the block is skipped.
    if (moveTime_ < moveDuration_) {
        moveTime_ = std::min(moveDuration_, moveTime_ + dt);
        const float t = moveTime_ / moveDuration_;
        // A quarter sine wave starts fast and slows toward the end: at half the time it has
        // covered about 0.71 of the way.
        const float eased = moveEaseOut_ ? std::sin(t * 1.5707963f) : t;
        CurrentPos = moveFrom_ + (moveTo_ - moveFrom_) * eased;
        if (moveTime_ >= moveDuration_) {
            // The move is closed before done is called, because done may start the next one with
            // MoveTo, and a later reset would wipe it out.
            moveDuration_ = 0;
            moveTime_ = 0;
            if (auto done = std::move(moveDone_)) done();
        }
    }
    // A frame without time gives speed 0 and avoids a division by zero.
    speed_ = dt > 0 ? std::abs(CurrentPos - before) / dt : 0;
    // Comes after the move, so that events fired by the animation find the fighter at this frame's
    // place.
    characterAnimation.Update(dt);
    if (skillTime_ > 0) {
        skillTime_ -= dt;
        // A display cut short by another animation still has its effect before it ends.
        if (skillTime_ <= 0) {
            skillTime_ = 0;
            ApplySkill();
        }
    }
    // A weapon in the hand goes where the hand goes, so that its effects and its flight start there.
    if (currentWeaponInstantiate && !currentWeaponInstantiate->Bone().empty())
        currentWeaponInstantiate->disarmTweener.position = WeaponHolder();
    if (spirit_) spirit_->Update(dt);
    // A flight may end and take its object off the list.
    for (const auto& weapon : std::vector(flyingWeapons)) weapon->Update(dt);
}

}  // namespace vashtel
