#include "platform/animation/bone_follower.h"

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
    SkeletonOwner* figure = Figure();
    Skeleton* skeleton = figure ? figure->GetSkeleton() : nullptr;
    const Bone* bone = skeleton ? skeleton->FindBone(boneName) : nullptr;
    if (!bone) return false;
    glm::mat3 world = figure->Owner().WorldMatrix() * bone->world;
    Object& object = GetObject();
    object.SetWorldPosition({world[2][0], world[2][1]});
    if (followRotation) {
        float parent = object.Parent() ? RotationOf(object.Parent()->WorldMatrix()) : 0;
        object.Local().rotation = RotationOf(world) - parent;
    }
    return true;
}

}  // namespace vashtel
