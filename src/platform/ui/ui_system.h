#pragma once

#include "platform/graphics/draw_list.h"
#include "platform/ui/graphic.h"

#include <vector>

namespace vashtel {

class Canvas;

// One graphic that the pointer can hit, as it was last drawn.
struct HitTarget {
    Handle<Graphic> graphic;
    Rect clip;  // canvas units
    bool clipped = false;
    bool interactable = true;
};

// Lays out and draws every canvas: rectangles top-down (layouts first), then each graphic in
// hierarchy order, canvases by sorting order. It remembers what it drew, in order, for hit tests.
class UISystem {
public:
    // Hooks layout into the frame's layout step; the renderer calls Draw.
    static void Install();
    static void Layout();
    static void Draw(DrawList& list);

    // The graphics the pointer could hit, bottom first, as of the last draw.
    static const std::vector<HitTarget>& HitTargets();
    // The topmost graphic under a canvas point, or null.
    static Graphic* HitTest(Vec2 canvasPoint);
    // Every enabled canvas, lowest sorting order first.
    static std::vector<Canvas*> Canvases();

private:
    friend class Canvas;
    static void Register(Canvas& canvas);
    static void Unregister(Canvas& canvas);
};

// The types of this layer that content may name, under their plain names.
void RegisterInterfaceTypes();

}  // namespace vashtel
