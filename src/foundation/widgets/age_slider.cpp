/*
 * Keeps the number, arrows and OK button in step with a slider it knows only through its described
 * properties. Start picks the slider, and UpdateNumberText, published for content to call, reads
 * it afresh through Read on each call.
 */
#include "foundation/widgets/age_slider.h"

#include "foundation/overlays/overlay.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"

#include <cmath>

namespace vashtel {

void AgeSliderController::Start() {
    for (const auto& component : GetObject().Components()) {
        const TypeInfo* type = Types::OfObject(*component);
        // The first component with both properties is taken; minValue is not required, and Read
        // gives 0 for it when absent.
        if (type && type->FindProperty("value") && type->FindProperty("maxValue")) {
            slider_ = component.get();
            return;
        }
    }
}

float AgeSliderController::Read(const char* property) const {
    const TypeInfo* type = slider_ ? Types::OfObject(*slider_) : nullptr;
    const PropertyInfo* info = type ? type->FindProperty(property) : nullptr;
    double value = 0;
    if (info && info->get) ValueTraits<double>::From(info->get(*slider_), value);
    return float(value);
}

void AgeSliderController::UpdateNumberText() {
    Object& root = GetObject();
    if (Object* ok = root.FindDeep("OK")) {
        if (auto* button = ok->GetComponent<Button>()) button->SetInteractable(true);
    }
    float value = Read("value"), min = Read("minValue"), max = Read("maxValue");
    // The fraction is cut off, not rounded: with a maximum of 100, 17.9 reads "17", and 100 reads
    // "100+" because the top value stands for everything above it.
    std::string text = std::to_string(int(std::trunc(value)));
    Object* left = root.FindDeep("LeftArrow");
    Object* right = root.FindDeep("RightArrow");
    if (value >= max) {
        if (right) right->SetActive(false);
        text += "+";
    } else if (value > min) {
        if (left) left->SetActive(true);
        if (right) right->SetActive(true);
    } else if (left) {
        left->SetActive(false);
    }
    SetText(root.FindDeep("Text"), text);
}

void AgeSliderController::Describe(Type<AgeSliderController>& type) {
    type.Method("UpdateNumberText", &AgeSliderController::UpdateNumberText);
}

}  // namespace vashtel
