#include "combat/presentation/playback_task.h"
#include "platform/core/random.h"

#include <cmath>

namespace vashtel {

void RunTo(CharacterBehaviour& fighter, float x, float seconds, bool& finished) {
    if (std::abs(fighter.CurrentPos - x) < 1e-5f) {
        finished = true;
        return;
    }
    fighter.SetRun();
    fighter.EnableDust();
    fighter.MoveTo(x, seconds, [&fighter, &finished] {
        fighter.StopDust();
        // A fighter struck or striking on its way keeps that animation.
        if (fighter.IsRunning()) fighter.SetIdle();
        finished = true;
    });
}

namespace {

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

// The attacker runs at the defender, and the camera leans its way; with an early hit coming the task
// ends before arrival, so that the defender's blow meets the attacker on its way.
class GoToEnemy : public TimedMove {
public:
    float earlyFinishTime = 0.3f;
    void OnStart() override {
        Begin();
        timer_ = 0;
        early_ = V().IsEarlyHit();
        CharacterBehaviour& attacker = V().CurrentAttacker();
        if (auto* camera = CameraController::Instance()) {
            if (V().IsChar1CurrentAttacker()) {
                camera->MoveCameraRight();
            } else {
                camera->MoveCameraLeft();
            }
        }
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
        DescribeMove(type).Property("earlyFinishTime", &GoToEnemy::earlyFinishTime);
    }

private:
    float timer_ = 0;
    bool early_ = false;
};

// The attacker (or the defender) closes to striking distance of the other.
class CheckDistance : public TimedMove {
public:
    bool isAttacker = true;
    void OnStart() override {
        Begin();
        CharacterBehaviour& mover = isAttacker ? V().CurrentAttacker() : V().CurrentDefender();
        CharacterBehaviour& target = isAttacker ? V().CurrentDefender() : V().CurrentAttacker();
        // Only ever closer: a fighter within reach keeps its place.
        const float gap = std::abs(target.CurrentPos - mover.CurrentPos);
        if (gap <= mover.Reach() + 1e-3f) {
            finished_ = true;
            return;
        }
        RunTo(mover, mover.GetPositionToAttack(target.CurrentPos), secondsToGo, finished_);
    }
    static void Describe(Type<CheckDistance>& type) {
        DescribeMove(type).Property("isAttacker", &CheckDistance::isAttacker);
    }
};

// The defender back to its place.
class CheckDistanceComeBack : public TimedMove {
public:
    void OnStart() override {
        Begin();
        CharacterBehaviour& fighter = V().CurrentDefender();
        RunTo(fighter, fighter.InitPos, secondsToGo, finished_);
    }
    static void Describe(Type<CheckDistanceComeBack>& type) { DescribeMove(type); }
};

// The attacker turns and runs back to a point near its place, and the camera comes back to the middle.
class ComeBackAnimation : public TimedMove {
public:
    void OnStart() override {
        Begin();
        CharacterBehaviour& fighter = V().CurrentAttacker();
        const float angle = Random::Shared().Range(0.0f, 6.2831853f);
        const float distance = Random::Shared().Range(0.0f, 2.0f);
        // The floor is one line: the point's place along it.
        const float target = fighter.InitPos + distance * std::cos(angle);
        if (auto* camera = CameraController::Instance()) camera->ResetCameraPosition();
        if (std::abs(fighter.CurrentPos - target) < 1e-5f) {
            finished_ = true;
            return;
        }
        fighter.DoFlip();
        fighter.SetRun();
        fighter.EnableDust();
        fighter.MoveTo(target, secondsToGo, [this, &fighter] {
            fighter.StopDust();
            if (fighter.IsRunning()) fighter.SetIdle();
            fighter.DoFlip();
            finished_ = true;
        });
    }
    static void Describe(Type<ComeBackAnimation>& type) { DescribeMove(type); }
};

}  // namespace

void RegisterStageMovementTasks() {
    Types::Register<PrepareNextTurn, BehaviorTask>("PrepareNextTurn");
    Types::Register<PrepareAttack, BehaviorTask>("PrepareAttack");
    Types::Register<RemoveHitInfo, BehaviorTask>("RemoveHitInfo");
    Types::Register<IsThereNextHit, BehaviorTask>("IsThereNextHit");
    Types::Register<IsBattleFinish, BehaviorTask>("IsBattleFinish");
    Types::Register<TurnShown, BehaviorTask>("TurnShown");
    Types::Register<FighterPresentation, BehaviorTask>("FighterPresentation");
    Types::Register<GoToEnemy, BehaviorTask>("GoToEnemy");
    Types::Register<CheckDistance, BehaviorTask>("CheckDistance");
    Types::Register<ComeBackAnimation, BehaviorTask>("ComeBackAnimation");
    Types::Register<CheckDistanceComeBack, BehaviorTask>("CheckDistanceComeBack");
}

}  // namespace vashtel
