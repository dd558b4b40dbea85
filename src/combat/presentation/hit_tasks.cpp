#include "combat/presentation/playback_task.h"

namespace vashtel {

namespace {

class ShouldTakeNewWeapon : public PlaybackCondition {
public:
    void OnStart() override { result_ = V().IsTakingNewWeapon(); }
};

class IsEarlyHit : public PlaybackCondition {
public:
    void OnStart() override {
        result_ = V().IsEarlyHit();
        if (result_) V().Log().FillAction({ActionTypeHighlight::EarlyHit, V().CurrentDefender().objectId, "", ""});
    }
};

class IsMultiHit : public PlaybackCondition {
public:
    void OnStart() override {
        result_ = V().IsMultiHit();
        if (result_)
            V().Log().FillAction({ActionTypeHighlight::ConsecutiveHit, V().CurrentAttacker().objectId, "", ""});
    }
};

class IsSuccessCounterHit : public PlaybackCondition {
public:
    void OnStart() override {
        result_ = V().HasHit() && V().IsSuccessCounterHit();
        if (result_) V().Log().FillAction({ActionTypeHighlight::CounterAttack, V().CurrentDefender().objectId, "", ""});
    }
};

// The hit outcomes that the tree branches on, kept in the tree's shared flags as well.
template <bool Blocked>
class HitOutcome : public PlaybackCondition {
public:
    Shared<bool> flag;
    void OnStart() override {
        result_ = V().HasHit() && (Blocked ? V().IsBlockedHit() : V().IsDodgedHit());
        flag = result_;
    }
    static void Describe(Type<HitOutcome>& type) {
        type.Property(Blocked ? "isBlocked" : "isDodgedHit", &HitOutcome::flag);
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

// Starts the strike: the attacker's hit, the defender's counter or the defender's early blow. A
// counter strikes with its own critical flag, so that its swing matches the number it shows.
class DoAttackAnimation : public PlaybackTask {
public:
    bool isCounterHit = false;
    bool isEarlyHit = false;
    void OnStart() override {
        CombatVisualizer& v = V();
        CharacterBehaviour& striker = isCounterHit ? v.CurrentDefender() : v.CurrentAttacker();
        if (isEarlyHit) {
            striker.AttackAnimation(false, false);
        } else if (isCounterHit) {
            striker.AttackAnimation(false, v.HasHit() && v.IsSuccessCounterHit() && v.GetCounterHitInfo().crit);
        } else {
            const SerializedHit& hit = v.GetHitInfo();
            striker.AttackAnimation(hit.multiHit, hit.crit);
        }
        striker.SetLayerPriority(true);
    }
    static void Describe(Type<DoAttackAnimation>& type) {
        type.Property("isCounterHit", &DoAttackAnimation::isCounterHit)
            .Property("isEarlyHit", &DoAttackAnimation::isEarlyHit);
    }
};

// A blow that throws its target back before it lands, further when it is critical.
class KnockbackBlow : public BlowTask {
public:
    float knockbackDistance = 1, knockbackCriticalDistance = 2, knockbackDuration = 0.25f;

protected:
    template <class T>
    static void DescribeKnockback(Type<T>& type) {
        type.Property("knockbackDistance", static_cast<float T::*>(&KnockbackBlow::knockbackDistance))
            .Property("knockbackCriticalDistance", static_cast<float T::*>(&KnockbackBlow::knockbackCriticalDistance))
            .Property("knockbackDuration", static_cast<float T::*>(&KnockbackBlow::knockbackDuration));
    }
    void Strike(CharacterBehaviour& striker, CharacterBehaviour& target, int damage, bool critical, bool broken,
                bool disarms) {
        target.Knockback(striker, critical ? knockbackCriticalDistance : knockbackDistance, knockbackDuration);
        StrikeLands(striker, target, damage, critical, broken, disarms, true);
    }
};

// The attacker's blow lands: knockback, effect, number, reaction, the weapons it breaks or knocks
// away, and the health it costs.
class DamageFeedback : public KnockbackBlow {
public:
    static void Describe(Type<DamageFeedback>& type) { DescribeKnockback(type); }

protected:
    CharacterBehaviour& Striker() override { return V().CurrentAttacker(); }
    void Land() override {
        const SerializedHit& hit = V().GetHitInfo();
        Strike(V().CurrentAttacker(), V().CurrentDefender(), hit.dmg, hit.crit, hit.brok, hit.disa);
    }
};

// The defender's counter lands on the attacker; a counter never disarms.
class DamageCounterFeedback : public KnockbackBlow {
public:
    static void Describe(Type<DamageCounterFeedback>& type) { DescribeKnockback(type); }

protected:
    CharacterBehaviour& Striker() override { return V().CurrentDefender(); }
    void Land() override {
        const SerializedCounterHit& counter = V().GetCounterHitInfo();
        Strike(V().CurrentDefender(), V().CurrentAttacker(), counter.dmg, counter.crit, counter.brok, false);
    }
};

// The defender strikes first, as the attacker arrives.
class EarlyHitFeedback : public BlowTask {
public:
    void OnStart() override {
        BlowTask::OnStart();
        V().CurrentDefender().ShowEarlyVFX();
        V().CurrentAttacker().PlayEarlyHitSound();
    }

protected:
    CharacterBehaviour& Striker() override { return V().CurrentDefender(); }
    void Land() override {
        const SerializedEarlyHit& early = V().GetEarlyHitInfo();
        StrikeLands(V().CurrentDefender(), V().CurrentAttacker(), early.dmg, false, early.brok, false, true);
    }
};

// The defender blocks: the guard goes up at the charge, and the blow still costs the recorded damage
// and may break the attacker's weapon or knock the defender's away.
class BlockedHitAnimation : public BlowTask {
public:
    void OnStart() override {
        BlowTask::OnStart();
        CharacterBehaviour& defender = V().CurrentDefender();
        V().Log().FillAction({ActionTypeHighlight::BlockedHit, "", defender.objectId, ""});
        handlers_ += V().CurrentAttacker().OnChargedAttackAnimation.Connect([&defender] { defender.SetBlockPose(); });
    }

protected:
    CharacterBehaviour& Striker() override { return V().CurrentAttacker(); }
    void Land() override {
        const SerializedHit& hit = V().GetHitInfo();
        CharacterBehaviour& attacker = V().CurrentAttacker();
        CharacterBehaviour& defender = V().CurrentDefender();
        if (hit.crit) {
            defender.SetDamageCriticalBehaviour(hit.dmg);
        } else {
            defender.SetDamageBehaviour(hit.dmg);
        }
        if (hit.brok) attacker.UnequipWeapon(true);
        defender.SetBlock();
        defender.SetBlockRecoil();
        defender.OnBlockAnimation(attacker.CurrentWeaponItem());
        defender.LoseLife(hit.dmg);
        // The blocked blow knocks the weapon away all the same; the figure shows the loss.
        if (hit.disa) defender.UnequipWeapon(false);
        attacker.SetLayerPriority(false);
    }
};

// The defender steps aside as the blow comes.
class MissHitAnimation : public BlowTask {
public:
    float xDistance = -2, jumpHeight = 2;
    void OnStart() override {
        BlowTask::OnStart();
        V().Log().FillAction({ActionTypeHighlight::MissHit, "", V().CurrentDefender().objectId, ""});
    }
    static void Describe(Type<MissHitAnimation>& type) {
        type.Property("xDistance", &MissHitAnimation::xDistance).Property("jumpHeight", &MissHitAnimation::jumpHeight);
    }

protected:
    bool LandsOnCharge() const override { return true; }
    CharacterBehaviour& Striker() override { return V().CurrentAttacker(); }
    void Land() override {
        const SerializedHit& hit = V().GetHitInfo();
        CharacterBehaviour& defender = V().CurrentDefender();
        defender.SetMiss();
        defender.SetDodge();
        defender.PlayMissSound();
        // A record that breaks or disarms on a dodge keeps the stage with the fight.
        if (hit.brok) V().CurrentAttacker().UnequipWeapon(true);
        if (hit.disa) defender.UnequipWeapon(false);
        V().CurrentAttacker().SetLayerPriority(false);
    }
};

// The end of the record: the winner's pose, the loser's, and the finish event first.
class BattleFinish : public PlaybackTask {
public:
    void OnStart() override {
        CombatVisualizer& v = V();
        v.FinishBattle();
        CharacterBehaviour* winner = v.Char1();
        CharacterBehaviour* loser = v.Char2();
        if (v.GetWinner() == v.Char2()->objectId) std::swap(winner, loser);
        winner->SetVictory();
        loser->SetDefeat();
        v.Log().FillAction({ActionTypeHighlight::Death, winner->objectId, "", ""});
    }
};

}  // namespace

void BlowTask::OnStart() {
    Begin();
    landed_ = false;
    sinceLanding_ = 0;
    striker_ = &Striker();
    animation_ = striker_->Animation();
    handlers_ += striker_->OnHitAttackAnimation.Connect([this] { LandOnce(); });
    if (LandsOnCharge()) handlers_ += striker_->OnChargedAttackAnimation.Connect([this] { LandOnce(); });
    handlers_ += striker_->OnEndAttackAnimation.Connect([this] { finished_ = landed_; });
}

TaskStatus BlowTask::OnUpdate() {
    // A strike that another animation cuts short still lands, so that no blow is ever lost.
    if (!finished_ && striker_->Animation() != animation_) {
        LandOnce();
        finished_ = true;
    }
    // The next step may start during the follow-through.
    if (landed_) sinceLanding_ += V().DeltaTime();
    if (landed_ && (LandsOnCharge() || sinceLanding_ >= followThrough)) finished_ = true;
    return Finished();
}

void BlowTask::LandOnce() {
    if (landed_) return;
    landed_ = true;
    Land();
}

void StrikeLands(CharacterBehaviour& striker, CharacterBehaviour& target, int damage, bool critical, bool broken,
                 bool disarms, bool reacts) {
    if (critical) {
        striker.ShowCritVFXAndSound(target.CharacterChest());
        target.SetDamageCriticalBehaviour(damage);
        if (reacts) target.SetCriticalDamagedAnim();
    } else {
        striker.ShowHitVFXAndSound(target.CharacterChest());
        target.SetDamageBehaviour(damage);
        if (reacts) target.SetDamagedAnim();
    }
    if (reacts) target.PlayHurtSound();
    if (broken) striker.UnequipWeapon(true);
    if (disarms) target.UnequipWeapon(false);
    target.LoseLife(damage);
    striker.SetLayerPriority(false);
}

void RegisterBlowTasks() {
    Types::Register<ShouldTakeNewWeapon, BehaviorTask>("ShouldTakeNewWeapon");
    Types::Register<IsEarlyHit, BehaviorTask>("IsEarlyHit");
    Types::Register<IsMultiHit, BehaviorTask>("IsMultiHit");
    Types::Register<IsSuccessCounterHit, BehaviorTask>("IsSuccessCounterHit");
    Types::Register<HitOutcome<true>, BehaviorTask>("IsBlockedHit");
    Types::Register<HitOutcome<false>, BehaviorTask>("IsDodgedHit");
    Types::Register<TakeNewWeapon, BehaviorTask>("TakeNewWeapon");
    Types::Register<DoAttackAnimation, BehaviorTask>("DoAttackAnimation");
    Types::Register<DamageFeedback, BehaviorTask>("DamageFeedback");
    Types::Register<DamageCounterFeedback, BehaviorTask>("DamageCounterFeedback");
    Types::Register<EarlyHitFeedback, BehaviorTask>("EarlyHitFeedback");
    Types::Register<BlockedHitAnimation, BehaviorTask>("BlockedHitAnimation");
    Types::Register<MissHitAnimation, BehaviorTask>("MissHitAnimation");
    Types::Register<BattleFinish, BehaviorTask>("BattleFinish");
}

}  // namespace vashtel
