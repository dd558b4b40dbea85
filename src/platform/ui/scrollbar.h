#pragma once

#include "platform/core/signal.h"
#include "platform/scene/component.h"
#include "platform/ui/child_ref.h"
#include "platform/ui/pointer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slide_direction.h"

namespace vashtel {

// A bar whose handle shows which part of a longer content is in view: the handle's length is the
// visible share (size) and its place the position (value, 0 to 1). Dragging the handle moves it by
// the pointer's travel; pressing the track beside it brings it under the pointer.
class Scrollbar : public Component, public PointerDownHandler, public DragHandler {
public:
    Signal<float> onValueChanged;
    bool interactable = true;
    SlideDirection direction = SlideDirection::BottomToTop;
    ChildRef<RectTransform> handle;

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float Size() const { return size_; }
    void SetSize(float size);

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent&) override {}
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent&) override {}

    static void Describe(Type<Scrollbar>& type);

protected:
    void OnEnable() override { ShowValue(); }
    void Start() override { ShowValue(); }

private:
    void Set(float value, bool notify);
    void ShowValue();
    RectTransform* Track();
    // Where along the track a canvas point lies, 0 to 1 from the start of the direction.
    float Along(Vec2 canvasPoint);

    std::string DirectionText() const { return SlideDirectionName(direction); }
    void SetDirectionText(const std::string& text) { direction = ParseSlideDirection(text); }
    std::string HandlePath() const { return handle.Path(); }
    void SetHandlePath(const std::string& path) { handle.SetPath(path); }

    float value_ = 0, size_ = 0.2f;
    float grabbedAt_ = 0;  // the pointer's place on the track less the handle's, when the drag began
};

}  // namespace vashtel
