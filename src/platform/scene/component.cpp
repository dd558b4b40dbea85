/*
 * Guards a component's life steps with flags, so that repeated calls from the object or from
 * SetEnabled do nothing. A component has to be awoken before it is enabled.
 */
#include "platform/scene/component.h"

#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace vashtel {

void Component::Describe(Type<Component>& type) {
    type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // The flag is already stored, so on an inactive object the change waits for activation.
    if (!object_ || !object_->GetScene() || !object_->IsActiveInHierarchy() || !IsAlive()) return;
    if (enabled) {
        RunAwake();
        RunEnable();
    } else {
        RunDisable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && IsAlive() && object_ && object_->IsActiveInHierarchy();
}

void Component::RunAwake() {
    if (awoken_ || destroyed_) return;
    awoken_ = true;
    Awake();
}

void Component::RunEnable() {
    if (running_ || destroyed_ || !IsAlive()) return;
    running_ = true;
    Engine::StartRunning(*this);
    OnEnable();
}

void Component::RunDisable() {
    if (!running_) return;
    running_ = false;
    MarkDeactivated();
    Engine::StopRunning(*this);
    OnDisable();
}

void Component::RunDestroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // OnDestroy pairs with Awake: a component that was not awoken gets neither.
    if (awoken_) OnDestroy();
}

}  // namespace vashtel
