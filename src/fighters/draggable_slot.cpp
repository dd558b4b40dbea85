/*
 * Handles taps, drags and drops on one weapon slot and animates it. Pointer events only set flags,
 * emit the index or ask the strip for a swap; Update turns the flags into rotation and scale every
 * frame.
 */
#include "fighters/draggable_slot.h"

#include "fighters/equipped_weapons.h"
#include "foundation/audio/audio_manager.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

#include <cmath>

namespace vashtel {

void DraggableSlotController::OnPointerClick(PointerEvent&) {
    isJiggling = false;
    onClick.Emit(slotIndex);
}

void DraggableSlotController::OnBeginDrag(PointerEvent&) { dragging_ = true; }

void DraggableSlotController::OnEndDrag(PointerEvent&) { dragging_ = false; }

void DraggableSlotController::OnDrop(PointerEvent& event) {
    Object* dragged = event.dragged.Get();
    if (!dragged) return;
    auto* source = dragged->GetComponent<DraggableSlotController>();
    // Whatever lands on a slot is heard; only another slot swaps.
    if (!source) {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundType::WeaponDrop);
        return;
    }
    // The drop arrives at the slot that receives it, so this slot is the target. Swap plays the
    // drop sound itself, which is why none is played on this path.
    UIEquippedWeaponsController::Swap(source->slotIndex, slotIndex);
}

void DraggableSlotController::Update() {
    // A slot lifts a little while it is carried and rocks while a weapon waits for it.
    time_ += static_cast<float>(Engine::DeltaTime());
    Transform& local = GetObject().Local();
    // With the default values it rocks 5 degrees to either side about three times a second.
    // Writing 0 otherwise brings the slot upright once the jiggle ends.
    local.rotation = isJiggling ? jiggleAmount * std::sin(time_ * jiggleSpeed) : 0.0f;
    local.scale = dragging_ ? Vec2{1.1f, 1.1f} : Vec2{1, 1};
}

void DraggableSlotController::Describe(Type<DraggableSlotController>& type) {
    type.Property("slotIndex", &DraggableSlotController::slotIndex)
        .Property("jiggleAmount", &DraggableSlotController::jiggleAmount)
        .Property("jiggleSpeed", &DraggableSlotController::jiggleSpeed)
        .Property("isJiggling", &DraggableSlotController::isJiggling)
        .Event("onClick", &DraggableSlotController::onClick);
}

}  // namespace vashtel
