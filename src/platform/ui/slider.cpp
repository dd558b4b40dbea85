/*
 * Turns presses and drags into a share of the track, then into a value between the two ends of the
 * range. Each change of the value, from code, content or pointer, ends in Set, which bounds and
 * stores it, moves the fill and the handle through their anchors, and only then tells listeners.
 */
#include "platform/ui/slider.h"

#include "platform/scene/object.h"

#include <algorithm>
#include <cmath>

namespace vashtel {

void Slider::Describe(Type<Slider>& type) {
    type.Requires<RectTransform>()
        .Property("minValue", &Slider::MinValue, &Slider::SetMinValue)
        .Property("maxValue", &Slider::MaxValue, &Slider::SetMaxValue)
        .Property("wholeNumbers", &Slider::WholeNumbers, &Slider::SetWholeNumbers)
        .Property("value", &Slider::Value, &Slider::SetValue)
        .Property("normalizedValue", &Slider::NormalizedValue, &Slider::SetNormalizedValue)
        .Property("interactable", &Slider::interactable)
        .Property("direction", &Slider::DirectionText, &Slider::SetDirectionText)
        .Property("fill", &Slider::FillPath, &Slider::SetFillPath)
        .Property("handle", &Slider::HandlePath, &Slider::SetHandlePath)
        .Event("onValueChanged", &Slider::onValueChanged)
        .Watch("value", &Slider::onValueChanged);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

// A new range keeps the value inside it, quietly: content sets the range before the value.
void Slider::SetMinValue(float min) {
    min_ = min;
    Set(value_, false);
}

void Slider::SetMaxValue(float max) {
    max_ = max;
    Set(value_, false);
}

void Slider::SetWholeNumbers(bool whole) {
    whole_ = whole;
    Set(value_, false);
}

// A range that is empty or upside down gives 0, which also avoids dividing by zero. With 10 to 30,
// a value of 15 gives 0.25.
float Slider::NormalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

void Slider::SetNormalizedValue(float fraction) { SetValue(min_ + (max_ - min_) * fraction); }

void Slider::Set(float value, bool notify) {
    // The ends are set one at a time, so the minimum can pass the maximum for a while, and
    // std::clamp needs them in order.
    float low = std::min(min_, max_), high = std::max(min_, max_);
    value = std::clamp(value, low, high);
    if (whole_) value = std::round(value);
    bool changed = value != value_;
    value_ = value;
    ShowValue();
    if (changed && notify) onValueChanged.Emit(value_);
}

// A part with no parent, or whose parent has no rectangle, passes the choice on to the next
// candidate.
RectTransform* Slider::Track() {
    for (RectTransform* part : {handle.Get(GetObject()), fill.Get(GetObject())}) {
        if (part && part->GetObject().Parent()) {
            if (auto* parent = RectOf(*part->GetObject().Parent())) return parent;
        }
    }
    return RectOf(GetObject());
}

void Slider::ShowValue() {
    float at = NormalizedValue();
    int axis = SlideAxis(direction);
    bool reversed = SlideReversed(direction);
    if (RectTransform* bar = fill.Get(GetObject())) {
        Vec2 low = bar->AnchorMin(), high = bar->AnchorMax();
        // Anchors are fractions of the parent: at 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when
        // reversed. The other axis keeps its anchors.
        low[axis] = reversed ? 1 - at : 0;
        high[axis] = reversed ? 1 : at;
        bar->SetAnchorMin(low);
        bar->SetAnchorMax(high);
        // An empty fill would be drawn inside out, its borders wider than itself.
        bar->GetObject().SetActive(at > 0);
    }
    if (RectTransform* knob = handle.Get(GetObject())) {
        Vec2 low = knob->AnchorMin(), high = knob->AnchorMax();
        low[axis] = high[axis] = reversed ? 1 - at : at;
        knob->SetAnchorMin(low);
        knob->SetAnchorMax(high);
    }
}

void Slider::FollowPointer(Vec2 canvasPoint) {
    RectTransform* track = Track();
    if (!interactable || !track) return;
    // Dragging past an end holds the value at that end; a track of no length leaves it alone.
    if (auto at = SlideShare(*track, direction, canvasPoint)) SetNormalizedValue(std::clamp(*at, 0.0f, 1.0f));
}

void Slider::OnPointerDown(PointerEvent& event) { FollowPointer(event.position); }
void Slider::OnBeginDrag(PointerEvent& event) { FollowPointer(event.position); }
void Slider::OnDrag(PointerEvent& event) { FollowPointer(event.position); }

}  // namespace vashtel
