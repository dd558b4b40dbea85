#pragma once

#include "platform/core/signal.h"
#include "platform/scene/component.h"
#include "platform/ui/child_ref.h"
#include "platform/ui/pointer.h"
#include "platform/ui/rect_transform.h"

#include <string>

namespace vashtel {

class Scrollbar;

// A window onto content larger than itself: the content (a child of the viewport) follows a drag,
// goes on gliding after it and slows down, springs back when pulled past its ends, and moves by
// steps under the wheel. Its position reads as a fraction per axis: 0 at the left and the bottom,
// 1 at the right and the top. Scroll bars, when named, show the position and set it.
class ScrollView : public Component, public PointerDownHandler, public DragHandler, public ScrollHandler {
public:
    // What happens at the content's ends: a rubber band, a hard stop, or nothing.
    enum class Movement { Elastic, Clamped, Unrestricted };

    bool horizontal = true, vertical = true;
    Movement movement = Movement::Elastic;
    bool inertia = true;
    // The share of its speed that gliding content keeps after a second.
    float decelerationRate = 0.135f;
    // Seconds in which content pulled past an end comes most of the way back.
    float elasticity = 0.1f;
    // Canvas units a wheel step moves the content.
    float wheelStep = 60;
    // The viewport is the scroll view's own rectangle unless one is named, and the content the
    // viewport's first child unless one is named.
    ChildRef<RectTransform> viewport, content;
    ChildRef<Scrollbar> horizontalScrollbar, verticalScrollbar;
    Signal<Vec2> onValueChanged;

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalPosition() const { return NormalizedPosition().x; }
    void SetHorizontalPosition(float x) { SetAxisPosition(0, x); }
    float VerticalPosition() const { return NormalizedPosition().y; }
    void SetVerticalPosition(float y) { SetAxisPosition(1, y); }

    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {0, 0}; }
    // Moves the content at once so that a rectangle inside it sits in the middle of the view along
    // the axes that scroll, as far as the content's ends allow, and stops any gliding.
    void ShowChild(const RectTransform& child);
    bool IsDragging() const { return dragging_; }

    void OnPointerDown(PointerEvent&) override { StopMovement(); }
    void OnPointerUp(PointerEvent&) override {}
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent&) override { dragging_ = false; }
    void OnScroll(PointerEvent& event) override;

    static void Describe(Type<ScrollView>& type);

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    // The content's extent and the view's, in the viewport's own space, along each axis.
    struct Extents {
        Vec2 contentMin, contentMax, viewMin, viewMax;
    };
    RectTransform* View() const;
    RectTransform* Content() const;
    bool Extent(Extents& out) const;
    // A rectangle's lowest and highest corners in the viewport's space.
    void CornersInView(const RectTransform& rect, Vec2& low, Vec2& high) const;
    // How far the content, moved by delta, must go back to be within its bounds.
    Vec2 Offset(const Extents& extents, Vec2 delta) const;
    void SetAxisPosition(int axis, float position);
    void MoveContent(Vec2 anchored);
    void ShowOnScrollbars();

    std::string MovementText() const;
    void SetMovementText(const std::string& text);
    std::string ViewportPath() const { return viewport.Path(); }
    void SetViewportPath(const std::string& path) { viewport.SetPath(path); }
    std::string ContentPath() const { return content.Path(); }
    void SetContentPath(const std::string& path) { content.SetPath(path); }
    std::string HorizontalBarPath() const { return horizontalScrollbar.Path(); }
    void SetHorizontalBarPath(const std::string& path) { horizontalScrollbar.SetPath(path); }
    std::string VerticalBarPath() const { return verticalScrollbar.Path(); }
    void SetVerticalBarPath(const std::string& path) { verticalScrollbar.SetPath(path); }

    Vec2 velocity_{0, 0};
    Vec2 dragPointer_{0, 0}, dragContent_{0, 0};
    Vec2 lastPosition_{0, 0};
    Vec2 shown_{-1, -1};  // the normalized position last announced
    bool dragging_ = false;
    bool tracking_ = false;  // lastPosition_ holds a position from an earlier frame
    Connection horizontalBar_, verticalBar_;
};

}  // namespace vashtel
