#pragma once

#include "combat/presentation/stage_clock.h"
#include "combat/presentation/stage_spirit_projectile.h"
#include "platform/core/signal.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vashtel {

struct SpiritsItem;

// A fighter's spirit on the stage: hidden until it is summoned, then it appears beside its fighter,
// walks to the enemy and strikes (a melee spirit) or shoots from where it stands (a ranged one), and
// is dismissed. Its attack event is what the spirit tasks wait for. Each species is a subclass, so
// that the heavy ones can shake the ground with their own handlers.
class SpiritBehaviour {
public:
    // An effect of a named step, and the point of the spirit (an offset from where it stands) where
    // it plays; an empty template plays nothing, a projectile flies off from there.
    struct VFXNode {
        std::string particleSystem;
        Vec2 source{0, 0};
        std::optional<ProjectileMovement> projectile;
    };
    // The effects of a moment of the spirit: "Summon", "Idle", "Walk", "Attack", "Dismiss" or the
    // name of one of its skeleton's events, and how long the moment lasts.
    struct VFXStep {
        std::string name;
        std::vector<VFXNode> vfxNodes;
        float duration = 0;
    };
    // The spirit's own copy of a node's effect, under the name of its step.
    struct VFXInstanceData {
        VFXNode effect;
        std::string name;
        Vec2 source{0, 0};
        int zone = 0;
    };

    // The spirit of a table name ("Golem"), with its catalog item; an unknown species is a plain one.
    static std::unique_ptr<SpiritBehaviour> Create(const std::string& name, const SpiritsItem* item);
    SpiritBehaviour(std::string name, const SpiritsItem* item);
    virtual ~SpiritBehaviour() = default;

    const std::string& Name() const { return name_; }
    bool Melee = true;
    float meleeRange = 1.4f;
    // Seconds of the walk to the enemy.
    float walkSpeed = 0.8f;
    // Where it waits beside its fighter, along the fighter's facing.
    float summonOffset = -1.2f;
    std::string attackSound, summonSound;
    std::vector<VFXStep> vfxSteps;
    std::vector<VFXInstanceData> allVfxData;
    std::map<std::string, std::function<void(const std::string&)>, std::less<>> eventActions;

    // Takes the owner's hip and the point in front of it, binds the event handlers and makes the
    // copies of the step effects.
    void InitializeSpirit(std::function<Vec2()> fighterHip, std::function<Vec2()> fighterFront);

    bool IsActive() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    float Position() const { return x_; }
    void SetPosition(float x) { x_ = x; }
    void ReturnToInitPosition(float x) { x_ = x; }
    // Along the floor to x over seconds, eased by the walk's curve (in and out).
    void MoveTo(float x, float seconds, std::function<void()> done);

    virtual void SummonSpiritAnimation();
    virtual void AttackSpiritAnimation();
    virtual void UnsummonSpiritAnimation();
    virtual void MoveSpiritAnimation();
    virtual void IdleSpiritAnimation();
    // The skeleton's "Attack" event: nothing more than the hit the tasks hear.
    virtual void OnAttackEvent(const std::string& param);
    // A one-pass animation, or a looping one queued after it.
    void Play(const std::string& name);
    void Add(const std::string& name);
    const std::string& Animation() const { return motion_.Current(); }
    const StageMotion& SkeletonAnimation() const { return motion_; }

    // The length of a named step: its own duration, else until the spirit's animation of that name
    // first fires (the moment the spirit appears) or ends; 0 without either.
    float GetDuration(const std::string& name) const;
    // Plays a step's effects at their points; onFinished runs after the step's duration.
    void ShowVFX(const std::string& name, std::function<void()> onFinished);
    // The summon's effects, in front of the fighter; nothing waits for them.
    void ShowSummonVFX();
    void ShowAttackMeleeVFX(float target, std::function<void()> onFinished);
    // Every "Attack" effect shoots at the target's hip; onFinished runs when the last one lands.
    void ShowAttackDistanceVFX(Vec2 targetHip, std::function<void()> onFinished);
    void StopAttackVFX();
    const std::vector<ProjectileMovement*>& Projectiles() const { return flying_; }
    bool IsShooting() const;
    // The first shot in the air: where it is along its way, 0 to 1, and its arc.
    float ShotProgress() const;
    float ShotFrom() const;
    float ShotTo() const;
    float ShotHeight() const;

    void PlaySummonSound();
    void PlayUnsummonSound();
    void PlaySpiritAttackSound();
    void PlaySpiritSummonSound();

    // The strike lands (melee) or the shot leaves (ranged).
    Signal<> OnHitAnimation;
    // The heavy spirits' feet: "Stomp", "StepLeft", "StepRight".
    Signal<const std::string&> OnStep;
    // An effect plays: its template and its place on the stage (x along the floor, y above it).
    Signal<const std::string&, Vec2> OnEffect;
    // Effects that keep playing until stopped, such as a shot's trail.
    Signal<const std::string&> OnStopEffect;

    void Update(float dt);

protected:
    // Adds the species' handlers to the table; the base binds "Attack".
    virtual void BindEvents();
    void Bind(const std::string& name, void (SpiritBehaviour::*handler)(const std::string&));

private:
    void Event(const StageMotion::Event& event);
    Vec2 At() const { return {x_, 0}; }

    std::string name_;
    bool active_ = false;
    StageMotion motion_;
    std::function<Vec2()> fighterHip_, fighterFront_;
    float x_ = 0;
    float from_ = 0, to_ = 0, moveTime_ = 0, moveDuration_ = 0;
    std::function<void()> moveDone_;
    struct Waiting {
        float time = 0;
        std::function<void()> done;
    };
    std::vector<Waiting> waiting_;
    std::vector<ProjectileMovement*> flying_;
    int arrived_ = 0;
    int shots_ = 0;
    std::function<void()> shotsDone_;
};

// The spirits of each species. The heavy ones shake the ground when they stomp and step.
class HeavySpiritBehaviour : public SpiritBehaviour {
public:
    using SpiritBehaviour::SpiritBehaviour;
    void OnStompEvent(const std::string& param);
    void OnStepLeftEvent(const std::string& param);
    void OnStepRightEvent(const std::string& param);

protected:
    void BindEvents() override;
};
class GoblinSpiritBehaviour : public SpiritBehaviour {
    using SpiritBehaviour::SpiritBehaviour;
};
class HarpySpiritBehaviour : public SpiritBehaviour {
    using SpiritBehaviour::SpiritBehaviour;
};
class JinnSpiritBehaviour : public SpiritBehaviour {
    using SpiritBehaviour::SpiritBehaviour;
};
class TenguSpiritBehaviour : public SpiritBehaviour {
    using SpiritBehaviour::SpiritBehaviour;
};
class GolemSpiritBehaviour : public HeavySpiritBehaviour {
    using HeavySpiritBehaviour::HeavySpiritBehaviour;
};
class OniSpiritBehaviour : public HeavySpiritBehaviour {
    using HeavySpiritBehaviour::HeavySpiritBehaviour;
};
class TrollSpiritBehaviour : public HeavySpiritBehaviour {
    using HeavySpiritBehaviour::HeavySpiritBehaviour;
};

}  // namespace vashtel
