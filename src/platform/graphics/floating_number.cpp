/*
 * Animates a number from its age alone: Show sets the text and records the starting place and
 * scale, and Update derives position, scale and alpha from them each time until the duration ends
 * and the object is destroyed.
 */
#include "platform/graphics/floating_number.h"

#include "platform/core/log.h"
#include "platform/graphics/text_renderer.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

#include <algorithm>

namespace vashtel {

FloatingNumber* FloatingNumber::Spawn(std::string_view templateName, Object& parent, Vec2 worldPosition,
                                      std::string text) {
    Object& object = ContentLoader::Instantiate(templateName, parent);
    // Must come before Show, which takes the object's current position as the start of the rise.
    object.SetWorldPosition(worldPosition);
    auto* number = object.GetComponent<FloatingNumber>();
    if (!number) {
        Log::Error("the template '{}' has no FloatingNumber", templateName);
        object.Destroy();
        return nullptr;
    }
    number->Show(std::move(text));
    return number;
}

void FloatingNumber::Show(std::string text) {
    if (!text_) text_ = GetObject().GetComponent<TextRenderer>();
    if (text_) text_->SetText(std::move(text));
    age_ = 0;
    origin_ = GetObject().Position();
    baseScale_ = GetObject().Local().scale;
    started_ = true;
}

void FloatingNumber::Start() {
    // A number already shown, as by Spawn, keeps its state; otherwise it starts with the text its
    // TextRenderer holds.
    if (!started_)
        Show(text_                                      ? text_->Text()
             : GetObject().GetComponent<TextRenderer>() ? GetObject().GetComponent<TextRenderer>()->Text()
                                                        : std::string());
}

void FloatingNumber::Update() {
    age_ += static_cast<float>(Engine::DeltaTime());
    // A duration of zero or less counts as finished, which avoids the division.
    float t = duration > 0 ? std::clamp(age_ / duration, 0.0f, 1.0f) : 1;
    // Out-cubic: quick at first, settling at the top.
    float eased = 1 - (1 - t) * (1 - t) * (1 - t);
    GetObject().SetPosition(origin_ + Vec2{0, rise * eased});
    // The pop lasts the first sixth of the life: with popScale 1.4, the scale is 1.2 at t = 1/12
    // and 1 from t = 1/6.
    float pop = std::min(1.0f, t * 6);
    float scale = popScale + (1 - popScale) * pop;
    GetObject().Local().scale = baseScale_ * scale;
    if (text_) {
        // With duration 1 and fadeTime 0.35 the fade starts at 0.65, and alpha is 0.5 at age
        // 0.825.
        float fadeStart = duration - fadeTime;
        text_->alpha = age_ <= fadeStart || fadeTime <= 0 ? 1 : std::max(0.0f, 1 - (age_ - fadeStart) / fadeTime);
    }
    if (age_ >= duration) GetObject().Destroy();
}

void FloatingNumber::Describe(Type<FloatingNumber>& type) {
    type.Property("rise", &FloatingNumber::rise)
        .Property("duration", &FloatingNumber::duration)
        .Property("fadeTime", &FloatingNumber::fadeTime)
        .Property("popScale", &FloatingNumber::popScale)
        .Method("Show", &FloatingNumber::Show);
}

}  // namespace vashtel
