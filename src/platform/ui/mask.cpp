/*
 * Finds the canvas area that a mask cuts its children to, and the overlap of two areas.
 */
#include "platform/ui/mask.h"

#include "platform/scene/object.h"

#include <algorithm>

namespace vashtel {

Rect Intersect(const Rect& a, const Rect& b) {
    float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    float right = std::min(a.Right(), b.Right()), top = std::min(a.Top(), b.Top());
    // Spans 0 to 10 and 20 to 30 give 10 - 20 = -10, held at 0.
    return {left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
}

void Mask::Describe(Type<Mask>& type) { type.Requires<RectTransform>(); }

Rect Mask::ClipRect() const {
    auto* rect = RectOf(GetObject());
    return rect ? rect->CanvasRect() : Rect{};
}

}  // namespace vashtel
