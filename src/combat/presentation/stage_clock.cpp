#include "combat/presentation/stage_clock.h"

namespace vashtel {

void StageMotion::Play(std::string name, float duration, std::vector<Event> events, bool loop) {
    name_ = std::move(name);
    duration_ = duration;
    time_ = 0;
    loop_ = loop;
    events_ = std::move(events);
    nextEvent_ = 0;
    queued_.clear();
}

void StageMotion::Queue(std::string name, float duration) {
    if (loop_ || IsDone()) {
        Play(std::move(name), duration, {}, true);
        return;
    }
    queued_ = std::move(name);
    queuedDuration_ = duration;
}

void StageMotion::Advance(float dt, const std::function<void(const std::string&)>& listener) {
    time_ += dt;
    // A listener may start another animation; events of the replaced one stop at once.
    while (nextEvent_ < events_.size() && events_[nextEvent_].time <= time_) {
        const std::string event = events_[nextEvent_++].name;
        const std::string playing = name_;
        const float started = duration_;
        listener(event);
        if (name_ != playing || duration_ != started || time_ == 0) return;
    }
    if (loop_ && duration_ > 0 && time_ >= duration_) {
        time_ -= duration_;
        nextEvent_ = 0;
    }
    if (!loop_ && time_ >= duration_ && !queued_.empty()) {
        std::string next = std::move(queued_);
        queued_.clear();
        Play(std::move(next), queuedDuration_, {}, true);
    }
}

}  // namespace vashtel
