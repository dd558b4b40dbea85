#include "combat/presentation/playback_task.h"

#include <algorithm>

namespace vashtel {

namespace {

// The strike skill whose own hit this is, or None for a plain hit.
SkillEnum StrikeSkillOf(const SerializedHit& hit) {
    for (const SerializedSkill& use : hit.ski) {
        SkillEnum skill = SkillFromName(use.id);
        if (skill == SkillEnum::PerfectLunge || skill == SkillEnum::TreacherousBlow ||
            skill == SkillEnum::BrutalOnslaught) {
            return skill;
        }
    }
    return SkillEnum::None;
}

class ShouldTakeNewWeapon : public PlaybackCondition {
public:
    void OnStart() override { result_ = V().IsTakingNewWeapon(); }
};
class IsSpiritualAttack : public PlaybackCondition {
public:
    void OnStart() override {
        result_ = V().IsSpiritualAttack();
        if (result_)
            V().Log().FillAction({ActionTypeHighlight::SpiritualAttack, V().CurrentAttacker().objectId, "", ""});
    }
};
class IsEarlyHit : public PlaybackCondition {
public:
    void OnStart() override {
        result_ = V().IsEarlyHit();
        if (result_) V().Log().FillAction({ActionTypeHighlight::EarlyHit, V().CurrentDefender().objectId, "", ""});
    }
};
class IsSuccessCounterHit : public PlaybackCondition {
public:
    void OnStart() override {
        result_ = V().HasHit() && V().IsSuccessCounterHit();
        if (result_) V().Log().FillAction({ActionTypeHighlight::CounterAttack, V().CurrentDefender().objectId, "", ""});
    }
};

// The attacker draws its next weapon; the task ends when the weapon reaches the hand.
class TakeNewWeapon : public PlaybackTask {
public:
    void OnStart() override {
        Begin();
        CharacterBehaviour& fighter = V().CurrentAttacker();
        if (fighter.HoldsWeapon() || fighter.equippedWeapons.empty()) {
            finished_ = true;
            return;
        }
        handlers_ += fighter.OnNewWeapon.Connect([this] { finished_ = true; });
        fighter.TakeNewWeapon();
        fighter_ = &fighter;
        animation_ = fighter.Animation();
    }
    TaskStatus OnUpdate() override {
        if (!finished_ && fighter_->Animation() != animation_) finished_ = true;
        return Finished();
    }

private:
    CharacterBehaviour* fighter_ = nullptr;
    std::string animation_;
};

// Starts the strike: the attacker's hit, the defender's counter or the defender's early blow.
class DoAttackAnimation : public PlaybackTask {
public:
    bool isCounterHit = false;
    bool isEarlyHit = false;
    void OnStart() override {
        CombatVisualizer& v = V();
        if (isEarlyHit) {
            v.CurrentDefender().AttackAnimation(false, false);
        } else if (isCounterHit) {
            v.CurrentDefender().AttackAnimation(false, v.GetHitInfo().cou->crit);
        } else {
            const SerializedHit& hit = v.GetHitInfo();
            if (SkillEnum strike = StrikeSkillOf(hit); strike != SkillEnum::None) {
                v.CurrentAttacker().SetSkillStrike(strike);
            } else {
                v.CurrentAttacker().AttackAnimation(hit.multiHit, hit.crit);
            }
            if (hit.crit) v.CurrentAttacker().OnCriticalHit.Emit();
        }
    }
    static void Describe(Type<DoAttackAnimation>& type) {
        type.Property("isCounterHit", &DoAttackAnimation::isCounterHit)
            .Property("isEarlyHit", &DoAttackAnimation::isEarlyHit);
    }
};

// What a blow does when it lands, and the wait for the strike to end. A strike that another
// animation cuts short still lands, so that no blow is ever lost.
class BlowFeedback : public PlaybackTask {
public:
    void OnStart() override {
        Begin();
        landed_ = false;
        striker_ = &Striker();
        animation_ = striker_->Animation();
        handlers_ += striker_->OnHitAttackAnimation.Connect([this] { Land(); });
        handlers_ += striker_->OnEndAttackAnimation.Connect([this] { finished_ = landed_; });
    }
    TaskStatus OnUpdate() override {
        if (!finished_ && striker_->Animation() != animation_) {
            Land();
            finished_ = true;
        }
        return Finished();
    }

protected:
    virtual CharacterBehaviour& Striker() = 0;
    virtual void Apply() = 0;
    // The blow of dmg on a fighter, with its reaction and its log line.
    void Hurt(CharacterBehaviour& target, int damage, bool critical) {
        if (critical) {
            target.SetCriticalDamagedAnim();
        } else {
            target.SetDamagedAnim();
        }
        target.LoseLife(damage);
        V().Log().FillAction({critical ? ActionTypeHighlight::DamageCritic : ActionTypeHighlight::Damage, "",
                              target.objectId, std::to_string(damage)});
    }

private:
    void Land() {
        if (landed_) return;
        landed_ = true;
        Apply();
    }

