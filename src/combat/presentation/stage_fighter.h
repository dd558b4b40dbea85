#pragma once

#include "backend/records/fighter_data.h"
#include "combat/engine/combat_tables.h"
#include "combat/engine/skill_types.h"
#include "combat/presentation/stage_clock.h"
#include "combat/presentation/stage_fighter_animation.h"
#include "combat/presentation/stage_fighter_effects.h"
#include "combat/presentation/stage_spirit.h"
#include "combat/presentation/stage_weapons_instance.h"
#include "foundation/audio/sound_type.h"
#include "platform/core/signal.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vashtel {

struct WeaponItem;
struct WeaponsScriptableData;
enum class WeaponMaterialType : int;

// States of a weapon slot on a fighter's HUD.
enum class UIWeaponsStatesEnum : int { Used = 0, Using = 1, NotUsed = 2 };

// What a stage fighter asks the scene to show beside its body: effects. The fighter itself never
// draws; its floating texts and camera shakes go to the stage's CombatText and CameraController.
struct StageCue {
    enum class Kind {
        Hit,      // a bare-handed blow, at `at`; text: the strike's index
        CritHit,  // a bare-handed critical blow, at `at`
        Early,
        Landing,
        DustOn,
        DustOff,
        Effect,       // the template named by text, at `at`: a skill's effect or a weapon's blow
        WeaponEffect  // the template named by text, on the fighter's weapon (at `at` when none is shown)
    };
    Kind kind = Kind::Hit;
    std::string text;
    // A place on the stage: along the floor, and above it.
    Vec2 at{0, 0};
};

// A fighter on the combat stage: what the player sees of it (health, the weapon in hand, the weapons
// still to draw, the spirit's strikes left, where it stands and what its body plays) and the events
// its animations raise, which the playback tasks wait for. Skill displays reach it as their stage.
class CharacterBehaviour : public Trackable, public SkillStage {
public:
    // Bare hands, as every fighter holds them when no weapon is drawn.
    static LeveledItem Knuckles();
    // The health a fighter enters the fight with: its HP stat and its spirit's HP boosts at that level.
    static int FightHealth(const FighterData& fighter, const Spirits& spirits);
    // How far from the middle of the stage a fighter may stand, so that nobody leaves the screen.
    static constexpr float kStageEdge = 6.5f;

    CharacterBehaviour();
    ~CharacterBehaviour() override;
    CharacterBehaviour(const CharacterBehaviour&) = delete;
    CharacterBehaviour& operator=(const CharacterBehaviour&) = delete;

    // Takes identity, health, weapons and spirit from the record; weapons and spirits the tables lack
    // are left out, as the fight leaves them out.
    void InitCharacter(const FighterData& fighter, const CombatTables& tables);

    std::string objectId;
    std::string characterName;
    ClassType characterType = ClassType::None;
    int specie = 0;
    std::vector<std::string> skills;
    // 1 for the fighter on the left, facing right; -1 for the other.
    int LocalDirecction = 1;
    // Where the figure looks: its facing, turned while it runs back home.
    int Facing() const { return flipped_ ? -LocalDirecction : LocalDirecction; }
    void DoFlip() { flipped_ = !flipped_; }

    // Health, never clamped; the HUD shows it between 0 and the maximum.
    int MaxHealth = 0;
    int CurrentHealth = 0;
    void LoseLife(int damage);
    void GainLife(int amount);
    bool IsDead() const { return CurrentHealth <= 0; }
    // The hurt look, taken when health falls to a quarter and left when it climbs back to half.
    bool IsHurt() const { return hurt_; }
    void SetHurtedSkin(bool isHurted) { hurt_ = isHurted; }

