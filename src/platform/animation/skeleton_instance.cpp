/*
 * Builds a figure's skeleton and animation state from shared data and moves the live figures on in
 * the frame's animation step. Live figures stand as raw pointers in one static list, which
 * AnimateAll walks. Each advance moves the state's time first, then Pose applies it to the bones
 * and computes their world transforms.
 */
#include "platform/animation/skeleton_instance.h"

#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/resources.h"

#include <algorithm>
#include <vector>

namespace vashtel {

namespace {

struct LiveFigures {
    std::vector<SkeletonInstance*> figures;
    Connection step;
};

LiveFigures& Live() {
    static LiveFigures live;
    return live;
}

void AnimateAll() {
    // A figure's listeners may bring others to life or end them; the copy keeps the walk safe.
    auto figures = Live().figures;
    float seconds = float(Engine::DeltaTime());
    for (SkeletonInstance* figure : figures) {
        // Only the pointer is compared, so a figure destroyed earlier in this walk is never
        // touched; one added meanwhile first moves next step.
        if (std::find(Live().figures.begin(), Live().figures.end(), figure) != Live().figures.end()) {
            figure->Advance(seconds);
        }
    }
}

}  // namespace

// Takes the raw pointer off the list, which would otherwise dangle.
SkeletonInstance::~SkeletonInstance() { SetLive(false); }

bool SkeletonInstance::Initialize(bool overwrite) {
    if (IsValid() && !overwrite) return true;
    if (dataPath.empty()) return false;
    try {
        Initialize(Resources::Load<SkeletonData>(dataPath));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        // Dropping all three makes IsValid false, so a later call without overwrite tries the load
        // again.
        state_.reset();
        skeleton_.reset();
        data_.reset();
        return false;
    }
    return true;
}

void SkeletonInstance::Initialize(std::shared_ptr<const SkeletonData> data) {
    // Pointers taken earlier from GetSkeleton or GetState dangle after this.
    data_ = std::move(data);
    skeleton_ = std::make_unique<Skeleton>(data_);
    state_ = std::make_unique<AnimationState>(data_);
    if (!skin.empty() && !skeleton_->SetSkin(skin)) Log::Warning("skeleton '{}' has no skin '{}'", data_->name, skin);
    if (!animation.empty()) {
        if (TrackEntry* entry = state_->SetAnimation(0, animation, loop)) entry->SetTrackTime(startTime);
    }
    Pose();
}

void SkeletonInstance::Advance(float seconds) {
    if (!skeleton_) return;
    state_->Update(seconds * timeScale);
    Pose();
}

void SkeletonInstance::Pose() {
    if (!skeleton_) return;
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
}

void SkeletonInstance::SetLive(bool live) {
    // Repeated calls must not list a figure twice, or it would advance twice per step.
    if (live == live_) return;
    live_ = live;
    auto& figures = Live().figures;
    if (live) {
        figures.push_back(this);
        if (!Live().step.IsConnected()) Live().step = Engine::AddStep(FrameStep::Animate, AnimateAll);
    } else {
        std::erase(figures, this);
    }
}

}  // namespace vashtel
