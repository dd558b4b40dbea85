#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

namespace vashtel {

// One slot of the equipped-weapons strip: a tap chooses its weapon (or takes the waiting one),
// and dragging it onto another slot swaps the two weapons. While a weapon waits the slot jiggles.
class DraggableSlotController : public Component, public PointerClickHandler, public DragHandler, public DropHandler {
public:
    int slotIndex = 0;
    float jiggleAmount = 5;
    float jiggleSpeed = 20;

    void OnPointerClick(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent&) override {}
    void OnEndDrag(PointerEvent& event) override;
    void OnDrop(PointerEvent& event) override;
    void Update() override;

    static void Describe(Type<DraggableSlotController>& type);

private:
    bool dragging_ = false;
    float time_ = 0;
};

}  // namespace vashtel
