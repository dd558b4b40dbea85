/*
 * Sizes the interface from the screen's height and converts points between screen pixels, counted
 * down from the top, and canvas units, counted up from the bottom. A canvas is registered with the
 * UI system only while enabled.
 */
#include "platform/ui/canvas.h"

#include "platform/scene/object.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui_system.h"

#include <cmath>

namespace vashtel {

void Canvas::Describe(Type<Canvas>& type) {
    type.Requires<RectTransform>().Property("sortingOrder", &Canvas::SortingOrder, &Canvas::SetSortingOrder);
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Property("alpha", &CanvasGroup::alpha)
        .Property("interactable", &CanvasGroup::interactable)
        .Property("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void Canvas::Awake() {
    RectTransform* rect = RectOf(GetObject());
    if (!rect) rect = &GetObject().AddComponent<RectTransform>();
    // The canvas fills the screen, with its origin at the lower-left corner.
    rect->SetAnchor("stretch");
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({0, 0});
}

void Canvas::OnEnable() { UISystem::Register(*this); }
void Canvas::OnDisable() { UISystem::Unregister(*this); }

float Canvas::ScaleFactor() {
    // The result is pixels per canvas unit: a 1440x720 screen gives 2/3 and a canvas of 2160x1080.
    // A screen without height gives 1, which keeps the divisions by it valid.
    Vec2 screen = Screen::Size();
    return screen.y > 0 ? screen.y / kReferenceSize.y : 1;
}

Vec2 Canvas::CanvasSize() { return Screen::Size() / ScaleFactor(); }

// On that 1440x720 screen, pixel (720, 180) becomes (1080, 810).
Vec2 Canvas::ScreenToCanvas(Vec2 pixels) { return Vec2(pixels.x, Screen::Size().y - pixels.y) / ScaleFactor(); }

Vec2 Canvas::CanvasToScreen(Vec2 point) {
    Vec2 pixels = point * ScaleFactor();
    return {pixels.x, Screen::Size().y - pixels.y};
}

}  // namespace vashtel
