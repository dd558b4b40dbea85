#pragma once

#include "platform/core/signal.h"
#include "platform/core/value.h"
#include "platform/graphics/sprite.h"

#include <functional>
#include <optional>
#include <string>

namespace vashtel {

struct TutorRect;

// The two text panels of a tutorial: the bubble beside a target and the mentor's panel.
enum class TutorPanel { Bubble, Mentor };

// What a tutorial draws and touches on the live screens: the registered targets with their buttons,
// the veil and its hole, the pointing hand and the two text panels. Rectangles are on the canvas.
class TutorView {
public:
    virtual ~TutorView() = default;

    // The rectangle of a registered target, or none when no target of that name is registered.
    virtual std::optional<Rect> TargetRect(const std::string& name) const = 0;
    virtual bool HasButton(const std::string& name) const = 0;
    // Whether the target's object is on screen now; a registered target may belong to a hidden screen.
    virtual bool TargetShown(const std::string& name) const = 0;
    // Hears the presses of the target's button for as long as the connection lives.
    virtual Connection ListenToButton(const std::string& name, std::function<void()> onClick) = 0;
    virtual void SetButtonInteractable(const std::string& name, bool interactable) = 0;

    // The hole in the veil over a rectangle; with passThrough a press in it reaches the screen below.
    virtual void ShowHole(const Rect& rect, bool passThrough) = 0;
    // Without a hole the veil either lets nothing through or, passThrough on, ignores presses in its hole.
    virtual void SetPassThrough(bool passThrough) = 0;
    virtual void HideHole() = 0;
    virtual std::optional<Rect> HoleRect() const = 0;

    // The hand with its fingertip towards the hole, its centre at a point, turned by degrees.
    virtual void ShowHand(Vec2 centre, float degrees) = 0;
    virtual void HideHand() = 0;

    // The part of the canvas that the player sees.
    virtual Rect ScreenRect() const = 0;

    // A panel with its centre and size, mirrored or not, typing a translated text.
    virtual void ShowPanel(TutorPanel panel, const Rect& rect, bool mirrored, const std::string& text) = 0;
    virtual void HidePanel(TutorPanel panel) = 0;
    virtual bool PanelShown(TutorPanel panel) const = 0;
    virtual bool Typing(TutorPanel panel) const = 0;
    virtual void FinishTyping(TutorPanel panel) = 0;
};

}  // namespace vashtel
