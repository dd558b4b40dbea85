#pragma once

#include <string>

namespace vashtel {

// A moment named in an animation ("hit", "Theft:Spark") with the string it carries and the time of
// its key in the animation.
struct SkeletonEvent {
    std::string name;
    std::string string;
    float time = 0;
};

// Lets through one event per key time: a listener that must not react twice to events keyed at the
// same moment drops every event whose time equals the last one let through. Reset when an animation
// completes, so that the same key time of the next animation passes again.
class EventTimeFilter {
public:
    bool Accept(const SkeletonEvent& event) {
        if (event.time == last_) return false;
        last_ = event.time;
        return true;
    }
    void Reset() { last_ = -1; }
    float Last() const { return last_; }

private:
    float last_ = -1;
};

}  // namespace vashtel
