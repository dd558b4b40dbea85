/*
 * Keeps a toggle's state, its two graphics and its group in step. A toggle joins its group when
 * enabled and leaves when disabled; a click or a call from code goes through Set, which stores and
 * shows the state, tells listeners, and then has the group turn the others off. The group changes
 * its members' state directly instead of going back through Set.
 */
#include "platform/ui/toggle.h"

#include "platform/scene/object.h"

#include <algorithm>

namespace vashtel {

void Toggle::Describe(Type<Toggle>& type) {
    type.Property("isOn", &Toggle::IsOn, &Toggle::SetIsOn)
        .Property("checkGraphic", &Toggle::OnPath, &Toggle::SetOnPath)
        .Property("offGraphic", &Toggle::OffPath, &Toggle::SetOffPath)
        .Event("onValueChanged", &Toggle::onValueChanged)
        .Watch("isOn", &Toggle::onValueChanged);
}

void ToggleGroup::Describe(Type<ToggleGroup>& type) { type.Property("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

void Toggle::OnEnable() {
    Object* parent = GetObject().Parent();
    // The search starts at the parent, so a group on the toggle's own object is not considered.
    group_ = Handle<ToggleGroup>(parent ? parent->GetComponentInParent<ToggleGroup>() : nullptr);
    // Joining may turn this toggle off, so it comes before the graphics are shown.
    if (ToggleGroup* group = group_.Get()) group->Join(*this);
    ShowOn();
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = group_.Get()) group->Leave(*this);
    Selectable::OnDisable();
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    // A toggle that is not active ignores group rules; Join settles any conflict when it is
    // enabled.
    ToggleGroup* group = IsActiveAndEnabled() ? group_.Get() : nullptr;
    // The last toggle on in a group that must keep one stays on.
    if (!on && on_ && group && !group->allowSwitchOff && group->ActiveToggle() == this) return;
    if (on == on_) return;
    on_ = on;
    ShowOn();
    // A listener may destroy this toggle or turn it off again, so both are checked before the
    // group is told.
    Handle<Toggle> self(this);
    if (notify) onValueChanged.Emit(on_);
    if (self && on_ && group) group->TurnedOn(*this, notify);
}

void Toggle::ShowOn() {
    if (Object* shown = onGraphic.Get(GetObject())) shown->SetActive(on_);
    if (Object* shown = offGraphic.Get(GetObject())) shown->SetActive(!on_);
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (Interactable()) SetIsOn(!on_);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const auto& toggle : toggles_) {
        if (toggle && toggle->IsOn()) return toggle.Get();
    }
    return nullptr;
}

void ToggleGroup::Join(Toggle& toggle) {
    std::erase_if(toggles_, [](const Handle<Toggle>& t) { return !t; });
    if (std::none_of(toggles_.begin(), toggles_.end(), [&](const auto& t) { return t.Get() == &toggle; })) {
        toggles_.emplace_back(&toggle);
    }
    // A toggle that joins while another is on gives way, without a word: the group is being built.
    Toggle* active = ActiveToggle();
    if (toggle.IsOn() && active && active != &toggle) {
        toggle.on_ = false;
        toggle.ShowOn();
    }
}

void ToggleGroup::Leave(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Handle<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::TurnedOn(Toggle& toggle, bool notify) {
    // A copy, because listeners may enable or disable toggles and so change toggles_ during the
    // loop.
    auto others = toggles_;
    for (const auto& other : others) {
        if (other && other.Get() != &toggle && other->IsOn()) {
            // Set could refuse this: the other toggle is still on and, if it comes earlier in the
            // list, counts as the active one that must stay.
            other->on_ = false;
            other->ShowOn();
            if (notify) other->onValueChanged.Emit(false);
        }
    }
    if (notify) onChanged.Emit(toggle);
}

}  // namespace vashtel
