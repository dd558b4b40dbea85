/*
 * Fits figures to a panel by measuring the object's rectangle in each late update and writing one
 * uniform scale to its direct children.
 */
#include "fighters/figure_room.h"

#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"

#include <algorithm>

namespace vashtel {

float FigureRoom::ScaleFor(Vec2 size) const {
    // Avoids dividing by a zero or negative side.
    if (room.x <= 0 || room.y <= 0) return minScale;
    // The tighter side decides: with the defaults, 400 by 265 gives min(0.8, 0.5) = 0.5.
    return std::clamp(std::min(size.x / room.x, size.y / room.y), minScale, maxScale);
}

void FigureRoom::LateUpdate() {
    auto* rect = RectOf(GetObject());
    // Until the rectangle is placed, the children keep their scale.
    if (!rect || !rect->IsPlaced()) return;
    float scale = ScaleFor(rect->Size());
    for (const auto& child : GetObject().Children()) child->Local().scale = {scale, scale};
}

void FigureRoom::Describe(Type<FigureRoom>& type) {
    type.Requires<RectTransform>()
        .Property("room", &FigureRoom::room)
        .Property("minScale", &FigureRoom::minScale)
        .Property("maxScale", &FigureRoom::maxScale);
}

}  // namespace vashtel
