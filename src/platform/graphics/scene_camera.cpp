/*
 * Keeps a list of the enabled scene cameras and turns one of them, together with the place of its
 * object, into the plain Camera that drawing works from. OnEnable and OnDisable maintain the list,
 * and Main reads its front.
 */
#include "platform/graphics/scene_camera.h"

#include "platform/scene/object.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vashtel {

namespace {
std::vector<SceneCamera*>& Enabled() {
    static std::vector<SceneCamera*> cameras;
    return cameras;
}
}  // namespace

SceneCamera* SceneCamera::Main() { return Enabled().empty() ? nullptr : Enabled().front(); }

// A camera that is disabled and enabled again joins at the back, so the one that moved up to the
// front meanwhile stays the main camera.
void SceneCamera::OnEnable() { Enabled().push_back(this); }

void SceneCamera::OnDisable() { std::erase(Enabled(), this); }

Camera SceneCamera::View(Vec2 viewport) const {
    // The first column shows where the local x axis points in the world; after a quarter turn it
    // is (0, 1), which gives 90 degrees.
    glm::mat3 world = GetObject().WorldMatrix();
    float rotation = glm::degrees(std::atan2(world[0][1], world[0][0]));
    return {.position = GetObject().WorldPosition(),
            .rotation = rotation,
            .distance = distance,
            .fieldOfView = fieldOfView,
            .orthographic = orthographic,
            .orthographicSize = orthographicSize,
            .viewport = viewport,
            .background = background};
}

void SceneCamera::Describe(Type<SceneCamera>& type) {
    type.Property("fieldOfView", &SceneCamera::fieldOfView)
        .Property("distance", &SceneCamera::distance)
        .Property("orthographic", &SceneCamera::orthographic)
        .Property("orthographicSize", &SceneCamera::orthographicSize)
        .Property("background", &SceneCamera::background);
}

}  // namespace vashtel
