#pragma once

#include "platform/behavior/behavior_task.h"
#include "platform/behavior/shared_variables.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vashtel {

// A mistake in a tree file, with the file and line in its message.
struct TreeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A behaviour tree read from content: composites and decorators run by the tree itself, leaves that
// are described task types. A tick runs on through every node that finishes at once, so a tree whose
// tasks never report Running completes its whole work in one call.
class BehaviorTree {
public:
    enum class NodeKind : std::uint8_t {
        Task,
        Sequence,
        Selector,
        Parallel,
        Invert,
        ForceSuccess,
        ForceFailure,
        Repeat
    };
    enum class RepeatUntil : std::uint8_t { Never, Success, Failure };

    // Reads a tree; every element must be a composite, a decorator or a registered task type.
    static std::unique_ptr<BehaviorTree> LoadFile(const std::filesystem::path& path);
    static std::unique_ptr<BehaviorTree> LoadText(std::string_view text, std::string_view source = "tree");

    void SetContext(void* context) { context_ = context; }
    void* Context() const { return context_; }

    // Enables the tree from its root; nodes left running by an earlier run start afresh. The first start
    // wakes every task (OnAwake), once the owner has handed over its context.
    void Start();
    // Disables the tree at once: the node that called it finishes its step and nothing else runs.
    void Stop() { enabled_ = false; }
    bool IsEnabled() const { return enabled_; }
    // Runs the tree until a task reports Running, the root finishes or the tree is stopped.
    TaskStatus Tick();

    // Switches a task off until it is switched on again: its node then reports the given result without
    // running, which lets an owner pass over tasks that have nothing to do in this run at no cost.
    void SetSkipped(const BehaviorTask& task, bool skipped, TaskStatus result = TaskStatus::Success);

    SharedVariables& Variables() { return variables_; }

    // The tasks of one type in tree order, for owners and tests that must reach them.
    template <class T>
    std::vector<T*> FindTasks() const {
        std::vector<T*> found;
        for (const auto& task : tasks_) {
            if (auto* t = dynamic_cast<T*>(task.get())) found.push_back(t);
        }
        return found;
    }

private:
    struct Node {
        NodeKind kind = NodeKind::Task;
        RepeatUntil until = RepeatUntil::Never;
        bool running = false;
        bool skipped = false;
        TaskStatus skipResult = TaskStatus::Success;
        std::uint32_t firstChild = 0;
        std::uint32_t childCount = 0;
        std::uint32_t current = 0;
        std::int32_t repeatCount = 0;
        std::int32_t repeatDone = 0;
        BehaviorTask* task = nullptr;
    };

    friend class TreeLoader;

    TaskStatus Run(std::uint32_t index);
    TaskStatus RunSequence(Node& node, TaskStatus stopOn);
    TaskStatus RunParallel(Node& node);
    TaskStatus RunRepeat(Node& node);

    std::vector<Node> nodes_;
    std::vector<std::uint32_t> children_;
    std::vector<std::unique_ptr<BehaviorTask>> tasks_;
    SharedVariables variables_;
    void* context_ = nullptr;
    bool enabled_ = false;
    bool awake_ = false;
    TaskStatus last_ = TaskStatus::Failure;
};

template <class T>
T& BehaviorTask::Context() const {
    return *static_cast<T*>(tree_->Context());
}

}  // namespace vashtel
