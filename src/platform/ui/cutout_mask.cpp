/*
 * Draws a veil as up to four bands around a hole and decides which presses the veil takes. The
 * hole is another object's rectangle, so its active state and canvas position are read afresh for
 * both drawing and hit testing. Hole rectangles are kept in canvas coordinates and converted
 * wherever they meet the veil's local ones.
 */
#include "platform/ui/cutout_mask.h"

#include "platform/graphics/sprite_mesh.h"
#include "platform/scene/object.h"
#include "platform/ui/mask.h"

namespace vashtel {

void CutoutMask::Describe(Type<CutoutMask>& type) {
    type.Property("hole", &CutoutMask::HolePath, &CutoutMask::SetHolePath)
        .Property("passThrough", &CutoutMask::passThrough)
        .Property("padding", &CutoutMask::padding)
        .Property("holeShown", &CutoutMask::HoleShown, &CutoutMask::ShowHole)
        .Event("onClick", &CutoutMask::onClick);
}

void CutoutMask::FitTo(const RectTransform& target) {
    RectTransform* cut = hole.Get(GetObject());
    if (!cut) return;
    vashtel::Rect area = target.CanvasRect();
    // A target at (100, 200) sized 50x40 with padding 10 gives a hole at (90, 190) sized 70x60.
    cut->SetCanvasRect({area.x - padding, area.y - padding, area.width + 2 * padding, area.height + 2 * padding});
    ShowHole(true);
}

void CutoutMask::ShowHole(bool shown) {
    if (RectTransform* cut = hole.Get(GetObject())) cut->GetObject().SetActive(shown);
}

bool CutoutMask::HoleShown() const {
    RectTransform* cut = hole.Get(GetObject());
    // A hole whose parent is inactive counts as hidden too, even if its own object is switched on.
    return cut && cut->GetObject().IsActiveInHierarchy();
}

vashtel::Rect CutoutMask::HoleRect() const {
    RectTransform* cut = hole.Get(GetObject());
    return cut && HoleShown() ? cut->CanvasRect() : vashtel::Rect{};
}

bool CutoutMask::Hits(Vec2 localPoint) const {
    if (!Graphic::Hits(localPoint)) return false;
    if (!passThrough || !HoleShown()) return true;
    // Refusing the point lets the hit test go on to what lies beneath the hole.
    return !HoleRect().Contains(Rect().LocalToCanvas(localPoint));
}

void CutoutMask::Populate(UIDrawContext& context) {
    vashtel::Rect area = Rect().LocalRect();
    vashtel::Rect cut{area.x, area.y, 0, 0};
    if (HoleShown()) {
        vashtel::Rect onCanvas = HoleRect();
        Vec2 low = Rect().CanvasToLocal({onCanvas.x, onCanvas.y});
        Vec2 high = Rect().CanvasToLocal({onCanvas.Right(), onCanvas.Top()});
        // Clipping to the veil keeps band sizes from going negative when the hole reaches past an
        // edge. For a 100x100 veil at the origin and a 20x10 hole at (30, 40), the bands are
        // 100x40 below, 100x50 above, 30x10 on the left and 50x10 on the right.
        cut = Intersect(area, {low.x, low.y, high.x - low.x, high.y - low.y});
    }
    // Four bands around the hole: below it and above it across the whole width, then beside it.
    vashtel::Rect bands[] = {
        {area.x, area.y, area.width, cut.y - area.y},
        {area.x, cut.Top(), area.width, area.Top() - cut.Top()},
        {area.x, cut.y, cut.x - area.x, cut.height},
        {cut.Right(), cut.y, area.Right() - cut.Right(), cut.height},
    };
    // With no visible hole, one band covers the whole veil and the others are emptied.
    if (cut.width <= 0 || cut.height <= 0) bands[0] = area, bands[1] = bands[2] = bands[3] = {};
    DrawState state = context.State(nullptr, material);
    for (const auto& band : bands) {
        if (band.width <= 0 || band.height <= 0) continue;
        AddSimple(context.list, state, {.rect = band, .matrix = context.matrix, .tint = Tint(context)});
    }
}

}  // namespace vashtel
