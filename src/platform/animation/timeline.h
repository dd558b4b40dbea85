#pragma once

#include "platform/animation/skeleton_timeline.h"
#include "platform/core/signal.h"
#include "platform/scene/component.h"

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

// Plays a timeline clip on its object in the frame's animation step: samples every track onto its
// target and reports the clip's events and its completion once each, as time passes them.
class Timeline : public Component {
public:
    // Plays from the start before the object's first frame.
    bool playOnAwake = true;
    float timeScale = 1;

    const std::string& ClipPath() const { return clipPath_; }
    // Names the clip to play; the clip's loop setting comes with it.
    void SetClipPath(std::string path);
    void SetClip(std::shared_ptr<const TimelineClip> clip);
    const TimelineClip* Clip() const { return clip_.get(); }

    bool loop = false;
    void Play();
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    float Time() const { return time_; }
    // Jumps to a time and shows it, firing none of the events on the way.
    void SetTime(float seconds);
    // Moves on by some seconds, as the animation step does.
    void Step(float seconds);

    Signal<const SkeletonEvent&> EventFired;
    Signal<> Completed;

    static void Describe(Type<Timeline>& type);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();
    float ClipTime() const;

    std::string clipPath_;
    std::shared_ptr<const TimelineClip> clip_;
    float time_ = 0;
    float last_ = -1;
    bool playing_ = false;
};

}  // namespace vashtel
