#pragma once

#include "platform/core/value.h"

#include <string>
#include <variant>
#include <vector>

namespace vashtel {

// The one pointer, whether a finger or the mouse's left button. Positions are in the window's pixels
// (what drawing and hit tests use, also on a high-density screen), with the origin at the top left.
struct PointerInput {
    enum class Phase { Down, Move, Up };
    Phase phase = Phase::Move;
    Vec2 position{};
    // Whether the pointer is down; a mouse also moves while it hovers.
    bool pressed = false;
};

// A turn of the mouse wheel or a two-finger scroll, in lines; positive y scrolls up.
struct WheelInput {
    Vec2 delta{};
    Vec2 position{};
};

// The keys a text field and the back action need; others arrive as Other.
enum class InputKey { Other, Backspace, Delete, Enter, Escape, Tab, Left, Right, Up, Down, Home, End, A, C, V, X };

struct KeyInput {
    InputKey key = InputKey::Other;
    bool down = true;
    bool repeat = false;
    // Control on Linux (command on a desktop that has one): what copy and paste ride on.
    bool command = false;
    bool shift = false;
};

// Typed text in UTF-8, after the keyboard's composition.
struct TextInput {
    std::string text;
};

// What happens to the window and the app as a whole.
struct WindowInput {
    enum class Kind { Resized, Background, Foreground, Quit };
    Kind kind = Kind::Resized;
};

using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput, WindowInput>;

// The events of one frame, gathered by the device and read by the interface.
class InputQueue {
public:
    void Push(InputEvent event) { events_.push_back(std::move(event)); }
    // Hands over everything gathered since the last call.
    std::vector<InputEvent> Take() { return std::exchange(events_, {}); }
    bool IsEmpty() const { return events_.empty(); }

private:
    std::vector<InputEvent> events_;
};

}  // namespace vashtel
