/*
 * Reads timeline clips from JSON text and checks them while reading, so that playback can rely on
 * sorted, non-empty tracks with one size of key. Tracks come first, then events, and the latest
 * time seen in either becomes the duration when the file gives none. Mistakes in the text end in a
 * ContentError that names the file, whether found by a check here or thrown by the JSON library.
 */
#include "platform/animation/timeline_clip.h"

#include "platform/scene/content.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace vashtel {

namespace {

using Json = nlohmann::json;

}  // namespace

int TimelineTargetSize(std::string_view target) {
    if (target == "position" || target == "scale") return 2;
    if (target == "x" || target == "y" || target == "rotation" || target == "scaleX" || target == "scaleY") return 1;
    return 0;  // a component's property: as many numbers as its keys give
}

std::shared_ptr<const TimelineClip> TimelineClip::LoadResource(std::string_view path) {
    std::string relative = fmt::format("timelines/{}.json", path);
    return Parse(Content::ReadText(relative), relative);
}

std::shared_ptr<TimelineClip> TimelineClip::Parse(std::string_view json, std::string_view file) {
    auto fail = [&](const std::string& message) { throw ContentError(std::string(file), 0, message); };
    // With exceptions turned off, a syntax error comes back as a discarded value for the check
    // below.
    Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) fail("not a JSON object");
    auto clip = std::make_shared<TimelineClip>();
    try {
        clip->loop = root.value("loop", false);
        float last = 0;
        // A named copy, since items() refers to the object it walks and a temporary would be gone.
        const Json tracks = root.value("tracks", Json::object());
        // The library's default object goes through its names in sorted order, so "position" is
        // applied before "x" whatever the file's order.
        for (const auto& [target, keys] : tracks.items()) {
            if (target.find('.') == std::string::npos && TimelineTargetSize(target) == 0)
                fail("no target '" + target + "'");
            Track track{.target = target, .count = TimelineTargetSize(target)};
            for (const Json& entry : keys) {
                NumberKey key{.time = entry.at("time").get<float>()};
                // Equal times are allowed and make a jump: at that time the later key counts.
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
                // The first key sets the size of a property track: after [1, 2] a single number
                // fails.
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
            // Sampling reads the first key unconditionally, so a track without keys is dropped.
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
        // Keys up to 1.5 and an event at 2 give a default duration of 2.
        clip->duration = root.value("duration", last);
    } catch (const Json::exception& error) {
        fail(error.what());
    }
    return clip;
}

}  // namespace vashtel
