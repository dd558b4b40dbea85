#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vashtel {

// The body animation a stage fighter is playing, with the events it fires on the way: the stage's
// own timing of each named animation, which keeps playback moving when a skeleton lacks one.
class StageMotion {
public:
    struct Event {
        float time = 0;
        std::string name;
    };

    // Starts an animation; a looping one never ends and fires its events once per loop.
    void Play(std::string name, float duration, std::vector<Event> events = {}, bool loop = false);
    // Queues a looping animation to start when the current one ends.
    void Queue(std::string name, float duration);
    // Moves time on and calls the listener with each event reached, in order.
    void Advance(float dt, const std::function<void(const std::string&)>& listener);

    const std::string& Current() const { return name_; }
    float Time() const { return time_; }
    bool IsDone() const { return !loop_ && time_ >= duration_; }

private:
    std::string name_;
    float duration_ = 0;
    float time_ = 0;
    bool loop_ = true;
    std::vector<Event> events_;
    std::size_t nextEvent_ = 0;
    std::string queued_;
    float queuedDuration_ = 0;
};

}  // namespace vashtel
