#pragma once

#include "platform/core/signal.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

namespace vashtel {

class Graphic;

// Something that can be pressed: it answers a press by shrinking a little and darkening its graphic,
// and greys out when it cannot be used.
class Selectable : public Component, public PointerDownHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

    static constexpr float kPressedScale = 0.94f;
    static void Describe(Type<Selectable>& type);

protected:
    void Awake() override;
    void OnDisable() override;
    void ShowState();

private:
    Graphic* graphic_ = nullptr;
    Color normal_{1, 1, 1, 1};
    Vec2 restScale_{1, 1};
    bool interactable_ = true;
    bool pressed_ = false;
};

// A selectable that does something when tapped.
class Button : public Selectable, public PointerClickHandler {
public:
    Signal<> onClick;
    // Every tap of every button, for the click sound and the tutorial.
    static inline Signal<Button&> AnyClicked;

    void OnPointerClick(PointerEvent& event) override;
    // Taps the button from code, as a player would.
    void Click();

    static void Describe(Type<Button>& type);
};

}  // namespace vashtel
