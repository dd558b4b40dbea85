#pragma once

#include "platform/animation/skeleton_timeline.h"
#include "platform/core/handle.h"
#include "platform/core/signal.h"

#include <memory>
#include <string>

namespace vashtel {

// One animation played on a track: when it starts, how far it has played, whether it loops, how it
// fades in over the one before it, and its own listeners. The animation state owns it; keep a
// Handle to hold it past the current frame, since it goes when it is replaced or cleared.
class TrackEntry : public Trackable {
public:
    const Animation& GetAnimation() const { return *animation_; }
    const std::string& Name() const { return animation_->name; }
    int Track() const { return track_; }
    float Duration() const { return animation_->duration; }

    bool loop = false;
    float timeScale = 1;
    // How much of the pose this entry sets over the tracks below it, 0 to 1.
    float alpha = 1;

    // Seconds since the entry started playing (its wait excluded).
    float TrackTime() const { return trackTime_; }
    // Moves the entry to a time without firing the events on the way.
    void SetTrackTime(float seconds);
    // The time within the animation: wrapped for a loop, held at the end otherwise.
    float AnimationTime() const;
    // Seconds still to wait before a queued entry plays, 0 once it plays.
    float Delay() const { return delay_; }
    float MixDuration() const { return mixDuration_; }
    // The share of this entry in the cross-fade from the one it replaced, 1 when there is none.
    float MixWeight() const;
    const TrackEntry* MixingFrom() const { return mixingFrom_.get(); }
    const TrackEntry* Next() const { return next_.get(); }

    Signal<TrackEntry&> Started;
    // At the end of each pass, every loop of a looping entry included.
    Signal<TrackEntry&> Completed;
    // When the entry is replaced, cleared or has faded out; it goes right after.
    Signal<TrackEntry&> Ended;
    Signal<TrackEntry&, const SkeletonEvent&> EventFired;

private:
    friend class AnimationState;

    const Animation* animation_ = nullptr;
    int track_ = 0;
    float delay_ = 0;
    float startAt_ = 0;  // a queued entry starts when the one before it reaches this track time
    float trackTime_ = 0;
    float lastTime_ = -1;  // events and completions up to this time have been reported
    float mixDuration_ = 0;
    float mixTime_ = 0;
    bool started_ = false;
    std::unique_ptr<TrackEntry> next_;
    std::unique_ptr<TrackEntry> mixingFrom_;
};

}  // namespace vashtel
