#pragma once

#include "platform/core/handle.h"
#include "platform/core/type.h"

#include <cstdint>

namespace vashtel {

class BehaviorTree;

// What a node reports to its parent; the numbers are those that content and logs show.
enum class TaskStatus : int { Failure = 1, Success = 2, Running = 3 };

// A leaf of a behaviour tree: content names its type, and its attributes set the type's properties.
// OnAwake runs once, at the tree's first start. OnStart runs when the tree enters the node, OnUpdate at the same visit
// and at each later tick while it reports Running.
class BehaviorTask : public Trackable {
public:
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }

    BehaviorTree& Tree() const { return *tree_; }
    // The object the tree's owner handed over for its tasks to work on.
    template <class T>
    T& Context() const;

    static void Describe(Type<BehaviorTask>&) {}

private:
    friend class TreeLoader;
    friend class BehaviorTree;
    BehaviorTree* tree_ = nullptr;
    std::uint32_t node_ = 0;
};

// A task that decides in its start step and reports the decision.
class ConditionTask : public BehaviorTask {
public:
    TaskStatus OnUpdate() override { return result_ ? TaskStatus::Success : TaskStatus::Failure; }

protected:
    bool result_ = false;
};

}  // namespace vashtel
