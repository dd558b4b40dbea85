#include "platform/animation/bone_follower.h"

#include "platform/animation/skeleton_animation.h"
#include "platform/animation/skeleton_graphic.h"

#include <glm/matrix.hpp>

#include <cmath>

namespace vashtel {

namespace {

float RotationOf(const glm::mat3& m) { return std::atan2(m[0][1], m[0][0]) * 180.0f / 3.14159265358979f; }

}  // namespace

void BoneFollower::Describe(Type<BoneFollower>& type) {
    type.Property("bone", &BoneFollower::boneName).Property("followRotation", &BoneFollower::followRotation);
}

void BoneFollower::SetBone(SkeletonOwner* figure, std::string bone) {
    figure_ = figure ? dynamic_cast<Component*>(figure) : nullptr;
    boneName = std::move(bone);
    Follow();
}

SkeletonOwner* BoneFollower::Figure() const { return dynamic_cast<SkeletonOwner*>(figure_.Get()); }

bool BoneFollower::Follow() {
    // A follower that content puts under a figure follows that figure's bone of its name.
    if (!figure_ && !boneName.empty() && GetObject().Parent()) {
        if (auto* world = GetObject().Parent()->GetComponentInParent<SkeletonAnimation>()) {
            figure_ = static_cast<Component*>(world);
        } else if (auto* graphic = GetObject().Parent()->GetComponentInParent<SkeletonGraphic>()) {
            figure_ = static_cast<Component*>(graphic);
        }
    }
    SkeletonOwner* figure = Figure();
    Skeleton* skeleton = figure ? figure->GetSkeleton() : nullptr;
    const Bone* bone = skeleton ? skeleton->FindBone(boneName) : nullptr;
    if (!bone) return false;
    Object& object = GetObject();
    // The bone's place in the object's parent space, so that a mirrored figure or parent comes out right.
    glm::mat3 parent = object.Parent() ? object.Parent()->WorldMatrix() : glm::mat3(1.0f);
    glm::mat3 local = glm::inverse(parent) * figure->Owner().WorldMatrix() * bone->world;
    Transform& transform = object.Local();
    transform.position = {local[2][0], local[2][1]};
    if (followRotation) {
        transform.rotation = RotationOf(local);
        // A figure mirrored against the parent mirrors what it holds.
        float determinant = local[0][0] * local[1][1] - local[1][0] * local[0][1];
        transform.scale.y = std::abs(transform.scale.y) * (determinant < 0 ? -1.0f : 1.0f);
    }
    return true;
}

}  // namespace vashtel
