#pragma once

#include "platform/core/value.h"
#include "platform/graphics/sprite.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace vashtel {

// What a view shows: a world camera that looks down at the stage plane from a distance with a field
// of view (or orthographically with a size), or the UI canvas camera, one unit to a canvas pixel.
// Everything is drawn flat on the plane z = 0, so a perspective camera comes down to a scale: the
// visible height is 2 x distance x tan(fov / 2), and moving closer or narrowing the field zooms in.
struct Camera {
    Vec2 position{0, 0};
    float rotation = 0;      // degrees counter-clockwise, as a shaken camera tilts
    float distance = 10;     // from the stage plane
    float fieldOfView = 60;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5;  // half the visible height
    Vec2 viewport{1920, 1080};   // target pixels
    Color background{0, 0, 0, 1};

    // The canvas camera: the lower-left corner at 0,0, one unit to a canvas pixel.
    static Camera Canvas(Vec2 canvasSize, Vec2 viewportPixels);

    float VisibleHeight() const;
    Vec2 VisibleSize() const { return {VisibleHeight() * Aspect(), VisibleHeight()}; }
    float Aspect() const { return viewport.y > 0 ? viewport.x / viewport.y : 1; }

    glm::mat4 ViewProjection() const;
    // Pixels from the lower-left corner of the viewport to the plane, and back.
    Vec2 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToScreen(Vec2 world) const;
};

}  // namespace vashtel
