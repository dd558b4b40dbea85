#include "combat/presentation/playback_task.h"

#include <cmath>

namespace vashtel {

namespace {

// Runs a fighter to x over the given time with the run animation, idle on arrival; a fighter already
// there finishes at once.
void RunTo(CharacterBehaviour& fighter, float x, float seconds, bool& finished) {
    if (std::abs(fighter.CurrentPos - x) < 1e-5f) {
        finished = true;
        return;
    }
    fighter.SetRun();
    fighter.MoveTo(x, seconds, [&fighter, &finished] {
        // A fighter struck or striking on its way keeps that animation.
        if (fighter.IsRunning()) fighter.SetIdle();
        finished = true;
    });
}

class PrepareNextTurn : public PlaybackTask {
public:
    void OnStart() override { V().NextTurn(); }
};

class PrepareAttack : public PlaybackTask {
public:
    Shared<bool> isDodgedHit;
    Shared<bool> isBlockedHit;
    void OnStart() override {
        isDodgedHit = false;
        isBlockedHit = false;
        V().NextHit();
    }
    static void Describe(Type<PrepareAttack>& type) {
        type.Property("isDodgedHit", &PrepareAttack::isDodgedHit)
            .Property("isBlockedHit", &PrepareAttack::isBlockedHit);
    }
};

class RemoveHitInfo : public PlaybackTask {
public:
    void OnStart() override { V().RemoveLastHit(); }
};

// Whether the current turn still has a hit to show.
class IsThereNextHit : public PlaybackCondition {
public:
    void OnStart() override { result_ = V().HasHit(); }
};

class IsBattleFinish : public PlaybackCondition {
public:
    void OnStart() override { result_ = !V().IsThereNextTurn(); }
};

// Tells the stage's listeners that a turn has been shown to its end.
class TurnShown : public PlaybackTask {
public:
    void OnStart() override { V().OnTurnShown.Emit(V().GetTurnInfo()); }
};

class BattleFinish : public PlaybackTask {
public:
    void OnStart() override {
        CombatVisualizer& v = V();
        const std::string winner = v.GetWinner();
        for (CharacterBehaviour* fighter : {v.Char1(), v.Char2()}) {
            if (fighter->objectId == winner) {
                fighter->SetVictory();
            } else {
                fighter->SetDefeat();
            }
        }
        v.Log().FillAction({ActionTypeHighlight::Death, winner, "", ""});
        v.FinishBattle();
    }
};

// Both fighters run in from outside the stage to their places.
class FighterPresentation : public PlaybackTask {
public:
    float seconds = 2;
    void OnStart() override {
        Begin();
        one_ = two_ = false;
        RunTo(*V().Char1(), V().Char1()->InitPos, seconds, one_);
        RunTo(*V().Char2(), V().Char2()->InitPos, seconds, two_);
    }
    TaskStatus OnUpdate() override { return one_ && two_ ? TaskStatus::Success : TaskStatus::Running; }
    static void Describe(Type<FighterPresentation>& type) { type.Property("seconds", &FighterPresentation::seconds); }

private:
    bool one_ = false, two_ = false;
};

// The attacker runs at the defender; with an early hit coming the task ends before arrival, so that
// the defender's blow meets the attacker on its way.
class GoToEnemy : public PlaybackTask {
public:
    Shared<float> secondsToGo;
    float earlyFinishTime = 0.3f;
    void OnAwake() override {
        if (!secondsToGo.IsBound() && secondsToGo.Get() == 0) secondsToGo = 0.5f;
    }
    void OnStart() override {
        Begin();
        timer_ = 0;
        early_ = V().IsEarlyHit();
        CharacterBehaviour& attacker = V().CurrentAttacker();
        RunTo(attacker, attacker.GetPositionToAttack(V().CurrentDefender().CurrentPos), secondsToGo, finished_);
    }
    TaskStatus OnUpdate() override {
        if (!finished_) {
            timer_ += V().DeltaTime();
            if (early_ && timer_ >= secondsToGo.Get() - earlyFinishTime) return TaskStatus::Success;
        }
        return Finished();
    }
    static void Describe(Type<GoToEnemy>& type) {
        type.Property("secondsToGo", &GoToEnemy::secondsToGo).Property("earlyFinishTime", &GoToEnemy::earlyFinishTime);
    }

private:
    float timer_ = 0;
    bool early_ = false;
};

// The attacker (or the defender) closes to striking distance of the other.
class CheckDistance : public PlaybackTask {
public:
    Shared<float> secondsToGo;
    bool isAttacker = true;
    void OnAwake() override {
        if (!secondsToGo.IsBound() && secondsToGo.Get() == 0) secondsToGo = 0.5f;
    }
    void OnStart() override {
        Begin();
        CharacterBehaviour& mover = isAttacker ? V().CurrentAttacker() : V().CurrentDefender();
        CharacterBehaviour& target = isAttacker ? V().CurrentDefender() : V().CurrentAttacker();
        // Only ever closer: a fighter within reach keeps its place.
        const float x = mover.GetPositionToAttack(target.CurrentPos);
        const float gap = std::abs(target.CurrentPos - mover.CurrentPos);
        if (gap <= mover.Reach() + 1e-3f) {
            finished_ = true;
            return;
        }
        RunTo(mover, x, secondsToGo, finished_);
    }
    TaskStatus OnUpdate() override { return Finished(); }
    static void Describe(Type<CheckDistance>& type) {
        type.Property("secondsToGo", &CheckDistance::secondsToGo).Property("isAttacker", &CheckDistance::isAttacker);
    }
};

// A fighter back to its place: the attacker with ComeBackAnimation, the defender with
// CheckDistanceComeBack.
template <bool Attacker>
class ReturnHome : public PlaybackTask {
public:
    Shared<float> secondsToGo;
    void OnAwake() override {
        if (!secondsToGo.IsBound() && secondsToGo.Get() == 0) secondsToGo = 0.5f;
    }
    void OnStart() override {
        Begin();
        CharacterBehaviour& fighter = Attacker ? V().CurrentAttacker() : V().CurrentDefender();
        RunTo(fighter, fighter.InitPos, secondsToGo, finished_);
    }
    TaskStatus OnUpdate() override { return Finished(); }
    static void Describe(Type<ReturnHome>& type) { type.Property("secondsToGo", &ReturnHome::secondsToGo); }
};

}  // namespace

void RegisterStageMovementTasks() {
    Types::Register<PrepareNextTurn, BehaviorTask>("PrepareNextTurn");
    Types::Register<PrepareAttack, BehaviorTask>("PrepareAttack");
    Types::Register<RemoveHitInfo, BehaviorTask>("RemoveHitInfo");
    Types::Register<IsThereNextHit, BehaviorTask>("IsThereNextHit");
    Types::Register<IsBattleFinish, BehaviorTask>("IsBattleFinish");
    Types::Register<TurnShown, BehaviorTask>("TurnShown");
    Types::Register<BattleFinish, BehaviorTask>("BattleFinish");
    Types::Register<FighterPresentation, BehaviorTask>("FighterPresentation");
    Types::Register<GoToEnemy, BehaviorTask>("GoToEnemy");
    Types::Register<CheckDistance, BehaviorTask>("CheckDistance");
    Types::Register<ReturnHome<true>, BehaviorTask>("ComeBackAnimation");
    Types::Register<ReturnHome<false>, BehaviorTask>("CheckDistanceComeBack");
}

}  // namespace vashtel
