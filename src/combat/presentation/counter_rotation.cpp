#include "combat/presentation/counter_rotation.h"

#include "platform/scene/object.h"

#include <cmath>
#include <numbers>

namespace vashtel {

void CounterRotation::LateUpdate() {
    Object* parent = GetObject().Parent();
    if (!parent) {
        GetObject().Local().rotation = 0;
        return;
    }
    const glm::mat3 m = parent->WorldMatrix();
    const bool mirrored = m[0][0] * m[1][1] - m[1][0] * m[0][1] < 0;
    // The parents' turn, read from where they send the x axis; a mirror sends it the other way.
    const float sign = mirrored ? -1.0f : 1.0f;
    const float turned = std::atan2(sign * m[0][1], sign * m[0][0]) * 180 / std::numbers::pi_v<float>;
    GetObject().Local().rotation = mirrored ? turned : -turned;
}

}  // namespace vashtel
