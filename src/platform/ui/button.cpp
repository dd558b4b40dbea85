/*
 * Gives pressable widgets their look and motion, and turns clicks into signals. Pointer events set
 * the pressed flag and restart the motion clock; Update then scales the object from that clock,
 * while ShowState picks the sprite or shade from the flags. The scale is always worked out from a
 * remembered rest size, so that size must be taken only while nothing moves.
 */
#include "platform/ui/button.h"

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"

#include <algorithm>

namespace vashtel {

void Selectable::Describe(Type<Selectable>& type) {
    type.Property("interactable", &Selectable::Interactable, &Selectable::SetInteractable)
        .Property("pressedSprite", &Selectable::pressedSprite)
        .Property("disabledSprite", &Selectable::disabledSprite);
}

void Button::Describe(Type<Button>& type) { type.Event("onClick", &Button::onClick); }

void Selectable::Awake() {
    graphic_ = GetObject().GetComponent<Graphic>();
    if (graphic_) normal_ = graphic_->color;
    if (auto* image = dynamic_cast<Image*>(graphic_)) normalSprite_ = image->SpritePath();
    ShowState();
}

void Selectable::Update() {
    if (motion_ < 0) return;
    motion_ += Engine::UnscaledDeltaTime();
    Vec2& scale = GetObject().Local().scale;
    if (pressed_) {
        // Halfway through the press, at 0.03 s, t is 0.5 and the factor 0.97. Once t reaches 1 the
        // clock stops and the object stays at 0.94 until released.
        float t = float(std::min(motion_ / kPressSeconds, 1.0));
        scale = restScale_ * (1 + (kPressedScale - 1) * t);
        if (t >= 1) motion_ = -1;
        return;
    }
    // Up past the rest size in the first part of the release, then settle on it.
    double t = std::min(motion_ / kReleaseSeconds, 1.0);
    // The first 60 percent of the release climbs from 0.94 to 1.04, the rest falls back to 1: t =
    // 0.3 gives 0.99 and t = 0.8 gives 1.02.
    float factor = t < 0.6 ? kPressedScale + (kOvershoot - kPressedScale) * float(t / 0.6)
                           : kOvershoot + (1 - kOvershoot) * float((t - 0.6) / 0.4);
    scale = restScale_ * factor;
    if (t >= 1) {
        scale = restScale_;
        motion_ = -1;
    }
}

void Selectable::OnDisable() {
    // A held button has a stopped clock but is still small, hence both tests. Left small, its size
    // would be taken as the rest size by the next press.
    if (pressed_ || motion_ >= 0) GetObject().Local().scale = restScale_;
    pressed_ = false;
    motion_ = -1;
    ShowState();
}

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    // Ends the press now; the pointer's later release then finds nothing pressed and does nothing.
    if (!interactable && pressed_) Release();
    ShowState();
}

void Selectable::ShowState() {
    if (!graphic_ || !graphic_->IsAlive()) return;
    if (auto* image = dynamic_cast<Image*>(graphic_)) {
        const std::string& wanted = !interactable_ && !disabledSprite.empty() ? disabledSprite
                                    : pressed_ && !pressedSprite.empty()      ? pressedSprite
                                                                              : normalSprite_;
        if (!wanted.empty() && image->SpritePath() != wanted) image->SetSprite(wanted);
        // A state with a picture of its own is not shaded as well.
        if ((!interactable_ && !disabledSprite.empty()) || (pressed_ && !pressedSprite.empty())) {
            // Alpha comes from the current colour, so a fade made since Awake is kept.
            graphic_->color = normal_.WithAlpha(graphic_->color.a);
            return;
        }
    }
    float shade = !interactable_ ? 0.55f : pressed_ ? 0.82f : 1.0f;
    // Shading starts from the colour stored in Awake, so repeated calls do not darken the picture
    // step by step.
    graphic_->color = {normal_.r * shade, normal_.g * shade, normal_.b * shade, graphic_->color.a};
}

void Selectable::OnPointerDown(PointerEvent&) {
    if (!interactable_ || pressed_) return;
    pressed_ = true;
    // A press during the spring back keeps the earlier rest size, since the current scale is only
    // a passing one.
    if (motion_ < 0) restScale_ = GetObject().Local().scale;
    motion_ = 0;
    ShowState();
}

void Selectable::OnPointerUp(PointerEvent&) {
    if (pressed_) Release();
}

void Selectable::Release() {
    pressed_ = false;
    motion_ = 0;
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
