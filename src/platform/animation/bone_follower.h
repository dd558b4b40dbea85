#pragma once

#include "platform/animation/skeleton_holder.h"
#include "platform/scene/component.h"

#include <string>

namespace vashtel {

// Keeps its object on a bone of a skeleton figure, after the figure is posed each frame: a weapon in
// the hand, an effect on the head. It follows the bone's position and, when asked, its rotation, and
// turns over with a figure that is mirrored against the follower's parent.
class BoneFollower : public Component {
public:
    std::string boneName;
    bool followRotation = true;

    // Follows the bone of that name on the figure; an empty name or no figure follows nothing. Without
    // a figure of its own it follows the figure it sits under.
    void SetBone(SkeletonOwner* figure, std::string bone);
    SkeletonOwner* Figure() const;
    // Moves the object onto the bone now; false when the figure or the bone is missing.
    bool Follow();

    static void Describe(Type<BoneFollower>& type);

protected:
    void LateUpdate() override { Follow(); }

private:
    Handle<Component> figure_;
};

}  // namespace vashtel
