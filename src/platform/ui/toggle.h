#pragma once

#include "platform/ui/button.h"
#include "platform/ui/child_ref.h"

#include <vector>

namespace vashtel {

class ToggleGroup;

// A switch that a tap turns on and off: check boxes, switches and, inside a group, tabs. Its look
// for each state is a pair of descendants, named by path, of which the one for the state shows.
class Toggle : public Selectable, public PointerClickHandler {
public:
    Signal<bool> onValueChanged;
    ChildRef<Object> onGraphic, offGraphic;

    bool IsOn() const { return on_; }
    // Raises onValueChanged when the state changes; in a group, turning one on turns the others off.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    // The group of the nearest parent that has one.
    ToggleGroup* Group() const { return group_.Get(); }

    void OnPointerClick(PointerEvent& event) override;

    static void Describe(Type<Toggle>& type);

protected:
    void OnEnable() override;
    void Start() override { ShowOn(); }
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowOn();

    std::string OnPath() const { return onGraphic.Path(); }
    void SetOnPath(const std::string& path) { onGraphic.SetPath(path); }
    std::string OffPath() const { return offGraphic.Path(); }
    void SetOffPath(const std::string& path) { offGraphic.SetPath(path); }

    Handle<ToggleGroup> group_;
    bool on_ = false;
};

// Keeps at most one of its toggles on, and, unless it may switch off, exactly one once one is on.
class ToggleGroup final : public Component {
public:
    bool allowSwitchOff = false;
    // Raised with the toggle that came on.
    Signal<Toggle&> onChanged;

    Toggle* ActiveToggle() const;
    const std::vector<Handle<Toggle>>& Toggles() const { return toggles_; }

    static void Describe(Type<ToggleGroup>& type);

private:
    friend class Toggle;
    void Join(Toggle& toggle);
    void Leave(Toggle& toggle);
    // Turns the others off, telling their listeners unless the change was a quiet one.
    void TurnedOn(Toggle& toggle, bool notify);

    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace vashtel
