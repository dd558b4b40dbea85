/*
 * Plays out a spiritual attack on the combat stage as a set of small tasks and two conditions,
 * registered by name at the end. The tasks hold no pointers to one another: they work through the
 * shared visualizer, the current attacker's spirit and the recorded hit, so what one leaves on the
 * stage is what the next finds. Steps that move something or wait for a blow start it in OnStart
 * and stay running until a callback sets finished_, while the summoning steps count game time
 * instead. An attacker without a spirit still gets through the steps, which then skip the spirit's
 * part or finish at once.
 */
#include "combat/presentation/playback_task.h"

#include <cmath>

namespace vashtel {

namespace {

// A step of a spiritual attack: the attacker's spirit, when the attacker has one.
class SpiritTask : public PlaybackTask {
protected:
    // Null for an attacker without a spirit, so a caller has to check it. It is looked up afresh
    // on each call and follows whoever is the current attacker.
    SpiritBehaviour* Spirit() const { return V().CurrentAttacker().Spirit(); }
};

// This condition has a side effect: each start that finds a spiritual attack also writes the
// attacker's log line, so evaluating it twice in one turn would log the attack twice.
class IsSpiritualAttack : public PlaybackCondition {
public:
    void OnStart() override {
        result_ = V().IsSpiritualAttack();
        if (result_)
            V().Log().FillAction({ActionTypeHighlight::SpiritualAttack, V().CurrentAttacker().objectId, "", ""});
    }
};

// A missing spirit counts as melee, which makes the answer true without reading Melee through a
// null pointer.
class IsSpiritMelee : public PlaybackCondition {
public:
    void OnStart() override {
        const SpiritBehaviour* spirit = V().CurrentAttacker().Spirit();
        result_ = !spirit || spirit->Melee;
    }
};

// The attacker turns and steps back to give its spirit room; the camera comes back to the middle.
class FighterRetreat : public TimedMove {
public:
    void OnStart() override {
        Begin();
        CharacterBehaviour& fighter = V().CurrentAttacker();
        if (auto* camera = CameraController::Instance()) camera->ResetCameraPosition();
        fighter.SetRun();
        // The first flip turns the fighter for the run back, and the flip in the arrival callback
        // undoes it. The two must stay paired, or the fighter ends up facing the wrong way.
        fighter.DoFlip();
        fighter.MoveTo(
            static_cast<float>(fighter.LocalDirecction) * fighter.RetreatPosition, secondsToGo,
            [this, &fighter] {
                fighter.StopDust();
                fighter.SetIdle();
                fighter.DoFlip();
                finished_ = true;
            },
            true);
    }
    static void Describe(Type<FighterRetreat>& type) { DescribeMove(type); }
};

// The attacker walks a step forward and raises its arms to call the spirit; the backdrop darkens.
class DoFighterSummonAnimation : public SpiritTask {
public:
    float seconds = 1;
    static void Describe(Type<DoFighterSummonAnimation>& type) {
        type.Property("seconds", &DoFighterSummonAnimation::seconds);
    }
    void OnStart() override {
        Begin();
        CharacterBehaviour& fighter = V().CurrentAttacker();
        fighter.SetWalk();
        // LocalDirecction gives the sign of the step: from an InitPos of -3 with direction 1 the
        // fighter walks to -2. The summoning pose, sound and dark backdrop wait for the arrival.
        fighter.MoveTo(fighter.InitPos + static_cast<float>(fighter.LocalDirecction), seconds, [this, &fighter] {
            fighter.SetSummonSpirit();
            fighter.PlaySkillSound(SoundType::SpiritSummon);
            V().ShowDramaticEffect(true);
            finished_ = true;
        });
    }
    TaskStatus OnUpdate() override { return Finished(); }
};

// Waits for the length of the spirit's summoning step, from game time.
class SummonStep : public SpiritTask {
public:
    TaskStatus OnUpdate() override {
        elapsed_ += V().DeltaTime();
        // The small tolerance absorbs rounding in the summed frame times: 0.4999995 elapsed
        // against a duration of 0.5 counts as complete instead of costing one more frame.
        if (elapsed_ + 1e-6f < summonDuration_) return TaskStatus::Running;
        Done();
        return TaskStatus::Success;
    }

protected:
    // A derived step calls this first in its OnStart. Without the reset, a repeated step would
    // start with the old elapsed time and could end on its first update. With no spirit the
    // duration is 0, so the first update succeeds.
    void StartStep() {
        elapsed_ = 0;
        summonDuration_ = Spirit() ? Spirit()->GetDuration("Summon") : 0;
    }
    // Runs once as the time is up, just before the step reports success.
    virtual void Done() {}

private:
    float elapsed_ = 0, summonDuration_ = 0;
};

// The summoning light in front of the fighter.
class DoSpiritSummonVFX : public SummonStep {
public:
    void OnStart() override {
        StartStep();
        if (SpiritBehaviour* spirit = Spirit()) spirit->ShowSummonVFX();
    }
};

// The spirit appears beside its fighter, and then stands ready.
class DoSpiritSummonAnimation : public SummonStep {
public:
    void OnStart() override {
        StartStep();
        if (SpiritBehaviour* spirit = Spirit()) {
            spirit->SetActive(true);
            spirit->SummonSpiritAnimation();
        }
    }

protected:
    void Done() override {
        if (SpiritBehaviour* spirit = Spirit()) spirit->IdleSpiritAnimation();
    }
};

// A melee spirit walks up to the defender and stops in front of it.
class CheckDistanceSpirit : public SpiritTask {
public:
    void OnStart() override {
        Begin();
        SpiritBehaviour* spirit = Spirit();
        if (!spirit) {
            finished_ = true;
            return;
        }
        // The range is taken off along the attacker's direction, so the spirit stops on the
        // attacker's side. With a defender at 3, a range of 1.5 and direction 1 the target is 1.5;
        // mirrored, with the defender at -3 and direction -1, it is -1.5.
        const float target = V().CurrentDefender().CurrentPos -
                             spirit->meleeRange * static_cast<float>(V().CurrentAttacker().LocalDirecction);
        // A spirit already in place finishes here, without a flicker of the walking animation.
        if (std::abs(spirit->Position() - target) < 1e-5f) {
            finished_ = true;
            return;
        }
        spirit->MoveSpiritAnimation();
        spirit->MoveTo(target, spirit->walkSpeed, [this, spirit] {
            spirit->IdleSpiritAnimation();
            finished_ = true;
        });
    }
    TaskStatus OnUpdate() override { return Finished(); }
};

class DoSpiritAttackAnimation : public SpiritTask {
public:
    void OnStart() override {
        if (SpiritBehaviour* spirit = Spirit()) spirit->AttackSpiritAnimation();
    }
};

// The spirit's blow: what it does to the defender, and the strike it spends.
class SpiritualAttackFeedback : public SpiritTask {
public:
    int damage = 0;
    void OnStart() override {
        Begin();
        // The damage is read once at the start and kept for the moment the blow lands, which may
        // be many frames later. A turn without a recorded hit lands for 0.
        damage = V().HasHit() ? V().GetHitInfo().dmg : 0;
        SpiritBehaviour* spirit = Spirit();
        if (!spirit) {
            // Without a spirit no hit event would ever arrive and the task would run forever, so
            // the blow lands immediately.
            Lands();
            return;
        }
        // The connection must exist before the attack animation reaches its hit event, since only
        // that event leads to Strike.
        handlers_ += spirit->OnHitAnimation.Connect([this] { Strike(); });
    }
    TaskStatus OnUpdate() override { return Finished(); }

protected:
    virtual void Strike() = 0;
    // Both kinds of blow end here. It spends one spirit use even when the damage is 0, and setting
    // finished_ is what lets the task succeed, so a new Strike has to reach this method sooner or
    // later.
    void Lands() {
        CharacterBehaviour& attacker = V().CurrentAttacker();
        CharacterBehaviour& defender = V().CurrentDefender();
        defender.PlayHurtSound();
        attacker.UpdateSpiritCounter(-1);
        defender.LoseLife(damage);
        defender.SetSpiritualDamagedAnim();
        defender.SetDamageSpiritualBehaviour(damage);
        finished_ = true;
    }
};

class SpiritualAttackMeleeFeedback : public SpiritualAttackFeedback {
protected:
    // The effect and the damage fall in the same call, at the moment of the spirit's hit event.
    void Strike() override {
        V().CurrentAttacker().ShowHitVFXAndSound(V().CurrentDefender().CharacterChest());
        Lands();
    }
};

class SpiritualAttackDistanceFeedback : public SpiritualAttackFeedback {
protected:
    // The damage is handed over as the effect's callback, so the task keeps running until the
    // effect calls it. Strike is reached only through a spirit's event, which is why Spirit() is
    // used here without a null check.
    void Strike() override {
        Spirit()->ShowAttackDistanceVFX(V().CurrentDefender().CharacterHip(), [this] { Lands(); });
    }
};

// The spirit goes, and the backdrop brightens again.
class DoSpiritUnsummonAnimation : public SpiritTask {
public:
    void OnStart() override {
        V().CurrentAttacker().PlaySkillSound(SoundType::SpiritUnsummon);
        if (SpiritBehaviour* spirit = Spirit()) spirit->UnsummonSpiritAnimation();
        // Undoes the darkening begun by DoFighterSummonAnimation, and does so even when there is
        // no spirit to dismiss.
        V().ShowDramaticEffect(false);
    }
};

// The attacker jumps back to its place; its spirit waits there for the next call.
class FighterReturn : public TimedMove {
public:
    void OnStart() override {
        Begin();
        CharacterBehaviour& fighter = V().CurrentAttacker();
        if (auto* camera = CameraController::Instance()) camera->ResetCameraPosition();
        fighter.SetJumpIn();
        fighter.MoveTo(fighter.InitPos, secondsToGo, [this, &fighter] {
            fighter.ShowLandingVFX();
            fighter.SetIdle();
            // The spirit is put back only after the fighter has landed, so SpiritHome is asked for
            // with the fighter at its initial place.
            if (SpiritBehaviour* spirit = fighter.Spirit()) spirit->ReturnToInitPosition(fighter.SpiritHome());
            finished_ = true;
        });
    }
    static void Describe(Type<FighterReturn>& type) { DescribeMove(type); }
};

}  // namespace

// The shared bases SpiritTask, SummonStep and SpiritualAttackFeedback are left out, as they are
// not steps by themselves. A new task needs its own line here to be available by name.
void RegisterSpiritTasks() {
    Types::Register<IsSpiritualAttack, BehaviorTask>("IsSpiritualAttack");
    Types::Register<IsSpiritMelee, BehaviorTask>("IsSpiritMelee");
    Types::Register<FighterRetreat, BehaviorTask>("FighterRetreat");
    Types::Register<DoFighterSummonAnimation, BehaviorTask>("DoFighterSummonAnimation");
    Types::Register<DoSpiritSummonVFX, BehaviorTask>("DoSpiritSummonVFX");
    Types::Register<DoSpiritSummonAnimation, BehaviorTask>("DoSpiritSummonAnimation");
    Types::Register<CheckDistanceSpirit, BehaviorTask>("CheckDistanceSpirit");
    Types::Register<DoSpiritAttackAnimation, BehaviorTask>("DoSpiritAttackAnimation");
    Types::Register<SpiritualAttackMeleeFeedback, BehaviorTask>("SpiritualAttackMeleeFeedback");
    Types::Register<SpiritualAttackDistanceFeedback, BehaviorTask>("SpiritualAttackDistanceFeedback");
    Types::Register<DoSpiritUnsummonAnimation, BehaviorTask>("DoSpiritUnsummonAnimation");
    Types::Register<FighterReturn, BehaviorTask>("FighterReturn");
}

}  // namespace vashtel
