#include "platform/behavior/behavior_tree.h"

namespace vashtel {

void BehaviorTree::Start() {
    if (!awake_) {
        awake_ = true;
        for (auto& task : tasks_) task->OnAwake();
    }
    for (Node& node : nodes_) {
        node.running = false;
        node.current = 0;
        node.repeatDone = 0;
    }
    enabled_ = !nodes_.empty();
}

void BehaviorTree::SetSkipped(const BehaviorTask& task, bool skipped, TaskStatus result) {
    Node& node = nodes_[task.node_];
    if (node.task != &task) return;
    node.skipped = skipped;
    node.skipResult = result;
}

TaskStatus BehaviorTree::Tick() {
    if (!enabled_) return last_;
    last_ = Run(0);
    if (last_ != TaskStatus::Running) enabled_ = false;
    return last_;
}

TaskStatus BehaviorTree::Run(std::uint32_t index) {
    Node& node = nodes_[index];
    // Leaves are most of the visits, so they take the short way.
    if (node.kind == NodeKind::Task) [[likely]] {
        if (node.skipped) return node.skipResult;
        if (!node.running) node.task->OnStart();
        TaskStatus status = enabled_ ? node.task->OnUpdate() : TaskStatus::Failure;
        node.running = status == TaskStatus::Running;
        return status;
    }
    if (!node.running) {
        node.current = 0;
        node.repeatDone = 0;
    }
    TaskStatus status;
    switch (node.kind) {
        case NodeKind::Sequence: status = RunSequence(node, TaskStatus::Failure); break;
        case NodeKind::Selector: status = RunSequence(node, TaskStatus::Success); break;
        case NodeKind::Parallel: status = RunParallel(node); break;
        case NodeKind::Repeat: status = RunRepeat(node); break;
        default: {
            status = Run(children_[node.firstChild]);
            if (status == TaskStatus::Running) break;
            if (node.kind == NodeKind::Invert) {
                status = status == TaskStatus::Success ? TaskStatus::Failure : TaskStatus::Success;
            } else {
                status = node.kind == NodeKind::ForceSuccess ? TaskStatus::Success : TaskStatus::Failure;
            }
        }
    }
    node.running = status == TaskStatus::Running;
    return status;
}

// A sequence stops at its first failure, a selector at its first success.
TaskStatus BehaviorTree::RunSequence(Node& node, TaskStatus stopOn) {
    for (; node.current < node.childCount; ++node.current) {
        TaskStatus status = Run(children_[node.firstChild + node.current]);
        if (!enabled_) return TaskStatus::Failure;
        if (status == TaskStatus::Running || status == stopOn) return status;
    }
    return stopOn == TaskStatus::Failure ? TaskStatus::Success : TaskStatus::Failure;
}

// Ticks every child that has not finished; fails as soon as one fails, succeeds once all have.
TaskStatus BehaviorTree::RunParallel(Node& node) {
    bool starting = !node.running;
    bool running = false;
    for (std::uint32_t i = 0; i < node.childCount; ++i) {
        std::uint32_t child = children_[node.firstChild + i];
        // A child that finished in an earlier tick of this run is not run again.
        if (!starting && !nodes_[child].running && (node.current & (1u << (i & 31)))) continue;
        TaskStatus status = Run(child);
        if (!enabled_) return TaskStatus::Failure;
        if (status == TaskStatus::Failure) {
            for (std::uint32_t j = 0; j < node.childCount; ++j) nodes_[children_[node.firstChild + j]].running = false;
            return TaskStatus::Failure;
        }
        if (status == TaskStatus::Running) {
            running = true;
        } else {
            node.current |= 1u << (i & 31);
        }
    }
    return running ? TaskStatus::Running : TaskStatus::Success;
}

// Runs its child again and again within the same tick; a count of 0 repeats until the tree stops or
// the child reports the awaited result.
TaskStatus BehaviorTree::RunRepeat(Node& node) {
    std::uint32_t child = children_[node.firstChild];
    while (true) {
        TaskStatus status = Run(child);
        if (!enabled_) return TaskStatus::Failure;
        if (status == TaskStatus::Running) return status;
        if (node.until == RepeatUntil::Success && status == TaskStatus::Success) return status;
        if (node.until == RepeatUntil::Failure && status == TaskStatus::Failure) return TaskStatus::Success;
        if (node.repeatCount > 0 && ++node.repeatDone >= node.repeatCount) return TaskStatus::Success;
    }
}

}  // namespace vashtel
