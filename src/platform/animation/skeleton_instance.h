#pragma once

#include "platform/animation/skeleton.h"
#include "platform/animation/skeleton_animation_state.h"

#include <memory>
#include <string>

namespace vashtel {

// One animated figure as a component holds it: the data named by content, the skeleton and its
// animation state, and the starting skin and animation. Live figures are moved on in the frame's
// animation step, scaled by the game's time.
class SkeletonInstance {
public:
    SkeletonInstance() = default;
    ~SkeletonInstance();
    SkeletonInstance(const SkeletonInstance&) = delete;
    SkeletonInstance& operator=(const SkeletonInstance&) = delete;

    // What content sets; a change rebuilds the figure once it is live.
    std::string dataPath;
    std::string skin;
    std::string animation;
    bool loop = true;
    float timeScale = 1;
    // Where the starting animation begins, in seconds: figures built together need not move in
    // step, and a still figure (time scale 0) holds one frame of it.
    float startTime = 0;

    // Builds the figure from the data path; with overwrite, builds it anew even when it exists.
    // False, with an error in the log, when the data does not load.
    bool Initialize(bool overwrite = false);
    // Builds the figure from data in hand.
    void Initialize(std::shared_ptr<const SkeletonData> data);
    bool IsValid() const { return skeleton_ != nullptr; }

    Skeleton* GetSkeleton() const { return skeleton_.get(); }
    AnimationState* GetState() const { return state_.get(); }
    const std::shared_ptr<const SkeletonData>& Data() const { return data_; }

    // Moves the animations on and poses the skeleton.
    void Advance(float seconds);
    // Poses the skeleton from its animations as they stand, without moving time: after a new skin
    // and a setup pose, the figure keeps its place in the running animation.
    void Pose();

    // Live figures take part in the animation step.
    void SetLive(bool live);

private:
    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    bool live_ = false;
};

}  // namespace vashtel
