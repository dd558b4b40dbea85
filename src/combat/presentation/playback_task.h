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

// A playback condition: decides when it starts, from the visualizer.
class PlaybackCondition : public ConditionTask {
protected:
    CombatVisualizer& V() const { return Context<CombatVisualizer>(); }
};

void RegisterStageMovementTasks();
void RegisterBlowTasks();
void RegisterSkillDisplayTasks();

}  // namespace vashtel
