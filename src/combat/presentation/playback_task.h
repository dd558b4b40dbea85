#pragma once

#include "combat/presentation/combat_visualizer.h"
#include "platform/behavior/behavior_task.h"

namespace vashtel {

// The base of the playback tasks: the visualizer they read and move, and the handlers they hold on
// the fighters' events while they run.
class PlaybackTask : public BehaviorTask {
protected:
    CombatVisualizer& V() const { return Context<CombatVisualizer>(); }
    // Ends the handlers of the last run and marks the task unfinished.
    void Begin() {
        handlers_.Clear();
        finished_ = false;
    }
    TaskStatus Finished() {
        if (!finished_) return TaskStatus::Running;
        handlers_.Clear();
        return TaskStatus::Success;
    }

    Connections handlers_;
    bool finished_ = false;
};

// A movement with the shared time of the tree's moves, half a second unless the tree says otherwise.
class TimedMove : public PlaybackTask {
public:
    Shared<float> secondsToGo;
    void OnAwake() override {
        if (!secondsToGo.IsBound() && secondsToGo.Get() == 0) secondsToGo = 0.5f;
    }
    TaskStatus OnUpdate() override { return Finished(); }

protected:
    template <class T>
    static Type<T>& DescribeMove(Type<T>& type) {
        return type.Property("secondsToGo", static_cast<Shared<float> T::*>(&TimedMove::secondsToGo));
    }
};

// A step that waits for a striker's blow to land and then shows what it does. The blow lands on the
// striker's hit event (or its charge, for a dodge); a strike that another animation cuts short lands
// then, so that no blow is ever lost and no step waits for an event that will not come. The step ends
// with the strike.
class BlowTask : public PlaybackTask {
public:
    // Game seconds of the strike's follow-through that the step waits for after the blow lands.
    float followThrough = 0.3f;
    void OnStart() override;
    TaskStatus OnUpdate() override;

protected:
    virtual CharacterBehaviour& Striker() = 0;
    virtual void Land() = 0;
    virtual bool LandsOnCharge() const { return false; }
    bool Landed() const { return landed_; }

private:
    void LandOnce();
    CharacterBehaviour* striker_ = nullptr;
    std::string animation_;
    bool landed_ = false;
    float sinceLanding_ = 0;
};

// What a blow of damage does when it lands: the striker's effect and sound, the target's number,
// reaction and cry (when it reacts), the weapons broken or knocked away, and the health lost.
void StrikeLands(CharacterBehaviour& striker, CharacterBehaviour& target, int damage, bool critical, bool broken,
                 bool disarms, bool reacts);

// A playback condition: decides when it starts, from the visualizer.
class PlaybackCondition : public ConditionTask {
protected:
    CombatVisualizer& V() const { return Context<CombatVisualizer>(); }
};

// Runs a fighter to x over the given time with the run animation and the dust, idle on arrival; a
// fighter already there sets finished at once.
void RunTo(CharacterBehaviour& fighter, float x, float seconds, bool& finished);

void RegisterStageMovementTasks();
void RegisterBlowTasks();
void RegisterSpiritTasks();
void RegisterSkillDisplayTasks();

}  // namespace vashtel
