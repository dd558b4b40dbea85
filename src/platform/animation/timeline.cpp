/*
 * Steps the enabled timelines once per frame and writes their sampled values to their objects.
 * Enabling puts a timeline on a shared list that one engine step walks, and disabling takes it
 * off. A step advances the time, shows the pose and then reports the events between the last
 * reported time and the new one, so listeners find the object already posed. Track targets are
 * transform fields or, for other names, component properties found through type information.
 */
#include "platform/animation/timeline.h"

#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/resources.h"

#include <algorithm>
#include <cmath>

namespace vashtel {

namespace {

struct Playing {
    std::vector<Timeline*> timelines;
    Connection step;
};

Playing& Live() {
    static Playing live;
    return live;
}

void StepAll() {
    // Works on a copy, since listeners run by a step may enable or disable timelines and so change
    // the live list.
    auto timelines = Live().timelines;
    float seconds = float(Engine::DeltaTime());
    for (Timeline* timeline : timelines) {
        // A timeline taken off the list by an earlier step is skipped; the pointer is compared
        // here, not followed.
        if (std::find(Live().timelines.begin(), Live().timelines.end(), timeline) != Live().timelines.end()) {
            timeline->Step(seconds);
        }
    }
}

// Writes sampled numbers to a described property of one of the object's components.
void SetProperty(Object& object, const std::string& target, const float* v, int count) {
    auto dot = target.find('.');
    std::string_view type = std::string_view(target).substr(0, dot);
    std::string_view name = std::string_view(target).substr(dot + 1);
    for (const auto& component : object.Components()) {
        const TypeInfo* info = Types::OfObject(*component);
        if (!info) continue;
        // Climbs the base types, so a target that names a base type also reaches a component
        // derived from it.
        const TypeInfo* match = info;
        while (match && match->Name() != type) match = match->Base();
        if (!match) continue;
        const PropertyInfo* property = info->FindProperty(name);
        if (!property || !property->set) continue;
        Value value;
        if (count == 4) {
            value = Color{v[0], v[1], v[2], v[3]};
        } else if (count == 2) {
            value = Vec2(v[0], v[1]);
        } else {
            value = double(v[0]);
        }
        property->set(*component, value);
        // Only the first component that matches and has a settable property is written.
        return;
    }
}

}  // namespace

void Timeline::Describe(Type<Timeline>& type) {
    type.Property("clip", &Timeline::ClipPath, &Timeline::SetClipPath)
        .Property("playOnAwake", &Timeline::playOnAwake)
        .Property("loop", &Timeline::loop)
        .Property("timeScale", &Timeline::timeScale)
        .Method("Play", &Timeline::Play)
        .Method("Stop", &Timeline::Stop)
        .Event("onComplete", &Timeline::Completed);
}

void Timeline::SetClipPath(std::string path) {
    clipPath_ = std::move(path);
    if (clipPath_.empty()) return SetClip(nullptr);
    try {
        SetClip(Resources::Load<TimelineClip>(clipPath_));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        SetClip(nullptr);
    }
}

void Timeline::SetClip(std::shared_ptr<const TimelineClip> clip) {
    clip_ = std::move(clip);
    if (clip_) loop = clip_->loop;
    time_ = 0;
    // A last time of -1 lies before 0, so events at time 0 still fire on the first step.
    last_ = -1;
}

void Timeline::Start() {
    if (playOnAwake) Play();
}

void Timeline::OnEnable() {
    Live().timelines.push_back(this);
    // The first timeline to be enabled connects the step; later ones share it.
    if (!Live().step.IsConnected()) Live().step = Engine::AddStep(FrameStep::Animate, StepAll);
}

void Timeline::OnDisable() { std::erase(Live().timelines, this); }

void Timeline::Play() {
    if (!clip_) return;
    time_ = 0;
    last_ = -1;
    playing_ = true;
    Show();
}

void Timeline::SetTime(float seconds) {
    time_ = seconds;
    // Events at exactly this time count as passed, as the reported range leaves out its lower end.
    last_ = seconds;
    Show();
}

float Timeline::ClipTime() const {
    if (!clip_ || clip_->duration <= 0) return 0;
    // With a duration of 2, a time of 2.5 shows 0.5 in a loop and 2 otherwise.
    return loop ? std::fmod(time_, clip_->duration) : std::min(time_, clip_->duration);
}

void Timeline::Step(float seconds) {
    if (!playing_ || !clip_) return;
    // The clip stays alive while its listeners run, whatever they do to this timeline.
    auto clip = clip_;
    Handle<Timeline> self(this);
    time_ += seconds * timeScale;
    float before = last_, now = time_;
    // Stored before any listener runs, so a Play or SetTime made by a listener is not overwritten.
    last_ = now;
    Show();
    bool completed = false;
    ReportPassed(
        clip->events, clip->duration, loop, before, now,
        [&](const SkeletonEvent& event) {
            if (self) EventFired(event);
        },
        [&] {
            completed = !loop;
            if (self) Completed();
        });
    // A listener that called Play has set the time back to 0, and one may have changed the clip;
    // the timeline then keeps playing.
    if (self && completed && clip_ == clip && time_ == now) playing_ = false;
}

void Timeline::Show() {
    if (!clip_) return;
    float time = ClipTime();
    Object& object = GetObject();
    Transform& local = object.Local();
    for (const auto& track : clip_->tracks) {
        float v[4];
        Sample(track.keys, time, track.count, v);
        const std::string& target = track.target;
        if (target == "x") {
            local.position.x = v[0];
        } else if (target == "y") {
            local.position.y = v[0];
        } else if (target == "position") {
            local.position = {v[0], v[1]};
        } else if (target == "rotation") {
            local.rotation = v[0];
        } else if (target == "scaleX") {
            local.scale.x = v[0];
        } else if (target == "scaleY") {
            local.scale.y = v[0];
        } else if (target == "scale") {
            local.scale = {v[0], v[1]};
        } else {
            SetProperty(object, target, v, track.count);
        }
    }
}

}  // namespace vashtel
