/*
 * Resolves the path written in a journey to a live object and plays pointer input on it. Find
 * looks through the active scene and then the persistent one, and Shown runs the game until what
 * Find returns is visible. Tap and Drag scroll the object into view, let a frame pass, and
 * hit-test its centre; they throw Failure unless the hit graphic belongs to the object. Hit tests
 * work in canvas units while the event system takes screen pixels, so points are converted just
 * before they are sent. HasText searches the same two scenes for a visible text.
 */
#include "app/drive/driver.h"

#include "fighters/inventory.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_system.h"

#include <functional>

// How the driver finds the objects a journey names and presses them as a player's finger would:
// hit-tested at their centre, scrolled into view first.
namespace vashtel {
namespace {

// The inventory row that a list cell shows, when the object is such a cell.
const UIInventoryDataModel* ItemOf(const Object& object) {
    for (const auto& component : object.Components()) {
        auto* control = dynamic_cast<BaseControlModel<>*>(component.get());
        if (!control) continue;
        // A cast of a null model gives null, so a control that shows something else, or nothing,
        // just lets the loop go on to the next component.
        if (auto* item = dynamic_cast<const UIInventoryDataModel*>(control->GetModel())) return item;
    }
    return nullptr;
}

// The first shown descendant that matches, else the first at all.
Object* FirstMatch(const Object& root, const std::function<bool(const Object&)>& matches) {
    Object* any = nullptr;
    std::function<Object*(const Object&)> visit = [&](const Object& at) -> Object* {
        for (const auto& child : at.Children()) {
            // Skipping a destroyed child skips its whole subtree too.
            if (child->IsDestroyed()) continue;
            if (matches(*child)) {
                if (IsShown(*child)) return child.get();
                // A hidden match is remembered but does not end the search: with a hidden "Play"
                // followed by a shown one, the shown one is returned.
                if (!any) any = child.get();
            }
            // Reached for a hidden match as well, so its own descendants are searched before its
            // next sibling.
            if (Object* found = visit(*child)) return found;
        }
        return nullptr;
    };
    Object* shown = visit(root);
    return shown ? shown : any;
}

// The three forms are tried in this order because "List@7/Icon" holds a slash too; testing for the
// slash first would hide the '@' form.
Object* FindIn(const Object& root, const std::string& path) {
    // "List@id": the cell within the list that shows the item of that id, wherever the list's order
    // puts it; "List@id/Part" a part of that cell.
    if (auto at = path.rfind('@'); at != std::string::npos) {
        // Splitting at the last '@' lets lists nest: "Outer@3/List@7" first resolves
        // "Outer@3/List" by recursion, then looks for 7 inside it. With nothing before the '@',
        // the root itself is searched.
        Object* list = at == 0 ? const_cast<Object*>(&root) : FindIn(root, path.substr(0, at));
        if (!list) return nullptr;
        std::string id = path.substr(at + 1), part;
        // The first slash ends the id, so "List@12/Icon/Badge" gives the id "12" and the part
        // "Icon/Badge".
        if (auto slash = id.find('/'); slash != std::string::npos) {
            part = id.substr(slash + 1);
            id.resize(slash);
        }
        Object* cell = FirstMatch(*list, [&](const Object& object) {
            const UIInventoryDataModel* item = ItemOf(object);
            return item && item->id == id;
        });
        return cell && !part.empty() ? cell->Find(part) : cell;
    }
    if (path.find('/') != std::string::npos) return root.Find(path);
    // A plain name: the first shown object of that name, else the first at all.
    return FirstMatch(root, [&](const Object& object) { return object.Name() == path; });
}

// An object counts as within itself, and a null object is within nothing. Tap and Drag need this
// because the graphic that is hit may be a child of the object, such as a label on a button.
bool Within(const Object* object, const Object* ancestor) {
    for (const Object* at = object; at; at = at->Parent()) {
        if (at == ancestor) return true;
    }
    return false;
}

}  // namespace

// The active scene wins even when its match is hidden and the persistent scene has a shown one.
Object* Driver::Find(const std::string& path) const {
    for (Scene* scene : {&Engine::ActiveScene(), &Engine::PersistentScene()}) {
        if (Object* found = FindIn(scene->Root(), path)) return found;
    }
    return nullptr;
}

Object& Driver::Shown(const std::string& path) {
    Object* object = nullptr;
    // The path is looked up afresh at each check, so an object created or replaced during the wait
    // is picked up, and the reference returned is the one last seen shown.
    RunUntil([&] { return (object = Find(path)) && IsShown(*object); }, 5, path + " to show");
    return *object;
}

void Driver::BringIntoView(Object& object) {
    auto* rect = RectOf(object);
    // The search starts at the parent, so an object that carries a ScrollView itself is scrolled
    // by an outer one, not by its own.
    ScrollView* scroll = object.Parent() ? object.Parent()->GetComponentInParent<ScrollView>() : nullptr;
    auto* view = scroll ? RectOf(scroll->GetObject()) : nullptr;
    if (!rect || !view) return;
    auto seen = [&] {
        // Measured anew at each call, since scrolling moves the rectangle. The centre alone has to
        // be inside the view, as that is the point that gets pressed.
        Rect area = rect->CanvasRect();
        return view->CanvasRect().Contains({area.x + area.width / 2, area.y + area.height / 2});
    };
    // From the start of the list to its end, as a player scrolls until the item shows.
    for (int step = 0; step <= 20 && !seen(); ++step) {
        scroll->StopMovement();
        // Vertical positions run from 1 down to 0 and horizontal ones from 0 up to 1: step 5 gives
        // 0.75 or 0.25. If the item has not shown after step 20, no error is raised here; the
        // caller's hit test decides.
        if (scroll->vertical)
            scroll->SetVerticalPosition(1 - float(step) / 20);
        else
            scroll->SetHorizontalPosition(float(step) / 20);
        Frames(1);
    }
}

void Driver::Tap(Object& object) {
    auto* rect = RectOf(object);
    if (!rect) throw Failure{object.Path() + " is not on a canvas"};
    BringIntoView(object);
    Frames(1);  // hit tests use what was drawn last
    // Measured after the scrolling, which may have moved the object.
    Rect area = rect->LocalRect();
    Vec2 centre = rect->LocalToCanvas({area.x + area.width / 2, area.y + area.height / 2});
    Graphic* hit = UISystem::HitTest(centre);
    if (!hit) throw Failure{"nothing can be tapped at the centre of " + object.Path()};
    if (!Within(&hit->GetObject(), &object)) throw Failure{object.Path() + " is covered by " + hit->GetObject().Path()};
    Vec2 pixels = Canvas::CanvasToScreen(centre);
    // Down and Up share one point computed beforehand, and the object is not touched after the
    // press, so it may move or be destroyed by it.
    EventSystem::Pointer(EventSystem::Action::Down, pixels);
    Frames(1);
    EventSystem::Pointer(EventSystem::Action::Up, pixels);
    Frames(2);
}

// Scrolls just the source into view; the target's centre is neither scrolled to nor hit-tested.
void Driver::Drag(Object& from, Object& to) {
    auto centreOf = [](Object& object) {
        auto* rect = RectOf(object);
        if (!rect) throw Failure{object.Path() + " is not on a canvas"};
        Rect area = rect->LocalRect();
        return rect->LocalToCanvas({area.x + area.width / 2, area.y + area.height / 2});
    };
    BringIntoView(from);
    Frames(1);
    // Both ends are fixed before the press, so a target that shifts during the drag is not
    // followed.
    Vec2 start = centreOf(from), end = centreOf(to);
    Graphic* hit = UISystem::HitTest(start);
    if (!hit || !Within(&hit->GetObject(), &from)) throw Failure{from.Path() + " cannot be picked up"};
    EventSystem::Pointer(EventSystem::Action::Down, Canvas::CanvasToScreen(start));
    Frames(1);
    for (int step = 1; step <= 10; ++step) {
        // Ten equal moves, a frame apart: from x = 100 to x = 300 the first lands at 120 and the
        // last at 300.
        EventSystem::Pointer(EventSystem::Action::Move, Canvas::CanvasToScreen(start + (end - start) * (step / 10.0f)));
        Frames(1);
    }
    EventSystem::Pointer(EventSystem::Action::Up, Canvas::CanvasToScreen(end));
    Frames(2);
}

bool Driver::HasText(const std::string& text, Object* within) const {
    bool found = false;
    std::function<void(const Object&)> visit = [&](const Object& object) {
        // A hidden object ends the descent, so texts below it do not count, and once a match is
        // found the remaining visits return at once.
        if (found || !IsShown(object)) return;
        for (const auto& component : object.Components()) {
            // The property is looked up by name in the type information, so a component of any
            // class with a readable "text" takes part.
            const TypeInfo* type = Types::OfObject(*component);
            const PropertyInfo* property = type ? type->FindProperty("text") : nullptr;
            if (!property || !property->get) continue;
            // A case-sensitive substring test: "Level" is found in "Level 12".
            if (ToText(property->get(*component)).find(text) != std::string::npos) found = true;
        }
        for (const auto& child : object.Children()) visit(*child);
    };
    if (within) {
        visit(*within);
    } else {
        for (Scene* scene : {&Engine::ActiveScene(), &Engine::PersistentScene()}) visit(scene->Root());
    }
    return found;
}

}  // namespace vashtel