    // Weapons: the held one first while one is held, then those still to draw.
    std::vector<LeveledItem> equippedWeapons;
    LeveledItem currentWeapon = Knuckles();
    int totalWeapons = 0;
    std::optional<LeveledItem> firstDisarmedWeapon;
    // The weapons' objects: those made for the weapons still to draw, in their order; the one in the
    // hand; the copy kept of the first weapon lost to a disarm; and those flying off the stage.
    std::vector<std::shared_ptr<WeaponInstance>> instantiatedWeapons;
    std::shared_ptr<WeaponInstance> currentWeaponInstantiate;
    std::shared_ptr<WeaponInstance> firstDisarmedWeaponInstantiate;
    std::vector<std::shared_ptr<WeaponInstance>> flyingWeapons;
    // The name of the hand's bone that weapons follow.
    std::string weaponBone = "weapon";
    bool HoldsWeapon() const { return currentWeapon.id != Knuckles().id; }
    // Makes the hidden objects of the weapons to draw.
    void InstantiateWeapons();
    // Draws the next weapon: the animation starts now, the weapon reaches the hand at its event.
    void TakeNewWeapon();
    // The drawn weapon reaches the hand, at the draw animation's event.
    void OnTakeNewWeapon();
    bool WeaponInHand() const { return HoldsWeapon() && !drawPending_; }
    void UnequipWeapon(bool isBroken);
    // The held weapon leaves the hand: its sound, the HUD slot, the loss animation and its flight.
    void DisarmWeapon(bool isBroken);
    // The thief takes the victim's weapon into its hand at once.
    void AddStolenWeapon(const WeaponItem* weaponItem, const LeveledItem& weapon);
    void RemoveEquipedWeapon();
    // Puts the first weapon lost to a disarm back at the head of the weapons to draw; the turn's draw
    // then takes it, so that it is drawn once.
    void AddRecycledWeapon();
    // Whether the last weapon to leave the hand flew off (broken or disarmed) rather than being taken,
    // and its object while it flies.
    bool LastLossFlies() const { return lossFlies_; }
    std::shared_ptr<const WeaponInstance> LastFlyingWeapon() const;

    // Spirit: its strikes left, and its figure on the stage when the fighter has one.
    std::optional<LeveledItem> equippedSpirit;
    bool HasSpirit = false;
    int SpiritAttacks = 0;
    void UpdateSpiritCounter(int delta);
    SpiritBehaviour* Spirit() const { return spirit_.get(); }

    // Place on the stage, in world units along the floor.
    float InitPos = 0;
    float CurrentPos = 0;
    // Where the fighter steps back to (times its facing) before its spirit strikes.
    float RetreatPosition = -5.2f;
    // Where its spirit waits, beside its place.
    float SpiritHome() const;
    // Points of the body, along the floor and above it: the hip (where shots land), the chest (where
    // numbers float), the hand that holds the weapon, and the spot in front where a spirit is called.
    float hipHeight = 1.2f, chestHeight = 2.2f, weaponHolderHeight = 1.5f, inFrontOfMe = 1.2f;
    Vec2 CharacterBase() const { return {CurrentPos, 0}; }
    Vec2 CharacterHip() const { return {CurrentPos, hipHeight}; }
    Vec2 CharacterChest() const { return {CurrentPos, chestHeight}; }
    Vec2 WeaponHolder() const { return {CurrentPos, weaponHolderHeight}; }
    Vec2 InFrontOfMe() const { return {CurrentPos + inFrontOfMe * static_cast<float>(LocalDirecction), 0}; }
    // Where this fighter stands to strike one standing at target, by its weapon's reach.
    float GetPositionToAttack(float target) const;
    float Reach() const;
    // Moves to x in the given time, eased; done runs on arrival.
    void MoveTo(float x, float seconds, std::function<void()> done = {}, bool easeOut = false);
    bool IsMoving() const { return moveTime_ < moveDuration_; }
    // How fast the fighter moves along the floor now, in world units a second.
    float Speed() const { return speed_; }
    // Pushed away from a striker by distance, eased out, never past the stage's edge.
    void Knockback(const CharacterBehaviour& striker, float distance, float seconds);

