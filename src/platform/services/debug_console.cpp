/*
 * Keeps actions in the order they were added and runs the first whose name matches exactly, so the
 * earliest of several duplicates wins.
 */
#include "platform/services/debug_console.h"

namespace vashtel {

void DebugConsole::Add(std::string category, std::string name, std::function<void()> run) {
    actions_.push_back({std::move(category), std::move(name), std::move(run)});
}

bool DebugConsole::Run(std::string_view name) const {
    for (const auto& action : actions_) {
        if (action.name == name) {
            action.run();
            return true;
        }
    }
    return false;
}

}  // namespace vashtel
