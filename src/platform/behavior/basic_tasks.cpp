/*
 * Fills the type registry in which the tree loader looks up element names, so it must run before
 * trees with these tasks load.
 */
#include "platform/behavior/basic_tasks.h"

namespace vashtel {

void RegisterBehaviorTypes() {
    Types::Register<BehaviorTask>("BehaviorTask");
    Types::Register<SetVariable<bool>, BehaviorTask>("SetBool");
    Types::Register<SetVariable<int>, BehaviorTask>("SetInt");
    Types::Register<SetVariable<float>, BehaviorTask>("SetFloat");
    Types::Register<CheckBool, BehaviorTask>("CheckBool");
    Types::Register<WaitTicks, BehaviorTask>("WaitTicks");
}

}  // namespace vashtel
