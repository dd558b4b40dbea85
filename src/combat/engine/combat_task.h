#pragma once

#include "combat/engine/combat_equations.h"
#include "combat/engine/combat_host.h"
#include "platform/behavior/behavior_task.h"
#include "platform/behavior/shared_variables.h"

namespace vashtel {

// A step of the combat tree: it reaches the fight through the host that runs the tree.
class CombatTask : public BehaviorTask {
public:
    SerializedCombatBehaviour& Host() const { return Context<SerializedCombatBehaviour>(); }
};

// A combat step that decides in its start step and reports its decision to the tree.
class CombatCondition : public CombatTask {
public:
    TaskStatus OnUpdate() override { return result_ ? TaskStatus::Success : TaskStatus::Failure; }

protected:
    bool result_ = false;
};

void RegisterTurnTasks();
void RegisterHitTasks();
void RegisterSkillTasks();

}  // namespace vashtel
