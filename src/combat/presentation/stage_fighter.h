#pragma once

#include "backend/records/fighter_data.h"
#include "combat/engine/combat_tables.h"
#include "combat/engine/skill_types.h"
#include "combat/presentation/stage_clock.h"
#include "platform/core/signal.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vashtel {

// States of a weapon slot on a fighter's HUD.
enum class UIWeaponsStatesEnum : int { Used = 0, Using = 1, NotUsed = 2 };

// A fighter on the combat stage: what the player sees of it (health, the weapon in hand, the weapons
// still to draw, the spirit's strikes left, where it stands and what its body plays) and the events
// its animations raise, which the playback tasks wait for. Skill displays reach it as their stage.
class CharacterBehaviour : public Trackable, public SkillStage {
public:
    // Bare hands, as every fighter holds them when no weapon is drawn.
    static LeveledItem Knuckles();

    // Takes identity, health, weapons and spirit from the record; weapons and spirits the tables lack
    // are left out, as the fight leaves them out.
    void InitCharacter(const FighterData& fighter, const CombatTables& tables);

    std::string objectId;
    std::string characterName;
    std::vector<std::string> skills;
    // 1 for the fighter on the left, facing right; -1 for the other.
    int LocalDirecction = 1;

    // Health.
    int MaxHealth = 0;
    int CurrentHealth = 0;
    void LoseLife(int damage);
    void GainLife(int amount);
    bool IsHurt() const { return CurrentHealth * 2 < MaxHealth; }

    // Weapons: the held one first while one is held, then those still to draw.
    std::vector<LeveledItem> equippedWeapons;
    LeveledItem currentWeapon = Knuckles();
    int totalWeapons = 0;
    std::optional<LeveledItem> firstDisarmedWeapon;
    bool HoldsWeapon() const { return currentWeapon.id != Knuckles().id; }
    // Draws the next weapon: the animation starts now, the weapon reaches the hand at its event.
    void TakeNewWeapon();
    void UnequipWeapon(bool isBroken);
    void AddStolenWeapon(const LeveledItem& weapon);
    void RemoveEquipedWeapon();
    // Puts the first weapon lost to a disarm back at the head of the weapons to draw; the turn's draw
    // then takes it, so that it is drawn once.
    void AddRecycledWeapon();

    // Spirit.
    bool HasSpirit = false;
    int SpiritAttacks = 0;
    void UpdateSpiritCounter(int delta);

    // Place on the stage, in world units along the floor.
    float InitPos = 0;
    float CurrentPos = 0;
    // Where this fighter stands to strike one standing at target, by its weapon's reach.
    float GetPositionToAttack(float target) const;
    float Reach() const;
    // Walks or runs to x in the given time; done runs on arrival.
    void MoveTo(float x, float seconds, std::function<void()> done = {});
    bool IsMoving() const { return moveTime_ < moveDuration_; }

    // Body animations, by their names in the skeletons.
    void SetIdle();
    void SetRun();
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
    void SetCustomAnimation(std::string_view animation);
    // The strikes of the three lunge skills, which raise their move event before the blow.
    void SetSkillStrike(SkillEnum skill);
    void SetVictory();
    void SetDefeat();
    const std::string& Animation() const { return motion_.Current(); }
    int currentMultiHits = 0;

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

    // Skill displays: the skill's animation, its effect at the animation's apply event, and the
    // display time before the next step.
    void ShowSkill(const SkillBehavior& skill, const SkillVisualizationParams& params) override;
    bool IsShowingSkill() const { return skillTime_ > 0; }
    // What a skill changes on the stage (health, weapons, spirit strikes), done at its apply event, or
    // at once for a skill that has no display.
    static void ApplySkillEffect(SkillEnum skill, const SkillVisualizationParams& params);
    bool IsRunning() const { return motion_.Current().starts_with("run"); }

    // Moves the fighter's time on: movement, body animation and its events, skill display.
    void Update(float dt);

private:
    void Fire(const std::string& event);
    void ApplySkill();
    void QueueIdle();
    const Weapons::Weapon* HeldWeapon() const;

    const CombatTables* tables_ = nullptr;
    StageMotion motion_;
    float moveFrom_ = 0, moveTo_ = 0, moveTime_ = 0, moveDuration_ = 0;
    std::function<void()> moveDone_;
    bool drawPending_ = false;
    float skillTime_ = 0;
    SkillEnum skill_ = SkillEnum::None;
    SkillVisualizationParams skillParams_;
    bool skillApplied_ = true;
};

}  // namespace vashtel
