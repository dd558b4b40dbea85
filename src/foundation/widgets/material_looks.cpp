/*
 * Changes how graphics look by driving their materials and colours. The highlight controller gives
 * its graphic a private material and runs a timed loop that switches the sweep on and off, with a
 * generation number deciding which loop may still act. The greyscale feedback records the original
 * looks once, then polls the button and swaps looks when its state changes.
 */
#include "foundation/widgets/material_looks.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scheduler.h"
#include "platform/graphics/material.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

namespace vashtel {

void UIHighlightController::Awake() {
    Graphic* graphic = GetObject().GetComponent<Graphic>();
    if (baseMaterial.empty() || !graphic) {
        Log::Error("{}: Material base no asignado.", GetObject().Name());
        return;
    }
    // The parameters are written to a copy, so a sweep here does not light other graphics that use
    // the shared material. The graphic gets a bare pointer, so runtimeMaterial_ has to keep the
    // copy alive.
    runtimeMaterial_ = Material::Shared(baseMaterial)->Copy();
    graphic->material = runtimeMaterial_.get();
    runtimeMaterial_->SetFloat(PARAM_HIGHLIGHT_ENABLED, 0);
}

void UIHighlightController::OnEnable() {
    // Each start takes a new generation. If this one starts Loop(1), OnDisable raises loop_ to 2,
    // and the first loop ends when it wakes and finds 1 != 2.
    if (highlightEnabled && runtimeMaterial_) StartRoutine(Loop(++loop_));
}

void UIHighlightController::OnDisable() {
    ++loop_;
    if (runtimeMaterial_) runtimeMaterial_->SetFloat(PARAM_HIGHLIGHT_ENABLED, 0);
}

// Stops the running loop and clears the light at once, then starts afresh if enabled. On an
// inactive object only the flag is kept, and OnEnable starts the loop later.
void UIHighlightController::SetHighlight(bool enabled) {
    highlightEnabled = enabled;
    ++loop_;
    if (runtimeMaterial_) runtimeMaterial_->SetFloat(PARAM_HIGHLIGHT_ENABLED, 0);
    if (enabled && IsActiveAndEnabled() && runtimeMaterial_) StartRoutine(Loop(++loop_));
}

Task<> UIHighlightController::Loop(int generation) {
    while (generation == loop_ && highlightEnabled && runtimeMaterial_) {
        runtimeMaterial_->SetFloat(PARAM_HIGHLIGHT_ENABLED, 1);
        runtimeMaterial_->SetFloat(PARAM_PAUSE_DURATION, 0);
        runtimeMaterial_->SetFloat(PARAM_START_TIME, float(Scheduler::GameTime()));
        co_await Wait(sweepDuration);
        // Checked before the material is touched again: a newer loop may already be in its own
        // sweep, and the write below would cut that short.
        if (generation != loop_) co_return;
        runtimeMaterial_->SetFloat(PARAM_HIGHLIGHT_ENABLED, 0);
        co_await Wait(Random::Range(minInterval, maxInterval));
    }
}

void UIHighlightController::Describe(Type<UIHighlightController>& type) {
    type.Property("baseMaterial", &UIHighlightController::baseMaterial)
        .Property("highlightEnabled", &UIHighlightController::highlightEnabled)
        .Property("minInterval", &UIHighlightController::minInterval)
        .Property("maxInterval", &UIHighlightController::maxInterval)
        .Property("sweepDuration", &UIHighlightController::sweepDuration)
        .Method("SetHighlight", &UIHighlightController::SetHighlight);
}

void ButtonGreyscaleFeedback::Awake() {
    btn_ = GetObject().GetComponent<Button>();
    Object* icon = GetObject().FindDeep("Icon");
    Object* label = GetObject().FindDeep("Label");
    icon_ = icon ? icon->GetComponent<Graphic>() : nullptr;
    label_ = label ? label->GetComponent<Graphic>() : nullptr;
    // The originals are taken here, before Apply first changes them, since they are what it
    // returns to.
    if (icon_) originalIconMat_ = icon_->material;
    if (label_) originalTextColor_ = label_->color;
    pattern_ = GetObject().FindDeep("Pattern");
    if (pattern_) {
        originalPattern_ = true;
        pattern_->SetActive(false);
    }
    if (!greyscaleMat.empty()) greyscale_ = Material::Shared(greyscaleMat);
}

void ButtonGreyscaleFeedback::OnEnable() {
    if (!btn_) return;
    lastState_ = !btn_->Interactable();
    Apply(btn_->Interactable());
}

void ButtonGreyscaleFeedback::Update() {
    // The button is polled, but the looks are written only when its state differs from the last
    // one applied.
    if (btn_ && btn_->Interactable() != lastState_) Apply(btn_->Interactable());
}

void ButtonGreyscaleFeedback::Apply(bool interactable) {
    // If no greyscale material was named, the icon's material is null while the button is
    // disabled.
    if (icon_) icon_->material = interactable ? originalIconMat_ : greyscale_.get();
    if (label_) label_->color = interactable ? originalTextColor_ : disabledText;
    if (pattern_) pattern_->SetActive(interactable && originalPattern_);
    lastState_ = interactable;
}

void ButtonGreyscaleFeedback::Describe(Type<ButtonGreyscaleFeedback>& type) {
    type.Property("disabledText", &ButtonGreyscaleFeedback::disabledText)
        .Property("greyscaleMat", &ButtonGreyscaleFeedback::greyscaleMat);
}

}  // namespace vashtel
