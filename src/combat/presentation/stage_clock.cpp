/*
 * Reads animation lengths and events from JSON files and plays them back on a clock that the
 * caller moves. Load fills a table keyed by animation name; Play copies an entry from it, or takes
 * the caller's fallback, and Advance then reports events, loop ends and completion to one
 * listener. That listener may call Play from inside Advance, so Advance updates its own state
 * before each call and checks afterwards whether the animation was replaced.
 */
#include "combat/presentation/stage_clock.h"

#include "platform/core/log.h"
#include "platform/scene/content.h"

#include <nlohmann/json.hpp>

namespace vashtel {

StageTimings StageTimings::Load(const std::string& set) {
    StageTimings timings;
    const std::string path = "skeletons/" + set + ".json";
    if (!Content::Exists(path)) {
        Log::Warning("The animation set {} is missing; the stage keeps its own timing", set);
        return timings;
    }
    // The last argument turns parse exceptions off: broken text gives a discarded value, which the
    // object check below rejects.
    const auto file = nlohmann::json::parse(Content::ReadText(path), nullptr, false);
    if (!file.is_object()) {
        Log::Warning("The animation set {} cannot be read; the stage keeps its own timing", set);
        return timings;
    }
    // The lists are held by name: a loop over a member of a temporary would outlive it.
    const nlohmann::json defaults = file.value("events", nlohmann::json::object());
    const nlohmann::json animations = file.value("animations", nlohmann::json::object());
    for (const auto& [name, animation] : animations.items()) {
        Timing timing;
        timing.duration = animation.value("duration", 0.0f);
        const nlohmann::json events = animation.value("events", nlohmann::json::array());
        for (const auto& event : events) {
            const std::string name = event.value("name", "");
            const std::string fallback =
                defaults.contains(name) ? defaults[name].value("string", std::string()) : std::string();
            timing.events.push_back({event.value("time", 0.0f), name, event.value("string", fallback)});
            // An event past the stated end stretches the animation, so that it is still reached: a
            // duration of 0.5 with an event at 0.8 becomes 0.8.
            timing.duration = std::max(timing.duration, timing.events.back().time);
        }
        timings.timings_[name] = std::move(timing);
    }
    return timings;
}

const StageTimings& StageTimings::Fighter() {
    // Loaded at the first call and kept, so a set that failed to load stays empty for the rest of
    // the run.
    static const StageTimings timings = Load("animations/fighter");
    return timings;
}

const StageTimings& StageTimings::Spirit(bool melee) {
    static const StageTimings meleeTimings = Load("animations/spirit-melee");
    static const StageTimings rangedTimings = Load("animations/spirit-ranged");
    return melee ? meleeTimings : rangedTimings;
}

const StageTimings::Timing* StageTimings::Find(const std::string& animation) const {
    auto found = timings_.find(animation);
    // An entry without a length counts as missing, which makes Play use its fallback.
    return found == timings_.end() || found->second.duration <= 0 ? nullptr : &found->second;
}

void StageMotion::Play(std::string name, float fallback, std::vector<Event> events, bool loop) {
    if (const auto* timing = timings_ ? timings_->Find(name) : nullptr) {
        duration_ = timing->duration;
        events_ = timing->events;
    } else {
        duration_ = fallback;
        events_ = std::move(events);
    }
    name_ = std::move(name);
    time_ = 0;
    loop_ = loop;
    completed_ = false;
    nextEvent_ = 0;
    queued_.clear();
}

void StageMotion::Queue(std::string name, float fallback) {
    // A looping animation has no end to wait for, so the new one starts at once. Otherwise there
    // is one waiting place, and a later call replaces the name in it.
    if (loop_ || IsDone()) {
        Play(std::move(name), fallback, {}, true);
        return;
    }
    queued_ = std::move(name);
    queuedDuration_ = fallback;
}

void StageMotion::Clear() {
    name_.clear();
    duration_ = time_ = 0;
    loop_ = true;
    events_.clear();
    nextEvent_ = 0;
    queued_.clear();
}

void StageMotion::Advance(float dt, const Listener& listener) {
    time_ += dt;
    // A listener may start another animation; events of the replaced one stop at once.
    const auto replaced = [this](const std::string& playing, float started) {
        // Play sets the time to 0, which reveals a restart of the same animation with the same
        // length.
        return name_ != playing || duration_ != started || time_ == 0;
    };
    while (nextEvent_ < events_.size() && events_[nextEvent_].time <= time_) {
        // The event is copied and the index moved on before the call, because a Play in the
        // listener replaces the list.
        const Event event = events_[nextEvent_++];
        const std::string playing = name_;
        const float started = duration_;
        listener(event);
        if (replaced(playing, started)) return;
    }
    if (loop_ && duration_ > 0 && time_ >= duration_) {
        // The overshoot is carried into the next pass: a length of 1 reached at 1.05 goes on from
        // 0.05. Events within that rest fire on the next Advance.
        time_ -= duration_;
        nextEvent_ = 0;
        listener(Event{duration_, kLoop, {}});
        return;
    }
    if (!loop_ && time_ >= duration_ && !completed_) {
        completed_ = true;
        const std::string playing = name_;
        const float started = duration_;
        listener(Event{duration_, kComplete, {}});
        if (replaced(playing, started)) return;
        if (!queued_.empty()) {
            // The name is moved out first because Play clears the queue.
            std::string next = std::move(queued_);
            queued_.clear();
            Play(std::move(next), queuedDuration_, {}, true);
        }
    }
}

}  // namespace vashtel
