#pragma once

#include "platform/core/signal.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

namespace vashtel {

// One slot of the equipped-weapons strip: a tap announces the slot (the strip binds it to its slot
// handler), and dragging it onto another slot swaps the two weapons. It jiggles while the strip's
// binding says a weapon waits for a slot.
class DraggableSlotController : public Component, public PointerClickHandler, public DragHandler, public DropHandler {
public:
    int slotIndex = 0;
    float jiggleAmount = 5;
    float jiggleSpeed = 20;
    bool isJiggling = false;
    // Tapped, with the slot's index.
    Signal<int> onClick;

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
