#pragma once

#include "platform/graphics/camera.h"
#include "platform/scene/component.h"

namespace vashtel {

// The camera of a scene's world, placed by its object: the first one enabled is the main camera.
class SceneCamera : public Component {
public:
    float fieldOfView = 60;
    float distance = 10;
    bool orthographic = false;
    float orthographicSize = 5;
    Color background{0.08f, 0.07f, 0.12f, 1};

    static SceneCamera* Main();
    // The camera as the draw step uses it, for a viewport of this many pixels.
    Camera View(Vec2 viewport) const;

    static void Describe(Type<SceneCamera>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vashtel
