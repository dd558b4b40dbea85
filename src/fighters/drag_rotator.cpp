/*
 * Turns an element by the distance of a drag and lets it spin on afterwards. The pointer handlers
 * feed BeginDrag and Drag, which leave a velocity behind, and Update hands each frame to Spin,
 * which stays idle while the drag lasts.
 */
#include "fighters/drag_rotator.h"

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"

#include <cmath>

namespace vashtel {

void DragRotator2D::BeginDrag(Vec2 at) {
    dragStartPos = at;
    // The turn counts from the rotation found at the press, so the element doesn't jump when
    // grabbed.
    startAngle = prevAngle = GetObject().Local().rotation;
    angularVelocity = 0;
    isDragging = true;
}

void DragRotator2D::Drag(Vec2 offset, float dt) {
    // Across a wide screen both ways of dragging turn it the same way; on a tall one up turns back.
    const Vec2 screen = Canvas::CanvasSize();
    const float along = screen.x > screen.y ? offset.x + offset.y : offset.x - offset.y;
    const float angle = startAngle + degreesPerPixel * along;
    GetObject().Local().rotation = angle;
    // A frame of no length keeps the last velocity instead of dividing by zero. At 0.5 degrees per
    // pixel, 20 pixels more in 0.02 seconds is 10 degrees, or 500 per second.
    if (dt > 0) angularVelocity = (angle - prevAngle) / dt;
    prevAngle = angle;
}

void DragRotator2D::Spin(float dt) {
    if (isDragging || std::abs(angularVelocity) < stopThreshold) return;
    GetObject().Local().rotation += angularVelocity * dt;
    angularVelocity *= 1 - deceleration * dt;
}

void DragRotator2D::OnBeginDrag(PointerEvent& event) { BeginDrag(event.position); }

void DragRotator2D::OnDrag(PointerEvent& event) {
    Drag(event.position - dragStartPos, static_cast<float>(Engine::UnscaledDeltaTime()));
}

void DragRotator2D::OnEndDrag(PointerEvent&) { isDragging = false; }

void DragRotator2D::Update() { Spin(static_cast<float>(Engine::UnscaledDeltaTime())); }

void DragRotator2D::Describe(Type<DragRotator2D>& type) {
    type.Property("degreesPerPixel", &DragRotator2D::degreesPerPixel)
        .Property("deceleration", &DragRotator2D::deceleration)
        .Property("stopThreshold", &DragRotator2D::stopThreshold);
}

}  // namespace vashtel
