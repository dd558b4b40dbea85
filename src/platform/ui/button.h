#pragma once

#include "platform/core/signal.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

#include <string>

namespace vashtel {

class Graphic;

// Something that can be pressed. A press sinks it quickly and a release springs it back past its size;
// its picture turns to the pressed or disabled sprite when it has them, and is shaded otherwise.
class Selectable : public Component, public PointerDownHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return pressed_; }

    // The pictures of the pressed and disabled states; empty keeps the normal one, shaded.
    std::string pressedSprite;
    std::string disabledSprite;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

    static constexpr float kPressedScale = 0.94f;
    static constexpr float kOvershoot = 1.04f;
    static constexpr double kPressSeconds = 0.06, kReleaseSeconds = 0.14;
    static void Describe(Type<Selectable>& type);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void ShowState();

private:
    void Release();

    Graphic* graphic_ = nullptr;
    Color normal_{1, 1, 1, 1};
    std::string normalSprite_;
    Vec2 restScale_{1, 1};
    double motion_ = -1;  // seconds into the press or release, or negative when still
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
