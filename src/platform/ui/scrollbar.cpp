/*
 * Maps a value and a visible share, both clamped to 0 to 1, onto the anchors of a handle within
 * its track, and maps pointer positions back to a value. Presses and drags go through SetValue,
 * which notifies on a change; each change of value or size ends in ShowValue.
 */
#include "platform/ui/scrollbar.h"

#include "platform/scene/object.h"

#include <algorithm>

namespace vashtel {

void Scrollbar::Describe(Type<Scrollbar>& type) {
    type.Requires<RectTransform>()
        .Property("value", &Scrollbar::Value, &Scrollbar::SetValue)
        .Property("size", &Scrollbar::Size, &Scrollbar::SetSize)
        .Property("interactable", &Scrollbar::interactable)
        .Property("direction", &Scrollbar::DirectionText, &Scrollbar::SetDirectionText)
        .Property("handle", &Scrollbar::HandlePath, &Scrollbar::SetHandlePath)
        .Event("onValueChanged", &Scrollbar::onValueChanged)
        .Watch("value", &Scrollbar::onValueChanged);
}

void Scrollbar::SetValue(float value) { Set(value, true); }
void Scrollbar::SetValueWithoutNotify(float value) { Set(value, false); }

void Scrollbar::SetSize(float size) {
    size_ = std::clamp(size, 0.0f, 1.0f);
    ShowValue();
}

void Scrollbar::Set(float value, bool notify) {
    value = std::clamp(value, 0.0f, 1.0f);
    bool changed = value != value_;
    value_ = value;
    ShowValue();
    if (changed && notify) onValueChanged.Emit(value_);
}

RectTransform* Scrollbar::Track() {
    RectTransform* knob = handle.Get(GetObject());
    Object* parent = knob ? knob->GetObject().Parent() : nullptr;
    return parent ? RectOf(*parent) : nullptr;
}

void Scrollbar::ShowValue() {
    RectTransform* knob = handle.Get(GetObject());
    if (!knob) return;
    int axis = SlideAxis(direction);
    // The handle's start can travel only 1 - size_. Size 0.2 and value 0.25 give anchors 0.2 to
    // 0.4, or 0.6 to 0.8 when reversed.
    float start = value_ * (1 - size_);
    if (SlideReversed(direction)) start = 1 - size_ - start;
    Vec2 low = knob->AnchorMin(), high = knob->AnchorMax();
    low[axis] = start;
    high[axis] = start + size_;
    knob->SetAnchorMin(low);
    knob->SetAnchorMax(high);
}

float Scrollbar::Along(Vec2 canvasPoint) {
    RectTransform* track = Track();
    return track ? SlideShare(*track, direction, canvasPoint).value_or(0) : 0;
}

void Scrollbar::OnPointerDown(PointerEvent& event) {
    if (!interactable) return;
    float at = Along(event.position), start = value_ * (1 - size_);
    grabbedAt_ = at - start;
    // Beside the handle: centre it under the pointer, and hold it there by its middle.
    if (at < start || at > start + size_) {
        grabbedAt_ = size_ / 2;
        // Undoes the mapping in ShowValue: a press at 0.7 with size 0.2 gives (0.7 - 0.1) / 0.8 =
        // 0.75, so the handle spans 0.6 to 0.8.
        if (size_ < 1) SetValue((at - grabbedAt_) / (1 - size_));
    }
}

void Scrollbar::OnBeginDrag(PointerEvent& event) { OnDrag(event); }

void Scrollbar::OnDrag(PointerEvent& event) {
    // A handle that fills the track has nowhere to go, and the division below would be by zero.
    if (!interactable || size_ >= 1) return;
    SetValue((Along(event.position) - grabbedAt_) / (1 - size_));
}

}  // namespace vashtel