    // The body's animations and the events they fire; the draw order of its parts.
    CharacterSkeletonAnimation characterAnimation;
    CharacterSkeletonLayer skeletonLayer;
    // Body animations: the idle, run and walk of the held weapon, and the moves of the fight.
    void SetIdle();
    void SetRun();
    void SetWalk();
    void AddIdle() { QueueIdle(); }
    void AttackAnimation(bool multiHit, bool isCriticalHit);
    void SetDodge();
    void SetBlockPose();
    void SetBlockRecoil();
    void SetDamagedAnim();
    void SetCriticalDamagedAnim();
    void SetSpiritualDamagedAnim();
    void SetLooseWeapon();
    void SetNewWeapon();
    void SetSummonSpirit();
    void SetJumpIn();
    void SetJumpOff();
    void SetCustomAnimation(std::string_view animation);
    void SetVictory();
    void SetDefeat();
    const std::string& Animation() const { return characterAnimation.Shown(); }
    int currentMultiHits = 0;
    // The striker is drawn in front of the other fighter.
    void SetLayerPriority(bool onHit);
    bool InFront() const { return skeletonLayer.IsHit(); }

    // The fighter's own hearing of its animations: skill effects named "<skill>:<effect>", and the
    // handlers of eventActions by event name. A second event at the key time of the one before is
    // dropped, until an animation ends.
    std::map<std::string, std::function<void(const std::string&)>, std::less<>> eventActions;
    float lastEventTime = -1;
    void EventManager(const StageMotion::Event& event);
    void CompleteManager() { lastEventTime = -1; }
    void OnAnimationEvent(const std::string& event, const std::string& param);
    // The skill being shown changes the fighters now.
    void OnApplyEvent(const std::string& param);
    void ProcessVFX(const std::string& name);
    // Where the skills' effects play; without it skills show no effects.
    const SkillEffects* skillEffects = nullptr;
    // Plays the effects of one event of a skill, each placed by its zone around this fighter or the
    // one the skill being shown faces.
    void PlaySkillEffects(SkillEnum skill, std::string_view event);

    // Feedback: the damage numbers, shakes, effects, sounds and log lines of a blow.
    void SetDamageBehaviour(int damage);
    void SetDamageCriticalBehaviour(int damage);
    void SetDamageSpiritualBehaviour(int damage);
    void SetMiss();
    void SetBlock();
    void SetSkill(const std::string& skillName);
    // The effect of a blow where it lands (the other fighter's chest), by the weapon in hand or bare hands.
    void ShowHitVFXAndSound(Vec2 pos);
    void ShowCritVFXAndSound(Vec2 pos);
    void ShowEarlyVFX() { Cue(StageCue::Kind::Early); }
    void ShowLandingVFX() { Cue(StageCue::Kind::Landing); }
    void EnableDust();
    void StopDust() { Cue(StageCue::Kind::DustOff); }
    // The block of a blow by the attacker's weapon (none: bare hands).
    void OnBlockAnimation(const WeaponItem* attackerWeapon);

    // Sounds.
    void PlayHurtSound();
    void PlayAttackSound(bool isCriticalHit);
    void PlayMissSound();
    void PlayDisarmSound(bool isBroken);
    void PlaySkillSound(SoundType sound);
    void PlayEarlyHitSound();
    void PlayDrawSound();
    void PlayStepSound(bool running);
    void PlayWalkingSound() { PlayStepSound(false); }
    void PlayRunningSound() { PlayStepSound(true); }
    // The blocker's sound against an attacker's weapon material: the two materials meeting.
    void PlayBlockSound(WeaponMaterialType materialWeaponAttacker);
    SoundType GetBlockSound(WeaponMaterialType materialWeaponAttacker) const;
    // The sound of a blow by the weapon in hand (bare hands too).
    SoundType GetImpactSound(bool critical) const;
    // The fixed sounds of the skills whose displays have one.
    void PlayBeverageSound() { PlaySkillSound(SoundType::SkillBeverage); }
    void PlayBerserkerSound() { PlaySkillSound(SoundType::SkillBerserker); }
    void PlayTheftSound() { PlaySkillSound(SoundType::SkillTheft); }
    void PlayPerfectGuardSound() { PlaySkillSound(SoundType::SkillPerfectGuard); }
    void PlayConfusionSound() { PlaySkillSound(SoundType::SkillConfusion); }
    void PlayPerfectLungeSound() { PlaySkillSound(SoundType::SkillPerfectLunge); }
    void PlaySlowSpellSound() { PlaySkillSound(SoundType::SkillSlowSpell); }

