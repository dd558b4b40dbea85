/*
 * Connects components on screen objects to the tutorial controller through their enable and
 * disable hooks; without a controller they do nothing.
 */
#include "lobby/tutorial/tutor_target.h"

#include "lobby/tutorial/tutor_controller.h"
#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"

namespace vashtel {

std::string TutorDynamicTarget::RegisteredName() const { return targetName + "." + GetObject().Name(); }

void TutorDynamicTarget::OnEnable() {
    auto* tutor = TutorController::Instance();
    auto* rect = GetObject().GetComponent<RectTransform>();
    if (tutor && rect) tutor->AddDynamicArea(RegisteredName(), *rect);
}

void TutorDynamicTarget::OnDisable() {
    // The name is built afresh here, so targetName and the object's name must not change while the
    // component is enabled.
    if (auto* tutor = TutorController::Instance()) tutor->RemoveDynamicArea(RegisteredName());
}

void TutorSignal::OnEnable() {
    if (auto* tutor = TutorController::Instance()) tutor->Signal(signalName);
}

}  // namespace vashtel
