#pragma once

#include "platform/animation/timeline_clip.h"
#include "platform/core/signal.h"
#include "platform/scene/component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vashtel {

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
