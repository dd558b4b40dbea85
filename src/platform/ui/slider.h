#pragma once

#include "platform/core/signal.h"
#include "platform/scene/component.h"
#include "platform/ui/child_ref.h"
#include "platform/ui/pointer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slide_direction.h"

#include <string>

namespace vashtel {

// A value between a minimum and a maximum that the player sets by pressing or dragging along a
// track. It shows the value by stretching its fill up to it and putting its handle there; both are
// descendants named by path, and the track is the handle's parent (or the fill's, or the slider).
class Slider : public Component, public PointerDownHandler, public DragHandler {
public:
    Signal<float> onValueChanged;
    bool interactable = true;

    float Value() const { return value_; }
    // Clamps to the range and, with whole numbers, rounds; raises onValueChanged when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetMinValue(float min);
    void SetMaxValue(float max);
    bool WholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool whole);
    // The value as a fraction of the range, 0 at the minimum.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    SlideDirection direction = SlideDirection::LeftToRight;
    ChildRef<RectTransform> fill, handle;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent&) override {}
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent&) override {}

    static void Describe(Type<Slider>& type);

protected:
    void OnEnable() override { ShowValue(); }
    void Start() override { ShowValue(); }

private:
    void Set(float value, bool notify);
    // Puts the fill and the handle where the value is.
    void ShowValue();
    RectTransform* Track();
    void FollowPointer(Vec2 canvasPoint);

    std::string DirectionText() const { return SlideDirectionName(direction); }
    void SetDirectionText(const std::string& text) { direction = ParseSlideDirection(text); }
    std::string FillPath() const { return fill.Path(); }
    void SetFillPath(const std::string& path) { fill.SetPath(path); }
    std::string HandlePath() const { return handle.Path(); }
    void SetHandlePath(const std::string& path) { handle.SetPath(path); }

    float value_ = 0, min_ = 0, max_ = 1;
    bool whole_ = false;
};

}  // namespace vashtel
