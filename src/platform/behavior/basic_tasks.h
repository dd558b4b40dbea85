#pragma once

#include "platform/behavior/behavior_task.h"
#include "platform/behavior/shared_variables.h"

namespace vashtel {

// Sets a shared variable to a value written in the tree ("variable" is bound with "$name").
template <class T>
class SetVariable : public BehaviorTask {
public:
    Shared<T> variable;
    T value{};

    void OnStart() override { variable = value; }

    static void Describe(Type<SetVariable>& type) {
        type.Property("variable", &SetVariable::variable).Property("value", &SetVariable::value);
    }
};

// Reports whether a shared flag is set.
class CheckBool : public BehaviorTask {
public:
    Shared<bool> variable;

    TaskStatus OnUpdate() override { return variable.Get() ? TaskStatus::Success : TaskStatus::Failure; }

    static void Describe(Type<CheckBool>& type) { type.Property("variable", &CheckBool::variable); }
};

// Reports Running for a number of ticks before it succeeds, for trees that wait between steps.
class WaitTicks : public BehaviorTask {
public:
    int ticks = 1;

    void OnStart() override { left_ = ticks; }
    TaskStatus OnUpdate() override { return left_-- > 0 ? TaskStatus::Running : TaskStatus::Success; }

    static void Describe(Type<WaitTicks>& type) { type.Property("ticks", &WaitTicks::ticks); }

private:
    int left_ = 0;
};

// Registers the task base and the tasks above under their content names.
void RegisterBehaviorTypes();

}  // namespace vashtel