    CharacterBehaviour* striker_ = nullptr;
    std::string animation_;
    bool landed_ = false;
};

class DamageFeedback : public BlowFeedback {
protected:
    CharacterBehaviour& Striker() override { return V().CurrentAttacker(); }
    void Apply() override {
        CombatVisualizer& v = V();
        const SerializedHit& hit = v.GetHitInfo();
        CharacterBehaviour& attacker = v.CurrentAttacker();
        CharacterBehaviour& defender = v.CurrentDefender();
        if (hit.dodg) {
            defender.SetDodge();
            v.Log().FillAction({ActionTypeHighlight::MissHit, "", defender.objectId, ""});
            return;
        }
        if (hit.bloc) {
            defender.SetBlockRecoil();
            v.Log().FillAction({ActionTypeHighlight::BlockedHit, "", defender.objectId, ""});
            defender.LoseLife(hit.dmg);
        } else {
            Hurt(defender, hit.dmg, hit.crit);
        }
        if (hit.brok) attacker.UnequipWeapon(true);
        // A blocked blow disarms as well as a clean one.
        if (hit.disa) defender.UnequipWeapon(false);
    }
};

class DamageCounterFeedback : public BlowFeedback {
protected:
    CharacterBehaviour& Striker() override { return V().CurrentDefender(); }
    void Apply() override {
        const SerializedCounterHit& counter = *V().GetHitInfo().cou;
        Hurt(V().CurrentAttacker(), counter.dmg, counter.crit);
        if (counter.brok) V().CurrentDefender().UnequipWeapon(true);
    }
};

class EarlyHitFeedback : public BlowFeedback {
protected:
    CharacterBehaviour& Striker() override { return V().CurrentDefender(); }
    void Apply() override {
        const SerializedEarlyHit& early = *V().GetTurnInfo().eHit;
        Hurt(V().CurrentAttacker(), early.dmg, false);
        if (early.brok) V().CurrentDefender().UnequipWeapon(true);
    }
};

// The attacker calls its spirit; the task ends with the summoning animation.
class DoFighterSummonAnimation : public PlaybackTask {
public:
    void OnStart() override {
        Begin();
        CharacterBehaviour& fighter = V().CurrentAttacker();
        handlers_ += fighter.OnEndSummonAnimation.Connect([this] { finished_ = true; });
        fighter.SetSummonSpirit();
        fighter_ = &fighter;
    }
    TaskStatus OnUpdate() override {
        if (!finished_ && fighter_->Animation() != "summonSpirit") finished_ = true;
        return Finished();
    }

private:
    CharacterBehaviour* fighter_ = nullptr;
};

// The spirit's strike reaches the defender after its flight; one strike of the spirit is spent.
class SpiritualAttackFeedback : public PlaybackTask {
public:
    float flightTime = 0.6f;
    void OnStart() override { timer_ = 0; }
    TaskStatus OnUpdate() override {
        timer_ += V().DeltaTime();
        if (timer_ < flightTime) return TaskStatus::Running;
        CombatVisualizer& v = V();
        const int damage = v.HasHit() ? v.GetHitInfo().dmg : 0;
        v.CurrentDefender().SetSpiritualDamagedAnim();
        v.CurrentDefender().LoseLife(damage);
        v.Log().FillAction({ActionTypeHighlight::Damage, "", v.CurrentDefender().objectId, std::to_string(damage)});
        v.CurrentAttacker().UpdateSpiritCounter(-1);
        return TaskStatus::Success;
    }
    static void Describe(Type<SpiritualAttackFeedback>& type) {
        type.Property("flightTime", &SpiritualAttackFeedback::flightTime);
    }

private:
    float timer_ = 0;
};

}  // namespace

void RegisterBlowTasks() {
    Types::Register<ShouldTakeNewWeapon, BehaviorTask>("ShouldTakeNewWeapon");
    Types::Register<IsSpiritualAttack, BehaviorTask>("IsSpiritualAttack");
    Types::Register<IsEarlyHit, BehaviorTask>("IsEarlyHit");
    Types::Register<IsSuccessCounterHit, BehaviorTask>("IsSuccessCounterHit");
    Types::Register<TakeNewWeapon, BehaviorTask>("TakeNewWeapon");
    Types::Register<DoAttackAnimation, BehaviorTask>("DoAttackAnimation");
    Types::Register<DamageFeedback, BehaviorTask>("DamageFeedback");
    Types::Register<DamageCounterFeedback, BehaviorTask>("DamageCounterFeedback");
    Types::Register<EarlyHitFeedback, BehaviorTask>("EarlyHitFeedback");
    Types::Register<DoFighterSummonAnimation, BehaviorTask>("DoFighterSummonAnimation");
    Types::Register<SpiritualAttackFeedback, BehaviorTask>("SpiritualAttackFeedback");
}

}  // namespace vashtel
