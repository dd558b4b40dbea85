#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vashtel {

// The length and the event moments of each animation of a shared animation set, read from its file,
// so that the stage times its blows and steps on the very frames the figures show them.
class StageTimings {
public:
    struct Event {
        float time = 0;
        std::string name;
        // The event's string: its own, or the default the set gives the name.
        std::string value;
    };
    struct Timing {
        float duration = 0;
        std::vector<Event> events;
    };

    // Reads skeletons/<set>.json of the content folder; an unreadable set gives no timings.
    static StageTimings Load(const std::string& set);
    // The sets of the fighters and of the two kinds of spirit, read once.
    static const StageTimings& Fighter();
    static const StageTimings& Spirit(bool melee);

    const Timing* Find(const std::string& animation) const;
    void Add(std::string animation, Timing timing) { timings_[std::move(animation)] = std::move(timing); }

private:
    std::map<std::string, Timing, std::less<>> timings_;
};

// The body animation a stage fighter or spirit is playing, with the events it fires on the way: the
// animation set's timing of each animation, or a fallback for one the set lacks, which keeps playback
// moving without a skeleton.
class StageMotion {
public:
    using Event = StageTimings::Event;
    using Listener = std::function<void(const Event&)>;
    // The names with which Advance reports the end of an animation that does not loop, and the end
    // of each pass of one that does.
    static constexpr const char* kComplete = "<complete>";
    static constexpr const char* kLoop = "<loop>";

    explicit StageMotion(const StageTimings* timings = nullptr) : timings_(timings) {}
    void SetTimings(const StageTimings* timings) { timings_ = timings; }

    // Starts an animation with the set's timing, or the given one when the set lacks it; a looping
    // one never ends and fires its events once per loop.
    void Play(std::string name, float fallback, std::vector<Event> events = {}, bool loop = false);
    // Queues a looping animation to start when the current one ends.
    void Queue(std::string name, float fallback);
    // Moves time on and calls the listener with each event reached, in order.
    void Advance(float dt, const Listener& listener);
    // Stops the animation and forgets the queued one: the track is empty.
    void Clear();
    bool IsEmpty() const { return name_.empty(); }

    const std::string& Current() const { return name_; }
    float Time() const { return time_; }
    float Duration() const { return duration_; }
    bool IsDone() const { return !loop_ && time_ >= duration_; }

private:
    const StageTimings* timings_ = nullptr;
    std::string name_;
    float duration_ = 0;
    float time_ = 0;
    bool loop_ = true;
    bool completed_ = false;
    std::vector<Event> events_;
    std::size_t nextEvent_ = 0;
    std::string queued_;
    float queuedDuration_ = 0;
};

}  // namespace vashtel
