/*
 * Helpers shared by overlays and widgets for canvas order, text access and opacity fades. SetText
 * and GetText both search through TextOf, so they agree on which component of an object holds the
 * text. A null object, or one without a text property, is tolerated: writing does nothing and
 * reading gives an empty string.
 */
#include "foundation/overlays/overlay.h"

#include "platform/animation/value_tween.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"

namespace vashtel {
namespace {

// The first component of the object whose description has a text property.
std::pair<Component*, const PropertyInfo*> TextOf(Object* object) {
    if (!object) return {nullptr, nullptr};
    for (const auto& component : object->Components()) {
        const TypeInfo* type = Types::OfObject(*component);
        const PropertyInfo* property = type ? type->FindProperty("text") : nullptr;
        if (property && property->kind == ValueKind::String) return {component.get(), property};
    }
    return {nullptr, nullptr};
}

}  // namespace

void SetOverlayOrder(Object& object, OverlayOrder order) {
    if (auto* canvas = object.GetComponent<Canvas>()) canvas->SetSortingOrder(static_cast<int>(order));
}

void SetText(Object* object, const std::string& text) {
    auto [component, property] = TextOf(object);
    if (component && property->set) property->set(*component, Value(text));
}

std::string GetText(Object* object) {
    auto [component, property] = TextOf(object);
    return component && property->get ? ToText(property->get(*component)) : std::string{};
}

// The tween holds a handle instead of a reference because the group may be destroyed before the
// fade ends; from then on it reads 0 and its writes are skipped.
Tween& FadeGroup(CanvasGroup& group, float to, double duration) {
    Handle<CanvasGroup> target(group);
    return Tweens::Make<ValueTween<float>>([target] { return target ? target->alpha : 0.0f; },
                                           [target](float alpha) {
                                               if (target) target->alpha = alpha;
                                           },
                                           to, duration)
        .SetTarget(group);
}

}  // namespace vashtel
