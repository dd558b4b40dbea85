#pragma once

#include "platform/core/value.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

namespace vashtel {

// Lets the player turn an element by dragging across it, and fling it: once let go it spins on,
// slowing down, until it turns slower than a threshold.
class DragRotator2D : public Component, public DragHandler {
public:
    float degreesPerPixel = 0.5f;
    float deceleration = 0.15f;
    // Degrees per second below which a flung element stops being turned.
    float stopThreshold = 5;

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void Update() override;

    // The turn for a pointer moved by offset since the drag began, over a frame of dt real seconds.
    void Drag(Vec2 offset, float dt);
    // The spin of a flung element over a frame of dt real seconds.
    void Spin(float dt);
    void BeginDrag(Vec2 at);
    float AngularVelocity() const { return angularVelocity; }
    bool IsDragging() const { return isDragging; }

    static void Describe(Type<DragRotator2D>& type);

private:
    Vec2 dragStartPos{0, 0};
    float startAngle = 0;
    float angularVelocity = 0;
    float prevAngle = 0;
    bool isDragging = false;
};

}  // namespace vashtel
