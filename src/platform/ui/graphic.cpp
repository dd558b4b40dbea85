/*
 * Gives drawn components their shared properties, their rectangle and a plain rectangular hit
 * test.
 */
#include "platform/ui/graphic.h"

#include "platform/scene/object.h"

namespace vashtel {

void Graphic::Describe(Type<Graphic>& type) {
    type.Requires<RectTransform>()
        .Property("color", &Graphic::color)
        .Property("alpha", &Graphic::Alpha, &Graphic::SetAlpha)
        .Property("raycastTarget", &Graphic::raycastTarget);
}

// Called for its effect: it finds or adds the rectangle and caches it.
void Graphic::Awake() { Rect(); }

RectTransform& Graphic::Rect() const {
    if (!rect_) rect_ = RectOf(GetObject());
    if (!rect_) rect_ = &GetObject().AddComponent<RectTransform>();
    return *rect_;
}

// Reads the cached pointer directly, so a hit test never adds a component and misses until the
// rectangle is known.
bool Graphic::Hits(Vec2 localPoint) const { return rect_ && rect_->LocalRect().Contains(localPoint); }

}  // namespace vashtel