    Signal<> OnHitAttackAnimation;
    Signal<> OnChargedAttackAnimation;
    Signal<> OnEndAttackAnimation;
    Signal<> OnNewWeapon;
    Signal<> OnEndSummonAnimation;
    Signal<> OnPerfectLunge;
    Signal<> OnTreacherousBlow;
    Signal<> OnBrutalOnslaught;
    Signal<> OnCriticalHit;
    // HUD: a weapon slot changed state; health or the spirit counter changed.
    Signal<int, UIWeaponsStatesEnum> OnWeaponSlot;
    Signal<> OnHealthChanged;
    Signal<int> OnSpiritCounter;
    // A log line: its kind, the fighter it names and its extra text.
    Signal<int, const std::string&, const std::string&> OnLog;
    Signal<const StageCue&> OnCue;

    // Skill displays: the skill's animation, its effect at the animation's apply event, and the
    // display time before the next step.
    void ShowSkill(const SkillBehavior& skill, const SkillVisualizationParams& params) override;
    bool IsShowingSkill() const { return skillTime_ > 0; }
    // What a skill changes on the stage (health, weapons, spirit strikes), done at its apply event, or
    // at once for a skill that has no display.
    static void ApplySkillEffect(SkillEnum skill, const SkillVisualizationParams& params);
    bool IsRunning() const { return characterAnimation.Current(1).starts_with("run"); }

    // Moves the fighter's time on: movement, body animation and its events, skill display, spirit.
    void Update(float dt);

    // The held weapon's catalog entry, when the catalog has it.
    const WeaponItem* CurrentWeaponItem() const;
    // What the playback tasks and skills read of the fighter.
    const std::string& ObjectId() const { return objectId; }
    const std::string& CharacterName() const { return characterName; }
    const std::vector<std::string>& Skills() const { return skills; }
    const LeveledItem& CurrentWeapon() const { return currentWeapon; }
    const std::optional<LeveledItem>& EquippedSpirit() const { return equippedSpirit; }
    const std::shared_ptr<WeaponInstance>& CurrentWeaponInstantiate() const { return currentWeaponInstantiate; }
    static const WeaponsScriptableData& weaponScriptableData();

private:
    void ApplySkill();
    void QueueIdle();
    // Plays the one of three animations that fits what the hand holds: nothing, a two-handed weapon
    // or a one-handed one.
    using Animate = void (CharacterSkeletonAnimation::*)();
    void PlayByGrip(Animate bare, Animate twoHanded, Animate oneHanded);
    void Cue(StageCue::Kind kind, std::string text = {}, Vec2 at = {0, 0}) {
        OnCue.Emit(StageCue{kind, std::move(text), at});
    }
    void Log(int kind, const std::string& extra = {}) { OnLog.Emit(kind, objectId, extra); }
    const Weapons::Weapon* HeldWeapon() const;
    // The weapon object in the hand, none bare-handed, during a draw or while a lost one still flies.
    WeaponInstance* HandWeapon() const;
    // Takes the held weapon out of the fighter's hand and its strip; `flies` throws it off the stage.
    void DropHeldWeapon(bool flies);
    std::shared_ptr<WeaponInstance> MakeWeapon(const std::string& id);

    const CombatTables* tables_ = nullptr;
    Connections relays_, listeners_;
    float moveFrom_ = 0, moveTo_ = 0, moveTime_ = 0, moveDuration_ = 0;
    bool moveEaseOut_ = false;
    float speed_ = 0;
    std::function<void()> moveDone_;
    bool drawPending_ = false;
    bool lossFlies_ = false;
    bool flipped_ = false;
    bool hurt_ = false;
    float skillTime_ = 0;
    SkillEnum skill_ = SkillEnum::None;
    SkillVisualizationParams skillParams_;
    bool skillApplied_ = true;
    std::unique_ptr<SpiritBehaviour> spirit_;
};

}  // namespace vashtel
