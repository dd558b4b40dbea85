#pragma once

#include "platform/core/signal.h"
#include "platform/ui/pointer.h"

#include <string>
#include <vector>

namespace vashtel {

class Component;
class Graphic;

// Keys that the interface reacts to; Escape is the phone's back button. The Select keys move the
// caret and widen the selection with it (shift with an arrow, the select-all chord).
enum class Key { Backspace, Delete, Enter, Escape, Left, Right, Home, End, Tab, SelectLeft, SelectRight, SelectAll };

// The pointer and the keys as the interface receives them: queued by the device layer (or by a test
// or a journey) and handed out in the frame's input step to the objects under the pointer, through
// their handlers. A press that moves beyond the drag threshold becomes a drag and no longer clicks.
class EventSystem {
public:
    enum class Action { Down, Move, Up };
    static constexpr float kDragThreshold = 12;  // canvas units

    static void Install();
    // Positions are screen pixels from the top-left corner.
    static void Pointer(Action action, Vec2 pixels);
    static void Wheel(Vec2 pixels, float steps);
    static void TypeText(std::string text);
    static void PressKey(Key key);
    // Handles everything queued, in order.
    static void Process();
    // The text input that has the focus, if any; a press elsewhere takes it away.
    static Component* Focused();
    static void SetFocus(Component* component);

    // Every press, before it reaches its target; the tutorial's click filter listens here.
    static Signal<Vec2> Pressed;
    // The back key, when no text field took it.
    static Signal<> BackPressed;

    // One input waiting for the next input step.
    struct Queued {
        enum class Kind { Pointer, Wheel, Text, Key } kind;
        Action action = Action::Move;
        Vec2 pixels{0, 0};
        float steps = 0;
        std::string text;
        Key key = Key::Enter;
    };

private:
    static void Dispatch(const Queued& input);
};

}  // namespace vashtel
