#pragma once

#include "platform/core/value.h"
#include "platform/graphics/texture.h"

#include <glm/vec4.hpp>

#include <string>

namespace vashtel {

// A rectangle with its origin at the lower left.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float Right() const { return x + width; }
    float Top() const { return y + height; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// One picture on an atlas page: where it is, how large it is drawn and where it pivots. Sizes are in
// canvas pixels; the pivot is a fraction of the size from the lower left; the nine-slice border is in
// canvas pixels, in the order left, bottom, right, top.
struct Sprite {
    std::string name;
    const Texture* texture = nullptr;
    glm::vec4 uv{0, 0, 1, 1};  // u0, v0 (lower left), u1, v1 (upper right)
    Vec2 size{0, 0};
    Vec2 pivot{0.5f, 0.5f};
    glm::vec4 border{0, 0, 0, 0};

    bool IsSliced() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

}  // namespace vashtel
