#pragma once

#include "platform/core/signal.h"
#include "platform/ui/child_ref.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer.h"

namespace vashtel {

// A veil over the whole of its rectangle with a hole in it: what lies under the hole stays bright,
// everything else is dimmed by the veil's colour. The hole is a descendant rectangle, fitted around
// a target. With passThrough on, a press inside the hole reaches what is below it; off, the veil
// takes every press, and the hole only shows the way. A tap on the veil itself raises onClick.
// Pictures on the hole object should not be pointer targets, or they would take its presses.
class CutoutMask final : public Graphic, public PointerClickHandler {
public:
    ChildRef<RectTransform> hole;
    bool passThrough = true;
    // Room left around a target when the hole is fitted to it, in canvas units.
    float padding = 0;
    Signal<> onClick;

    // Moves and sizes the hole over a rectangle anywhere on the canvas, and shows it.
    void FitTo(const RectTransform& target);
    void ShowHole(bool shown);
    bool HoleShown() const;
    // The hole on the canvas, or an empty rectangle while it is hidden.
    vashtel::Rect HoleRect() const;

    bool Hits(Vec2 localPoint) const override;
    void Populate(UIDrawContext& context) override;
    void OnPointerClick(PointerEvent&) override { onClick.Emit(); }

    static void Describe(Type<CutoutMask>& type);

private:
    std::string HolePath() const { return hole.Path(); }
    void SetHolePath(const std::string& path) { hole.SetPath(path); }
};

}  // namespace vashtel
