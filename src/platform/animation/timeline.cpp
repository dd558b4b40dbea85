#include "platform/animation/timeline.h"

#include "platform/core/log.h"
#include "platform/scene/content.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace vashtel {

namespace {

using Json = nlohmann::json;

struct Playing {
    std::vector<Timeline*> timelines;
    Connection step;
};

Playing& Live() {
    static Playing live;
    return live;
}

void StepAll() {
    auto timelines = Live().timelines;
    float seconds = float(Engine::DeltaTime());
    for (Timeline* timeline : timelines) {
        if (std::find(Live().timelines.begin(), Live().timelines.end(), timeline) != Live().timelines.end()) {
            timeline->Step(seconds);
        }
    }
}

int CountOf(const std::string& target) {
    if (target == "position" || target == "scale") return 2;
    if (target == "x" || target == "y" || target == "rotation" || target == "scaleX" || target == "scaleY") return 1;
    return 0;  // a component's property: as many numbers as its keys give
}

// Writes sampled numbers to a described property of one of the object's components.
void SetProperty(Object& object, const std::string& target, const float* v, int count) {
    auto dot = target.find('.');
    std::string_view type = std::string_view(target).substr(0, dot);
    std::string_view name = std::string_view(target).substr(dot + 1);
    for (const auto& component : object.Components()) {
        const TypeInfo* info = Types::OfObject(*component);
        if (!info) continue;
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
        return;
    }
}

}  // namespace

std::shared_ptr<const TimelineClip> TimelineClip::LoadResource(std::string_view path) {
    std::string relative = fmt::format("timelines/{}.json", path);
    return Parse(Content::ReadText(relative), relative);
}

std::shared_ptr<TimelineClip> TimelineClip::Parse(std::string_view json, std::string_view file) {
    auto fail = [&](const std::string& message) { throw ContentError(std::string(file), 0, message); };
    Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) fail("not a JSON object");
    auto clip = std::make_shared<TimelineClip>();
    try {
        clip->loop = root.value("loop", false);
        float last = 0;
        const Json tracks = root.value("tracks", Json::object());
        for (const auto& [target, keys] : tracks.items()) {
            if (target.find('.') == std::string::npos && CountOf(target) == 0) fail("no target '" + target + "'");
            Track track{.target = target, .count = CountOf(target)};
            for (const Json& entry : keys) {
                NumberKey key{.time = entry.at("time").get<float>()};
                if (!track.keys.empty() && key.time < track.keys.back().time) fail(target + ": keys out of time order");
                const Json& value = entry.at("value");
                int count = 1;
                if (value.is_string()) {
                    Color color;
                    if (!ParseColor(value.get<std::string>(), color)) fail(target + ": not a colour");
                    key.values[0] = color.r, key.values[1] = color.g, key.values[2] = color.b, key.values[3] = color.a;
                    count = 4;
                } else if (value.is_array()) {
                    count = int(std::min<std::size_t>(value.size(), 4));
                    for (int i = 0; i < count; ++i) key.values[i] = value[i].get<float>();
                } else {
                    key.values[0] = value.get<float>();
                }
                if (track.count == 0) track.count = count;
                if (count != track.count) fail(target + ": keys of different sizes");
                try {
                    key.curve = KeyCurve::Parse(entry.value("curve", std::string()));
                } catch (const std::invalid_argument& error) {
                    fail(target + ": " + error.what());
                }
                last = std::max(last, key.time);
                track.keys.push_back(std::move(key));
            }
            if (!track.keys.empty()) clip->tracks.push_back(std::move(track));
        }
        const Json events = root.value("events", Json::array());
        for (const Json& entry : events) {
            SkeletonEvent event{.name = entry.at("name").get<std::string>(),
                                .string = entry.value("string", std::string()),
                                .time = entry.at("time").get<float>()};
            if (!clip->events.empty() && event.time < clip->events.back().time) fail("events out of time order");
            last = std::max(last, event.time);
            clip->events.push_back(std::move(event));
        }
        clip->duration = root.value("duration", last);
    } catch (const Json::exception& error) {
        fail(error.what());
    }
    return clip;
}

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
    last_ = -1;
}

void Timeline::Start() {
    if (playOnAwake) Play();
}

void Timeline::OnEnable() {
    Live().timelines.push_back(this);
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
    last_ = seconds;
    Show();
}

float Timeline::ClipTime() const {
    if (!clip_ || clip_->duration <= 0) return 0;
    return loop ? std::fmod(time_, clip_->duration) : std::min(time_, clip_->duration);
}

void Timeline::Step(float seconds) {
    if (!playing_ || !clip_) return;
    // The clip stays alive while its listeners run, whatever they do to this timeline.
    auto clip = clip_;
    Handle<Timeline> self(this);
    time_ += seconds * timeScale;
    float before = last_, now = time_;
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
