#include "platform/ui/button.h"

#include "platform/scene/object.h"
#include "platform/ui/graphic.h"

namespace vashtel {

void Selectable::Describe(Type<Selectable>& type) {
    type.Property("interactable", &Selectable::Interactable, &Selectable::SetInteractable);
}

void Button::Describe(Type<Button>& type) { type.Event("onClick", &Button::onClick); }

void Selectable::Awake() {
    graphic_ = GetObject().GetComponent<Graphic>();
    if (graphic_) normal_ = graphic_->color;
    ShowState();
}

void Selectable::OnDisable() {
    if (pressed_) {
        pressed_ = false;
        GetObject().Local().scale = restScale_;
    }
    ShowState();
}

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    if (!interactable && pressed_) {
        pressed_ = false;
        GetObject().Local().scale = restScale_;
    }
    ShowState();
}

void Selectable::ShowState() {
    if (!graphic_ || !graphic_->IsAlive()) return;
    float shade = !interactable_ ? 0.55f : pressed_ ? 0.82f : 1.0f;
    graphic_->color = {normal_.r * shade, normal_.g * shade, normal_.b * shade, graphic_->color.a};
}

void Selectable::OnPointerDown(PointerEvent&) {
    if (!interactable_ || pressed_) return;
    pressed_ = true;
    restScale_ = GetObject().Local().scale;
    GetObject().Local().scale = restScale_ * kPressedScale;
    ShowState();
}

void Selectable::OnPointerUp(PointerEvent&) {
    if (!pressed_) return;
    pressed_ = false;
    GetObject().Local().scale = restScale_;
    ShowState();
}

void Button::OnPointerClick(PointerEvent&) {
    if (Interactable()) Click();
}

void Button::Click() {
    Handle<Button> self(this);
    AnyClicked.Emit(*this);
    // A listener may destroy the button; the click still reaches its own handlers.
    if (self) onClick.Emit();
}

}  // namespace vashtel
