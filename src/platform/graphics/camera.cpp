/*
 * Maps between the stage plane and viewport pixels. ViewProjection scales by the visible size for
 * drawing, while ScreenToWorld and WorldToScreen apply the same scale and turn to single points,
 * each undoing the other.
 */
#include "platform/graphics/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace vashtel {

Camera Camera::Canvas(Vec2 canvasSize, Vec2 viewportPixels) {
    Camera camera;
    camera.orthographic = true;
    // A canvas 1080 high gives 540, and centring on 540 shows y from 0 to 1080. The visible width
    // follows the viewport's aspect.
    camera.orthographicSize = canvasSize.y / 2;
    camera.position = canvasSize / 2.0f;
    camera.viewport = viewportPixels;
    return camera;
}

float Camera::VisibleHeight() const {
    if (orthographic) return 2 * orthographicSize;
    return 2 * distance * std::tan(glm::radians(fieldOfView) / 2);
}

namespace {
Vec2 Turn(Vec2 p, float degrees) {
    float c = std::cos(glm::radians(degrees)), s = std::sin(glm::radians(degrees));
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}
}  // namespace

glm::mat4 Camera::ViewProjection() const {
    Vec2 half = VisibleSize() / 2.0f;
    glm::mat4 projection = glm::ortho(-half.x, half.x, -half.y, half.y, -1.0f, 1.0f);
    glm::mat4 view = glm::rotate(glm::mat4(1.0f), glm::radians(-rotation), {0, 0, 1});
    // The matrices apply right to left: a point moves relative to the camera first, then turns, so
    // the view rotates about its own centre.
    view = glm::translate(view, {-position.x, -position.y, 0});
    return projection * view;
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
    Vec2 size = VisibleSize();
    Vec2 fromCentre{(pixel.x / viewport.x - 0.5f) * size.x, (pixel.y / viewport.y - 0.5f) * size.y};
    return position + Turn(fromCentre, rotation);
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    Vec2 size = VisibleSize();
    Vec2 fromCentre = Turn(world - position, -rotation);
    return {(fromCentre.x / size.x + 0.5f) * viewport.x, (fromCentre.y / size.y + 0.5f) * viewport.y};
}

}  // namespace vashtel
