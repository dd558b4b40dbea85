#pragma once

#include "combat/presentation/stage_clock.h"
#include "platform/core/signal.h"

#include <functional>
#include <string>

namespace vashtel {

struct SpiritsItem;

// A fighter's spirit on the stage: hidden until it is summoned, then it appears beside its fighter,
// walks to the enemy and strikes (a melee spirit) or shoots from where it stands (a ranged one), and
// is dismissed. Its attack event is what the spirit tasks wait for.
class SpiritBehaviour {
public:
    // The catalog item gives its reach, its walk and its sounds; without one it is a plain melee spirit.
    SpiritBehaviour(std::string name, const SpiritsItem* item);

    const std::string& Name() const { return name_; }
    bool Melee = true;
    float meleeRange = 1.4f;
    // Seconds of the walk to the enemy.
    float walkSpeed = 0.8f;
    // Where it waits beside its fighter, along the fighter's facing.
    float summonOffset = -1.2f;
    std::string attackSound, summonSound;

    bool IsActive() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    float Position() const { return x_; }
    void SetPosition(float x) { x_ = x; }
    void ReturnToInitPosition(float x) { x_ = x; }
    // Along the floor to x over seconds, eased by the walk's curve (in and out).
    void MoveTo(float x, float seconds, std::function<void()> done);

    void SummonSpiritAnimation();
    void AttackSpiritAnimation();
    void UnsummonSpiritAnimation();
    void MoveSpiritAnimation();
    void IdleSpiritAnimation();
    const std::string& Animation() const { return motion_.Current(); }
    // The length of a named step of the spirit ("Summon"): until its animation's first event (the
    // moment the spirit appears), or the whole animation; 0 without one.
    float GetDuration(const std::string& name) const;

    // A shot that flies to x and calls done on arrival, after 0.75 to 0.9 s.
    void ShowAttackDistanceVFX(float target, std::function<void()> done);
    bool IsShooting() const { return shotTime_ < shotDuration_; }
    // Where the shot is along its way, 0 to 1, and the height of its arc.
    float ShotProgress() const { return shotDuration_ > 0 ? shotTime_ / shotDuration_ : 0; }
    float ShotFrom() const { return shotFrom_; }
    float ShotTo() const { return shotTo_; }
    float ShotHeight() const { return shotHeight_; }

    // The strike lands (melee) or the shot leaves (ranged).
    Signal<> OnHitAnimation;
    // The heavy spirits' feet: "Stomp", "StepLeft", "StepRight".
    Signal<const std::string&> OnStep;

    void Update(float dt);

private:
    std::string name_;
    bool heavy_ = false;
    bool active_ = false;
    StageMotion motion_;
    float x_ = 0;
    float from_ = 0, to_ = 0, moveTime_ = 0, moveDuration_ = 0;
    std::function<void()> moveDone_;
    float shotFrom_ = 0, shotTo_ = 0, shotTime_ = 0, shotDuration_ = 0, shotHeight_ = 0;
    std::function<void()> shotDone_;
};

}  // namespace vashtel
