#pragma once

#include "platform/core/value.h"

#include <glm/mat3x3.hpp>

namespace vashtel {

// Where an object sits relative to its parent: a 2D position (x to the right, y upwards), a rotation
// in degrees counter-clockwise and a scale.
struct Transform {
    Vec2 position{0, 0};
    float rotation = 0;
    Vec2 scale{1, 1};

    glm::mat3 Matrix() const;
};

// Applies a 2D affine matrix to a point.
inline Vec2 Apply(const glm::mat3& m, Vec2 p) {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0], m[0][1] * p.x + m[1][1] * p.y + m[2][1]};
}

}  // namespace vashtel
