#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vashtel {

// The in-game console for testers: named actions grouped by category, shown as buttons.
class DebugConsole {
public:
    struct Action {
        std::string category;
        std::string name;
        std::function<void()> run;
    };

    void Add(std::string category, std::string name, std::function<void()> run);
    const std::vector<Action>& Actions() const { return actions_; }
    // Runs the first action of that name; false when there is none.
    bool Run(std::string_view name) const;
    bool visible = false;

private:
    std::vector<Action> actions_;
};

}  // namespace vashtel
