#include "platform/graphics/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace vashtel {

Camera Camera::Canvas(Vec2 canvasSize, Vec2 viewportPixels) {
    Camera camera;
    camera.orthographic = true;
    camera.orthographicSize = canvasSize.y / 2;
    camera.position = canvasSize / 2.0f;
    camera.viewport = viewportPixels;
    return camera;
}

float Camera::VisibleHeight() const {
    if (orthographic) return 2 * orthographicSize;
    return 2 * distance * std::tan(glm::radians(fieldOfView) / 2);
}

Rect Camera::VisibleRect() const {
    Vec2 size = VisibleSize();
    return {position.x - size.x / 2, position.y - size.y / 2, size.x, size.y};
}

glm::mat4 Camera::ViewProjection() const {
    Rect r = VisibleRect();
    return glm::ortho(r.x, r.Right(), r.y, r.Top(), -1.0f, 1.0f);
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
    Rect r = VisibleRect();
    return {r.x + pixel.x / viewport.x * r.width, r.y + pixel.y / viewport.y * r.height};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    Rect r = VisibleRect();
    return {(world.x - r.x) / r.width * viewport.x, (world.y - r.y) / r.height * viewport.y};
}

}  // namespace vashtel
