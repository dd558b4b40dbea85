/*
 * Moves the lit spot of a veil to an element of the interface. LateUpdate gets itself a material
 * on first need, finds the element, and writes its centre and the view's aspect into that
 * material. When the element or a usable canvas size is lacking, the last values stay.
 */
#include "lobby/onboarding/spotlight.h"

#include "platform/graphics/material.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace vashtel {

void SpotlightController::LateUpdate() {
    if (!spotlightMaterial) {
        auto* image = GetObject().GetComponent<Image>();
        if (!image) return;
        // A copy is taken so that other users of the material do not get this spot. own_ keeps it
        // alive, since the image and spotlightMaterial hold plain pointers.
        own_ = image->material ? image->material->Copy() : Material::Shared("spotlight")->Copy();
        image->material = own_.get();
        spotlightMaterial = own_.get();
    }
    Object* target = targetUIElement.empty() ? nullptr : Engine::ActiveScene().Find(targetUIElement);
    RectTransform* rect = target ? RectOf(*target) : nullptr;
    if (!rect) return;
    Vec2 size = Canvas::CanvasSize();
    // Guards the divisions below.
    if (size.x <= 0 || size.y <= 0) return;
    Rect area = rect->CanvasRect();
    Vec2 centre{area.x + area.width / 2, area.y + area.height / 2};
    // The radius and the soft edge stay as the veil's material has them.
    glm::vec4 pos = spotlightMaterial->GetVector("_SpotlightPos");
    // A centre of (480, 270) on a 1920 by 1080 canvas becomes (0.25, 0.25).
    spotlightMaterial->SetVector("_SpotlightPos", {centre.x / size.x, centre.y / size.y, pos.z, pos.w});
    spotlightMaterial->SetFloat("_AspectRatio", size.x / size.y);
}

void SpotlightController::Describe(Type<SpotlightController>& type) {
    type.Property("targetUIElement", &SpotlightController::targetUIElement);
}

}  // namespace vashtel
