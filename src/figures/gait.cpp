#include "figures/gait.h"

#include "platform/animation/skeleton.h"
#include "platform/animation/skeleton_data.h"

#include <memory>

namespace vashtel {

namespace {

// The front foot's place in the figure's space at a moment of the animation.
Vec2 FootAt(Skeleton& skeleton, const Animation& animation, float time) {
    skeleton.SetBonesToSetupPose();
    animation.Apply(skeleton, time, 1);
    skeleton.UpdateWorldTransform();
    const Bone* foot = skeleton.FindBone("foot-front");
    return foot ? foot->WorldPosition() : Vec2{0, 0};
}

}  // namespace

float GaitFloorSpeed(const SkeletonData& data, std::string_view name) {
    const Animation* animation = data.FindAnimation(name);
    if (!animation || animation->duration <= 0 || data.FindBone("foot-front") < 0) return 0;
    // The skeleton only borrows the data for the measure.
    Skeleton skeleton(std::shared_ptr<const SkeletonData>(std::shared_ptr<const SkeletonData>{}, &data));
    const float from = animation->duration * 0.04f, to = animation->duration * 0.34f;
    const float travel = FootAt(skeleton, *animation, from).x - FootAt(skeleton, *animation, to).x;
    return travel > 0 ? travel / (to - from) : 0;
}

}  // namespace vashtel
