#pragma once

#include "platform/animation/skeleton_instance.h"
#include "platform/core/type.h"
#include "platform/scene/object.h"

#include <string>

namespace vashtel {

// What every skeleton component offers, whether it draws in the world or in the interface: the
// figure, and the operations that followers and look builders use on it.
class SkeletonOwner {
public:
    virtual ~SkeletonOwner() = default;
    virtual SkeletonInstance& Figure() = 0;
    virtual Object& Owner() const = 0;
    // Builds the figure from its data again, dropping skin, pose and animations.
    virtual void Initialize(bool overwrite) = 0;

    Skeleton* GetSkeleton() { return Figure().GetSkeleton(); }
    AnimationState* GetAnimationState() { return Figure().GetState(); }
};

// The part of a skeleton component that content describes, over the component's own base: the data,
// the starting skin and animation, the loop and the time scale. The figure is built when the
// component wakes, or at once when content names its data later.
template <class Base>
class SkeletonHolder : public Base, public SkeletonOwner {
public:
    SkeletonInstance& Figure() override { return figure_; }
    const SkeletonInstance& Figure() const { return figure_; }
    Object& Owner() const override { return this->GetObject(); }
    void Initialize(bool overwrite) override { figure_.Initialize(overwrite); }

    const std::string& SkeletonPath() const { return figure_.dataPath; }
    void SetSkeletonPath(std::string path) {
        figure_.dataPath = std::move(path);
        if (awake_) figure_.Initialize(true);
    }
    const std::string& SkinName() const { return figure_.skin; }
    void SetSkinName(std::string skin) {
        figure_.skin = std::move(skin);
        if (auto* skeleton = figure_.GetSkeleton(); skeleton && !figure_.skin.empty()) {
            skeleton->SetSkin(figure_.skin);
            skeleton->SetSlotsToSetupPose();
            figure_.Pose();
        }
    }
    const std::string& AnimationName() const { return figure_.animation; }
    void SetAnimationName(std::string animation) {
        figure_.animation = std::move(animation);
        if (auto* state = figure_.GetState(); state && !figure_.animation.empty()) {
            if (TrackEntry* entry = state->SetAnimation(0, figure_.animation, figure_.loop)) {
                entry->SetTrackTime(figure_.startTime);
            }
            figure_.Pose();
        }
    }
    bool Loop() const { return figure_.loop; }
    // Also changes the animation playing on the first track.
    void SetLoop(bool loop) {
        figure_.loop = loop;
        if (auto* state = figure_.GetState(); state && state->GetCurrent(0)) state->GetCurrent(0)->loop = loop;
    }
    float TimeScale() const { return figure_.timeScale; }
    void SetTimeScale(float scale) { figure_.timeScale = scale; }
    float StartTime() const { return figure_.startTime; }
    // Also moves the animation playing on the first track to that time.
    void SetStartTime(float seconds) {
        figure_.startTime = seconds;
        if (auto* state = figure_.GetState(); state && state->GetCurrent(0)) {
            state->GetCurrent(0)->SetTrackTime(seconds);
            figure_.Pose();
        }
    }

protected:
    template <class T>
    static void DescribeSkeleton(Type<T>& type) {
        using Self = SkeletonHolder<Base>;
        type.Property("skeleton", static_cast<const std::string& (T::*)() const>(&Self::SkeletonPath),
                      static_cast<void (T::*)(std::string)>(&Self::SetSkeletonPath))
            .Property("skin", static_cast<const std::string& (T::*)() const>(&Self::SkinName),
                      static_cast<void (T::*)(std::string)>(&Self::SetSkinName))
            .Property("animation", static_cast<const std::string& (T::*)() const>(&Self::AnimationName),
                      static_cast<void (T::*)(std::string)>(&Self::SetAnimationName))
            .Property("loop", static_cast<bool (T::*)() const>(&Self::Loop),
                      static_cast<void (T::*)(bool)>(&Self::SetLoop))
            .Property("timeScale", static_cast<float (T::*)() const>(&Self::TimeScale),
                      static_cast<void (T::*)(float)>(&Self::SetTimeScale))
            .Property("startTime", static_cast<float (T::*)() const>(&Self::StartTime),
                      static_cast<void (T::*)(float)>(&Self::SetStartTime));
    }

    void Awake() override {
        Base::Awake();
        awake_ = true;
        figure_.Initialize(false);
    }
    void OnEnable() override {
        Base::OnEnable();
        figure_.SetLive(true);
    }
    void OnDisable() override {
        figure_.SetLive(false);
        Base::OnDisable();
    }

private:
    SkeletonInstance figure_;
    bool awake_ = false;
};

}  // namespace vashtel
