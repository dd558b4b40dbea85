/*
 * Queues input as it arrives and hands it out once the frame's input step runs Process. A press
 * looks up its handlers under the pointer and keeps them in one shared state; later moves and the
 * release go to those handlers, wherever the pointer is by then. They are kept as handles and
 * checked again before each use, because a handler may be disabled or destroyed in between. Text
 * and keys go to the focused text input instead.
 */
#include "platform/ui/event_system.h"

#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_system.h"

#include <glm/geometric.hpp>

namespace vashtel {
namespace {

struct PointerState {
    bool down = false;
    bool dragging = false;
    bool eligibleForClick = false;
    Vec2 last{0, 0};
    PointerEvent event;
    Handle<Component> downHandler, clickHandler, dragHandler, focused;
};

struct InputState {
    PointerState pointer;
    std::vector<EventSystem::Queued> queue;
    Connection step;
};

// The state is built on first use, so callers do not depend on the order in which static objects
// are initialised.
InputState& State() {
    static InputState state;
    return state;
}

std::vector<EventSystem::Queued>& Queue() { return State().queue; }

// The first enabled component, from the object up through its parents, that handles H.
template <class H>
H* FindHandler(Object* object, Handle<Component>* owner = nullptr) {
    for (Object* at = object; at; at = at->Parent()) {
        for (const auto& component : at->Components()) {
            if (!component->IsActiveAndEnabled()) continue;
            if (auto* handler = dynamic_cast<H*>(component.get())) {
                if (owner) *owner = Handle<Component>(component.get());
                return handler;
            }
        }
    }
    // Clearing the owner keeps a handler found by an earlier press from being used for this one.
    if (owner) *owner = {};
    return nullptr;
}

template <class H>
H* Live(const Handle<Component>& handle) {
    Component* component = handle.Get();
    // Gives null for a component that was destroyed or disabled since its handle was taken, and
    // callers then skip the event.
    return component && component->IsActiveAndEnabled() ? dynamic_cast<H*>(component) : nullptr;
}

// What the pointer is over: the hit graphic's object, unless a group above it has turned input off.
Object* HitObject(Vec2 canvasPoint) {
    Graphic* graphic = UISystem::HitTest(canvasPoint);
    if (!graphic) return nullptr;
    for (const auto& target : UISystem::HitTargets()) {
        // A graphic with input turned off still covers what is below it: the result is no object,
        // not the next one down.
        if (target.graphic.Get() == graphic && !target.interactable) return nullptr;
    }
    return &graphic->GetObject();
}

}  // namespace

Signal<Vec2> EventSystem::Pressed;
Signal<> EventSystem::BackPressed;

void EventSystem::Install() {
    // Installing again while connected adds no second step.
    if (!State().step.IsConnected()) State().step = Engine::AddStep(FrameStep::Input, Process);
}

void EventSystem::Pointer(Action action, Vec2 pixels) {
    Queue().push_back({.kind = Queued::Kind::Pointer, .action = action, .pixels = pixels});
}

void EventSystem::Wheel(Vec2 pixels, float steps) {
    Queue().push_back({.kind = Queued::Kind::Wheel, .pixels = pixels, .steps = steps});
}

void EventSystem::TypeText(std::string text) {
    Queue().push_back({.kind = Queued::Kind::Text, .text = std::move(text)});
}

void EventSystem::PressKey(Key key) { Queue().push_back({.kind = Queued::Kind::Key, .key = key}); }

void EventSystem::Process() {
    // The queue is emptied before anything is dispatched, so input queued by a handler waits for
    // the next Process and does not grow the list being walked.
    auto queued = std::move(Queue());
    Queue().clear();
    for (const auto& input : queued) Dispatch(input);
}

Component* EventSystem::Focused() {
    return Live<TextInputHandler>(State().pointer.focused) ? State().pointer.focused.Get() : nullptr;
}

void EventSystem::SetFocus(Component* component) {
    PointerState& p = State().pointer;
    Component* current = Focused();
    if (current == component) return;
    // The old input is told while it still holds the focus; only afterwards does the handle
    // change. Passing null just takes the focus away.
    if (auto* input = current ? dynamic_cast<TextInputHandler*>(current) : nullptr) input->OnFocusLost();
    p.focused = Handle<Component>(component);
}

void EventSystem::Dispatch(const Queued& input) {
    PointerState& p = State().pointer;
    switch (input.kind) {
        case Queued::Kind::Text:
            if (auto* text = Live<TextInputHandler>(p.focused)) text->OnText(input.text);
            return;
        case Queued::Kind::Key:
            if (auto* text = Live<TextInputHandler>(p.focused)) {
                // A focused text input receives Escape as well, so BackPressed stays silent while
                // one has the focus.
                text->OnKey(static_cast<int>(input.key));
            } else if (input.key == Key::Escape) {
                BackPressed.Emit();
            }
            return;
        case Queued::Kind::Wheel: {
            Vec2 point = Canvas::ScreenToCanvas(input.pixels);
            // The wheel uses an event of its own, leaving the positions and handles of a press in
            // progress untouched.
            PointerEvent event{.position = point, .scroll = input.steps};
            if (auto* handler = FindHandler<ScrollHandler>(HitObject(point))) handler->OnScroll(event);
            return;
        }
        case Queued::Kind::Pointer: break;
    }

    Vec2 point = Canvas::ScreenToCanvas(input.pixels);
    PointerEvent& event = p.event;
    // The delta must be taken before the position is overwritten: going from (100, 50) to (104,
    // 47) gives (4, -3).
    event.delta = point - event.position;
    event.position = point;
    Object* over = HitObject(point);
    event.hovered = Handle<Object>(over);

    switch (input.action) {
        case Action::Down: {
            if (p.down) return;  // one pointer: a second press is the same finger
            p.down = true;
            p.dragging = false;
            p.eligibleForClick = true;
            event.pressPosition = point;
            event.delta = {0, 0};
            event.dragged = {};
            event.pressed = Handle<Object>(over);
            Pressed.Emit(point);
            Handle<Component> textOwner;
            FindHandler<TextInputHandler>(over, &textOwner);
            // The owner is null when no text input lies under the press, which is how pressing
            // elsewhere drops the focus.
            SetFocus(textOwner.Get());
            // Each kind of handler is searched for separately, so one press can sink a button
            // while the list around it is the one that would be dragged.
            if (auto* down = FindHandler<PointerDownHandler>(over, &p.downHandler)) down->OnPointerDown(event);
            FindHandler<PointerClickHandler>(over, &p.clickHandler);
            FindHandler<DragHandler>(over, &p.dragHandler);
            return;
        }
        case Action::Move: {
            if (!p.down) return;
            // A move of (6, 8) from the press is 10 units long and can still click; (9, 12) is 15
            // and starts a drag. Without a live drag handler the press stays a click, however far
            // it moves.
            if (!p.dragging && Live<DragHandler>(p.dragHandler) &&
                glm::length(point - event.pressPosition) >= kDragThreshold) {
                p.dragging = true;
                p.eligibleForClick = false;
                event.dragged = Handle<Object>(&p.dragHandler.Get()->GetObject());
                Live<DragHandler>(p.dragHandler)->OnBeginDrag(event);
            }
            if (p.dragging) {
                // The move that begins a drag also delivers its first OnDrag. The handler is
                // looked up again because OnBeginDrag may have disabled it.
                if (auto* drag = Live<DragHandler>(p.dragHandler)) drag->OnDrag(event);
            }
            return;
        }
        case Action::Up: {
            if (!p.down) return;
            p.down = false;
            // The pressed handler hears of the release first, after a drag too, so a button has
            // left its pressed state before its click runs.
            if (auto* down = Live<PointerDownHandler>(p.downHandler)) down->OnPointerUp(event);
            if (p.dragging) {
                if (auto* drag = Live<DragHandler>(p.dragHandler)) drag->OnEndDrag(event);
                // The drop goes to whatever lies under the pointer now, after the drag has ended
                // but while the event still names the dragged object.
                if (auto* drop = FindHandler<DropHandler>(over)) drop->OnDrop(event);
            } else if (p.eligibleForClick) {
                Handle<Component> releasedOn;
                FindHandler<PointerClickHandler>(over, &releasedOn);
                auto* click = Live<PointerClickHandler>(p.clickHandler);
                // Press and release must lead to the same component: sliding from one button to
                // another clicks neither, while moving between two children of one button still
                // clicks it.
                if (click && releasedOn.Get() == p.clickHandler.Get()) click->OnPointerClick(event);
            }
            p.dragging = false;
            p.downHandler = p.clickHandler = p.dragHandler = {};
            event.dragged = {};
            return;
        }
    }
}

}  // namespace vashtel
