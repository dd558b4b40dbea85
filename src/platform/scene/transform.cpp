#include "platform/scene/transform.h"

#include <cmath>

namespace vashtel {

glm::mat3 Transform::Matrix() const {
    float radians = rotation * 3.14159265358979f / 180.0f;
    float c = std::cos(radians), s = std::sin(radians);
    // Columns: x axis, y axis, translation.
    return glm::mat3(c * scale.x, s * scale.x, 0, -s * scale.y, c * scale.y, 0, position.x, position.y, 1);
}

}  // namespace vashtel
