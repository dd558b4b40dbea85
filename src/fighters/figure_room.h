#pragma once

#include "platform/scene/component.h"

namespace vashtel {

// Scales the figures it holds to the room its rectangle gives, so a wide panel shows a larger
// fighter and a narrow one a smaller, within the scales set here. `room` is what a figure needs at
// scale 1; each child keeps its own place and is scaled about it.
class FigureRoom final : public Component {
public:
    Vec2 room{500, 530};
    float minScale = 0.4f, maxScale = 1;

    // The scale that fits a figure of `room` into a rectangle of `size`.
    float ScaleFor(Vec2 size) const;

    static void Describe(Type<FigureRoom>& type);

protected:
    void LateUpdate() override;
};

}  // namespace vashtel
