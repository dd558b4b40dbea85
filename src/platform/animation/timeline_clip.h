#pragma once

#include "platform/animation/skeleton_timeline.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vashtel {

// A keyframed clip for objects that are not skeletons: tracks of numbers over time on the object's
// transform or on described properties of its components, and named events. Read once from
// "timelines/<name>.json" and shared.
struct TimelineClip {
    struct Track {
        // "x", "y", "rotation", "scaleX", "scaleY", "position", "scale", or "<Component>.<property>".
        std::string target;
        std::vector<NumberKey> keys;
        int count = 1;  // numbers per key: 1, 2 for a position or a scale, 4 for a colour
    };

    float duration = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<SkeletonEvent> events;

    static std::shared_ptr<const TimelineClip> LoadResource(std::string_view path);
    // Reads a clip from its text; a mistake throws a ContentError naming the file.
    static std::shared_ptr<TimelineClip> Parse(std::string_view json, std::string_view file = "timeline");
};

// How many numbers a transform target takes, or 0 for a component's property.
int TimelineTargetSize(std::string_view target);

}  // namespace vashtel
