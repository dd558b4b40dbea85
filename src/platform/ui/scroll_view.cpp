/*
 * Scrolls by changing the content's anchored position, with limits and fractions worked out from
 * the content's and viewport's bounds, both measured in the viewport's space. Extent supplies
 * those bounds and Offset tells how far the content must go back to respect them; dragging, the
 * wheel, ShowChild and LateUpdate build on the two. During a drag LateUpdate measures the speed in
 * velocity_, and after it uses that speed to glide or pulls the content back to its ends. It
 * finishes by updating the scroll bars and announcing a changed position.
 */
#include "platform/ui/scroll_view.h"

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/scrollbar.h"

#include <cmath>
#include <stdexcept>

namespace vashtel {
namespace {

// How far content pulled beyond an end by a distance shows, for a view of this length: almost all
// of a small pull, and never more than half the view.
float Rubber(float distance, float length) {
    // The result nears the limit without reaching it and keeps the sign of the distance. In a view
    // 400 long the limit is 200: a pull of 10 shows about 9.5, one of 200 shows 100.
    float limit = length * 0.5f;
    return limit > 0 ? distance * limit / (std::abs(distance) + limit) : 0;
}

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Requires<RectTransform>()
        .Property("horizontal", &ScrollView::horizontal)
        .Property("vertical", &ScrollView::vertical)
        .Property("movement", &ScrollView::MovementText, &ScrollView::SetMovementText)
        .Property("inertia", &ScrollView::inertia)
        .Property("decelerationRate", &ScrollView::decelerationRate)
        .Property("elasticity", &ScrollView::elasticity)
        .Property("wheelStep", &ScrollView::wheelStep)
        .Property("viewport", &ScrollView::ViewportPath, &ScrollView::SetViewportPath)
        .Property("content", &ScrollView::ContentPath, &ScrollView::SetContentPath)
        .Property("horizontalScrollbar", &ScrollView::HorizontalBarPath, &ScrollView::SetHorizontalBarPath)
        .Property("verticalScrollbar", &ScrollView::VerticalBarPath, &ScrollView::SetVerticalBarPath)
        .Property("normalizedPosition", &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition)
        .Property("horizontalNormalizedPosition", &ScrollView::HorizontalPosition, &ScrollView::SetHorizontalPosition)
        .Property("verticalNormalizedPosition", &ScrollView::VerticalPosition, &ScrollView::SetVerticalPosition)
        .Property("velocity", &ScrollView::Velocity, &ScrollView::SetVelocity)
        .Method("StopMovement", &ScrollView::StopMovement)
        .Event("onValueChanged", &ScrollView::onValueChanged)
        .Watch("normalizedPosition", &ScrollView::onValueChanged);
}

std::string ScrollView::MovementText() const {
    switch (movement) {
        case Movement::Elastic: return "elastic";
        case Movement::Clamped: return "clamped";
        case Movement::Unrestricted: return "unrestricted";
    }
    return {};
}

void ScrollView::SetMovementText(const std::string& text) {
    if (text == "elastic") return void(movement = Movement::Elastic);
    if (text == "clamped") return void(movement = Movement::Clamped);
    if (text == "unrestricted") return void(movement = Movement::Unrestricted);
    throw std::invalid_argument("a scroll view's movement is elastic, clamped or unrestricted, not " + text);
}

RectTransform* ScrollView::View() const {
    RectTransform* view = viewport.Get(GetObject());
    return view ? view : RectOf(GetObject());
}

RectTransform* ScrollView::Content() const {
    if (RectTransform* named = content.Get(GetObject())) return named;
    // Unnamed, it is the viewport's first child with a rectangle; a named one that is missing stays so.
    RectTransform* view = View();
    if (!view || !content.Path().empty()) return nullptr;
    for (const auto& child : view->GetObject().Children()) {
        if (RectTransform* rect = RectOf(*child)) return rect;
    }
    return nullptr;
}

// Needs a viewport, so callers go through Extent or its checks first. Lowest and highest are taken
// over all four corners because rotation or mirroring can change which corner is outermost.
void ScrollView::CornersInView(const RectTransform& rect, Vec2& low, Vec2& high) const {
    // The corners in the viewport's space, whatever lies between the two.
    glm::mat3 toView = glm::inverse(View()->GetObject().WorldMatrix()) * rect.GetObject().WorldMatrix();
    const Rect& r = rect.LocalRect();
    low = high = Apply(toView, {r.x, r.y});
    for (Vec2 corner : {Vec2(r.Right(), r.y), Vec2(r.x, r.Top()), Vec2(r.Right(), r.Top())}) {
        Vec2 p = Apply(toView, corner);
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
}

// Fails until a layout has placed both rectangles, as their sizes are provisional before that;
// callers then leave the content where it is.
bool ScrollView::Extent(Extents& out) const {
    RectTransform* view = View();
    RectTransform* moved = Content();
    if (!view || !moved || !view->IsPlaced() || !moved->IsPlaced()) return false;
    Vec2 low, high;
    CornersInView(*moved, low, high);
    const Rect& v = view->LocalRect();
    out = {low, high, {v.x, v.y}, {v.Right(), v.Top()}};
    return true;
}

void ScrollView::ShowChild(const RectTransform& child) {
    RectTransform* moved = Content();
    Extents e;
    if (!moved || !child.IsPlaced() || !Extent(e)) return;
    StopMovement();
    Vec2 low, high;
    CornersInView(child, low, high);
    Vec2 delta = (e.viewMin + e.viewMax) * 0.5f - (low + high) * 0.5f;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    // Near an end the content stops at that end rather than leave part of the view empty.
    if (movement != Movement::Unrestricted) delta += Offset(e, delta);
    MoveContent(moved->AnchoredPosition() + delta);
}

// The result is 0 on an axis that doesn't scroll or is within bounds. With a view from 0 to 100
// and content from -20 to 180, a delta of 30 puts the content at 10 to 210, leaving a gap at the
// start, so the offset is -10.
Vec2 ScrollView::Offset(const Extents& e, Vec2 delta) const {
    Vec2 offset{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float low = e.contentMin[axis] + delta[axis], high = e.contentMax[axis] + delta[axis];
        float viewLow = e.viewMin[axis], viewHigh = e.viewMax[axis];
        if (high - low <= viewHigh - viewLow) {
            // Content shorter than the view rests at its start: the left edge, or the top.
            offset[axis] = axis == 0 ? viewLow - low : viewHigh - high;
        } else if (low > viewLow) {
            offset[axis] = viewLow - low;
        } else if (high < viewHigh) {
            offset[axis] = viewHigh - high;
        }
    }
    return offset;
}

Vec2 ScrollView::NormalizedPosition() const {
    Extents e;
    if (!Extent(e)) return {0, 0};
    // An axis whose content fits in the view keeps these values, the left and the top, which also
    // avoids dividing by a range of zero or less.
    Vec2 position{0, 1};
    for (int axis = 0; axis < 2; ++axis) {
        float range = (e.contentMax[axis] - e.contentMin[axis]) - (e.viewMax[axis] - e.viewMin[axis]);
        if (range > 0) position[axis] = (e.viewMin[axis] - e.contentMin[axis]) / range;
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetAxisPosition(0, position.x);
    SetAxisPosition(1, position.y);
}

void ScrollView::SetAxisPosition(int axis, float position) {
    Extents e;
    RectTransform* moved = Content();
    if (!Extent(e) || !moved) return;
    float range = (e.contentMax[axis] - e.contentMin[axis]) - (e.viewMax[axis] - e.viewMin[axis]);
    if (range <= 0) return;
    Vec2 anchored = moved->AnchoredPosition();
    // The inverse of NormalizedPosition. With a view from 0 to 100 and content from -50 to 250 the
    // range is 200; position 0.5 wants the content's low edge at 0 - 100, so it moves by -50. The
    // position isn't clamped here.
    anchored[axis] += (e.viewMin[axis] - position * range) - e.contentMin[axis];
    velocity_[axis] = 0;
    MoveContent(anchored);
}

void ScrollView::MoveContent(Vec2 anchored) {
    if (RectTransform* moved = Content(); moved && moved->AnchoredPosition() != anchored) {
        moved->SetAnchoredPosition(anchored);
    }
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    RectTransform* view = View();
    RectTransform* moved = Content();
    if (!view || !moved) return;
    StopMovement();
    dragging_ = true;
    // From where the press began, so that the content stays under the finger past the threshold.
    dragPointer_ = view->CanvasToLocal(event.pressPosition);
    dragContent_ = moved->AnchoredPosition();
}

void ScrollView::OnDrag(PointerEvent& event) {
    RectTransform* view = View();
    RectTransform* moved = Content();
    Extents e;
    if (!dragging_ || !view || !moved || !Extent(e)) return;
    Vec2 travel = view->CanvasToLocal(event.position) - dragPointer_;
    if (!horizontal) travel.x = 0;
    if (!vertical) travel.y = 0;
    // Reckoned from where the drag began, not from the last event, so that the rubber band's
    // shortening doesn't add up from one event to the next.
    Vec2 target = dragContent_ + travel;
    // Offset starts from the content's present place, hence the difference rather than the target
    // itself.
    Vec2 offset = Offset(e, target - moved->AnchoredPosition());
    for (int axis = 0; axis < 2; ++axis) {
        if (offset[axis] == 0) continue;
        if (movement == Movement::Clamped) target[axis] += offset[axis];
        if (movement == Movement::Elastic) {
            // From the nearest bound, only part of the pull beyond it shows.
            float length = e.viewMax[axis] - e.viewMin[axis];
            // With a view 400 long and a target 100 too far up, offset is -100 and Rubber gives
            // about -66.7. The target drops by 33.3, leaving the content 66.7 past its bound.
            target[axis] += offset[axis] - Rubber(offset[axis], length);
        }
    }
    MoveContent(target);
}

void ScrollView::OnScroll(PointerEvent& event) {
    RectTransform* moved = Content();
    Extents e;
    if (!moved || !Extent(e)) return;
    float step = event.scroll * wheelStep;
    Vec2 target = moved->AnchoredPosition();
    // Away from the player shows what lies above, or, in a row, what lies to the left.
    if (vertical) {
        target.y -= step;
        velocity_.y = 0;
    } else if (horizontal) {
        target.x += step;
        velocity_.x = 0;
    }
    // The wheel stops at the ends even when movement is elastic; the rubber band belongs to
    // dragging.
    if (movement != Movement::Unrestricted) target += Offset(e, target - moved->AnchoredPosition());
    MoveContent(target);
}

void ScrollView::LateUpdate() {
    auto dt = float(Engine::UnscaledDeltaTime());
    RectTransform* moved = Content();
    Extents e;
    if (!moved || !Extent(e)) return;
    Vec2 position = moved->AnchoredPosition();
    if (dragging_) {
        // The speed of the drag, smoothed over a few frames, is what the content glides on with.
        if (tracking_ && dt > 0) velocity_ += ((position - lastPosition_) / dt - velocity_) * std::min(1.0f, dt * 10);
    } else if (dt > 0) {
        Vec2 offset = Offset(e, {0, 0});
        for (int axis = 0; axis < 2; ++axis) {
            if (!(axis == 0 ? horizontal : vertical)) {
                velocity_[axis] = 0;
                continue;
            }
            if (offset[axis] != 0 && movement == Movement::Elastic) {
                // The remaining distance shrinks exponentially, whatever the frame rate: with an
                // elasticity of 0.1, about 37% is left after 0.1 s. Under half a unit it snaps to
                // the bound, as the decay alone would never quite arrive. The lower limit avoids
                // dividing by zero.
                float left = offset[axis] * std::exp(-dt / std::max(elasticity, 1e-3f));
                position[axis] += std::abs(left) < 0.5f ? offset[axis] : offset[axis] - left;
                velocity_[axis] = 0;
            } else if (offset[axis] != 0 && movement == Movement::Clamped) {
                position[axis] += offset[axis];
                velocity_[axis] = 0;
            } else if (inertia && velocity_[axis] != 0) {
                // Raising the rate to the frame's time makes the slowdown independent of frame
                // rate: at 0.135, half a second leaves about 37% of the speed. Below 1 unit per
                // second the glide ends.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        // The glide step may have carried the content past an end after the bounds were measured.
        // Moving it first and measuring again lets Offset correct from the new place.
        if (movement == Movement::Clamped) {
            moved->SetAnchoredPosition(position);
            Extent(e);
            position += Offset(e, {0, 0});
        }
        MoveContent(position);
    }
    lastPosition_ = moved->AnchoredPosition();
    tracking_ = true;
    ShowOnScrollbars();
}

void ScrollView::ShowOnScrollbars() {
    Extents e;
    if (!Extent(e)) return;
    Vec2 position = NormalizedPosition();
    Scrollbar* bars[] = {horizontalScrollbar.Get(GetObject()), verticalScrollbar.Get(GetObject())};
    Connection* links[] = {&horizontalBar_, &verticalBar_};
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = bars[axis];
        if (!bar) continue;
        // Connected once, when the bar is first found, so that later frames don't add further
        // handlers.
        if (!links[axis]->IsConnected()) {
            *links[axis] = bar->onValueChanged.Connect([this, axis](float value) { SetAxisPosition(axis, value); });
        }
        float contentLength = e.contentMax[axis] - e.contentMin[axis];
        float viewLength = e.viewMax[axis] - e.viewMin[axis];
        bar->SetSize(contentLength > 0 ? viewLength / contentLength : 1);
        // A notifying call would come back through SetAxisPosition, which clears the velocity and
        // would cut a glide short. The bar clamps the position to 0 to 1, so content pulled past
        // its end shows as resting there.
        bar->SetValueWithoutNotify(position[axis]);
    }
    // Compared with the last announced value, so a change from any source, drag, wheel, glide or
    // code, is announced here, at most once a frame.
    if (position != shown_) {
        shown_ = position;
        onValueChanged.Emit(position);
    }
}

void ScrollView::OnDisable() {
    dragging_ = false;
    // Makes the first frame after enabling only record the position, so that a move made meanwhile
    // isn't taken for drag speed.
    tracking_ = false;
    StopMovement();
}

}  // namespace vashtel
