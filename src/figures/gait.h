#pragma once

#include <string_view>

namespace vashtel {

class SkeletonData;

// How fast the floor passes under a figure's walk or run: the speed, in skeleton pixels per second of
// the animation, at which the gait carries its planted foot back under the body. A gait played at
// (the figure's speed over the floor) / (this speed × the figure's scale) leaves the planted foot where
// it landed. Gaits plant the front foot at their start and keep it down for their first third at
// least, which is where it is measured. Zero for an animation the skeleton lacks or one that does
// not carry a foot back.
float GaitFloorSpeed(const SkeletonData& data, std::string_view animation);

}  // namespace vashtel
