#pragma once

#include "platform/core/handle.h"
#include "platform/core/value.h"

namespace vashtel {

class Object;

// One pointer event as a handler sees it, in canvas units.
struct PointerEvent {
    Vec2 position{0, 0};
    Vec2 delta{0, 0};          // since the last event
    Vec2 pressPosition{0, 0};  // where the press began
    float scroll = 0;          // wheel steps, positive away from the user
    Handle<Object> pressed;    // what the press went to
    Handle<Object> dragged;    // what is being dragged, during a drag and at its drop
    Handle<Object> hovered;    // what the pointer is over
};

// The kinds of pointer handling a component can offer. An event goes to the first object, from
// the one hit up through its parents, whose components handle that kind.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& event) = 0;
    virtual void OnDrag(PointerEvent& event) = 0;
    virtual void OnEndDrag(PointerEvent& event) = 0;
};

class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(PointerEvent& event) = 0;
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEvent& event) = 0;
};

// A component that takes typed text and keys while it has the focus.
class TextInputHandler {
public:
    virtual ~TextInputHandler() = default;
    virtual void OnText(std::string_view text) = 0;
    virtual void OnKey(int key) = 0;
    virtual void OnFocusLost() = 0;
};

}  // namespace vashtel
