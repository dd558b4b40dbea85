/*
 * Converts slide directions to and from their text names and measures how far along a track a
 * canvas point lies, in the track's own local space.
 */
#include "platform/ui/slide_direction.h"

#include "platform/ui/rect_transform.h"

#include <array>
#include <stdexcept>

namespace vashtel {
namespace {

// Indexed by the enum's numeric value, so the order must match the declaration of SlideDirection.
constexpr std::array<std::string_view, 4> kNames{"left-to-right", "right-to-left", "bottom-to-top", "top-to-bottom"};

}  // namespace

SlideDirection ParseSlideDirection(std::string_view text) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == text) return SlideDirection(i);
    }
    throw std::invalid_argument("a direction is left-to-right, right-to-left, bottom-to-top or top-to-bottom, not " +
                                std::string(text));
}

std::string SlideDirectionName(SlideDirection direction) { return std::string(kNames[std::size_t(direction)]); }

std::optional<float> SlideShare(const RectTransform& track, SlideDirection direction, Vec2 canvasPoint) {
    int axis = SlideAxis(direction);
    const Rect& area = track.LocalRect();
    float start = axis == 0 ? area.x : area.y, length = axis == 0 ? area.width : area.height;
    if (length <= 0) return std::nullopt;
    // For a track from x = -50 with width 200, local x = 0 gives 0.25, or 0.75 right to left.
    float at = (track.CanvasToLocal(canvasPoint)[axis] - start) / length;
    return SlideReversed(direction) ? 1 - at : at;
}

}  // namespace vashtel
