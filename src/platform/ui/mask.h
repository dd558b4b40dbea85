#pragma once

#include "platform/ui/graphic.h"

namespace vashtel {

// The overlap of two rectangles (empty when they do not meet).
Rect Intersect(const Rect& a, const Rect& b);

// Cuts its children off at the edges of its rectangle, for drawing and for the pointer alike.
class Mask final : public Component {
public:
    // The rectangle on the canvas that the children are cut to.
    Rect ClipRect() const;
    static void Describe(Type<Mask>& type);
};

}  // namespace vashtel
