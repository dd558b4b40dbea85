/*
 * Draws a skeleton figure in the interface by passing its current pose to AddSkeleton with the
 * canvas's list, state, matrix and tint.
 */
#include "platform/animation/skeleton_graphic.h"

#include "platform/animation/skeleton_mesh.h"

namespace vashtel {

void SkeletonGraphic::Describe(Type<SkeletonGraphic>& type) { DescribeSkeleton(type); }

void SkeletonGraphic::Populate(UIDrawContext& context) {
    const Skeleton* skeleton = Figure().GetSkeleton();
    // Until data has loaded there is no skeleton, and nothing is drawn.
    if (!skeleton) return;
    AddSkeleton({.list = context.list,
                 .state = context.State(nullptr, material),
                 .matrix = context.matrix,
                 .tint = Tint(context),
                 .multiply = multiplyMaterial},
                *skeleton);
}

}  // namespace vashtel
