#pragma once

#include "platform/core/value.h"

#include <optional>
#include <string>
#include <string_view>

namespace vashtel {

class RectTransform;

// The way a slider or a scroll bar grows from its lowest value to its highest.
enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// "left-to-right", "right-to-left", "bottom-to-top" or "top-to-bottom"; throws on anything else.
SlideDirection ParseSlideDirection(std::string_view text);
std::string SlideDirectionName(SlideDirection direction);

// 0 for the horizontal directions, 1 for the vertical ones.
inline int SlideAxis(SlideDirection direction) {
    return direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft ? 0 : 1;
}
inline bool SlideReversed(SlideDirection direction) {
    return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
}

// Where a canvas point lies along a track in the direction, as a share of the track's length from
// the direction's start; below 0 or above 1 beyond its ends. Nothing for a track of no length.
std::optional<float> SlideShare(const RectTransform& track, SlideDirection direction, Vec2 canvasPoint);

}  // namespace vashtel
