#pragma once

#include "platform/scene/component.h"
#include "platform/ui/rect_transform.h"

namespace vashtel {

// The root of an interface: it scales a reference resolution to the screen, matching its height
// (so the canvas is 1080 units high and as wide as the screen's shape makes it), and draws its
// objects above the world. Canvases with a higher sorting order draw above, and take input first.
class Canvas final : public Component {
public:
    static constexpr Vec2 kReferenceSize{1920, 1080};

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The canvas's size in canvas units, and canvas units per screen pixel.
    static Vec2 CanvasSize();
    static float ScaleFactor();
    // A point of the screen in pixels from the top-left corner, as the pointer reports it, on the canvas.
    static Vec2 ScreenToCanvas(Vec2 pixels);
    static Vec2 CanvasToScreen(Vec2 point);

    static void Describe(Type<Canvas>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder_ = 0;
};

// Fades, silences or lets clicks through a whole subtree of the interface.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    static void Describe(Type<CanvasGroup>& type);
};

// Keeps its rectangle inside the screen's safe area, for panels that must not sit under a notch.
class SafeArea final : public Component {
public:
    static void Describe(Type<SafeArea>&) {}
};

}  // namespace vashtel
