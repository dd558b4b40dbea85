#pragma once

#include "platform/animation/skeleton_holder.h"
#include "platform/ui/graphic.h"

namespace vashtel {

// A skeleton figure inside the interface (menu figures, portraits, the chest), drawn in the canvas's
// order with its object's fading and clipping. The skeleton's root sits on the object's pivot.
class SkeletonGraphic : public SkeletonHolder<Graphic> {
public:
    // A figure is seen, not pressed: the buttons around it take the pointer.
    SkeletonGraphic() { raycastTarget = false; }

    // The material of the slots that multiply over what lies below; none draws them plainly.
    const Material* multiplyMaterial = nullptr;

    void Populate(UIDrawContext& context) override;

    static void Describe(Type<SkeletonGraphic>& type);
};

}  // namespace vashtel
