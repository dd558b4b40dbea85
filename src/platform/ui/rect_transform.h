#pragma once

#include "platform/graphics/sprite.h"
#include "platform/scene/component.h"

#include <optional>
#include <string_view>

namespace vashtel {

// Space kept free inside a rectangle's edges.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};
// Reads "all", "x y" or "left top right bottom".
bool ParseInsets(std::string_view text, Insets& out);

// The rectangle of an interface object, placed within its parent's rectangle by anchors: fractions
// of the parent's size that its corners follow, a pivot that is its own origin, the pivot's offset
// from the anchors ("position") and the size beyond the anchors' span. Canvas units, y upwards.
// The object's transform position follows; moving the object moves the anchored position with it.
class RectTransform final : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 AnchoredPosition() const;
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 anchor);
    void SetAnchorMax(Vec2 anchor);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 delta);

    // A named anchoring: "center", "top", "bottom-left", "stretch", "stretch-top", ... It sets the
    // anchors and the pivot together; throws on an unknown name.
    void SetAnchor(std::string_view preset);
    // The size itself, whatever the anchors span.
    Vec2 Size() const { return {rect_.width, rect_.height}; }
    void SetSize(Vec2 size);
    float Width() const { return rect_.width; }
    float Height() const { return rect_.height; }
    // One side's length alone, leaving the other as its anchors make it.
    void SetSizeOn(int axis, float length);
    void SetWidth(float width) { SetSizeOn(0, width); }
    void SetHeight(float height) { SetSizeOn(1, height); }
    // Distances from the parent's edges for stretched anchors: "all", "x y" or "left top right bottom".
    void SetInsets(std::string_view insets);
    // The widest the rectangle grows, however far its anchors spread; narrowed, it keeps its pivot
    // where the anchors put it, so a centred one stays centred. None when 0.
    float MaxWidth() const { return maxWidth_; }
    void SetMaxWidth(float width) { maxWidth_ = width; }

    // The rectangle in the object's own space, around its pivot.
    const Rect& LocalRect() const { return rect_; }
    // The point of the canvas, in canvas units, in this object's own space.
    Vec2 CanvasToLocal(Vec2 canvasPoint) const;
    Vec2 LocalToCanvas(Vec2 localPoint) const;
    // The bounds of the rectangle on the canvas, rotation included.
    Rect CanvasRect() const;

    // Puts the rectangle over a rectangle of the canvas at once, anchored at its parent's centre so
    // that later layouts leave it there: a highlight around another object, a caret after a letter.
    void SetCanvasRect(const Rect& canvasRect);

    // Whether a layout has placed the rectangle yet; until then its size and place are provisional.
    bool IsPlaced() const { return placed_; }
    // Places the rectangle in its parent's; the interface system calls this top-down.
    void Place(const Rect& parentRect);

    static void Describe(Type<RectTransform>& type);

private:
    void SetAnchorText(const std::string& preset) { SetAnchor(preset); }
    std::string AnchorText() const { return {}; }
    void SetInsetsText(const std::string& insets) { SetInsets(insets); }
    std::string InsetsText() const { return {}; }
    // Where the anchors put the pivot when the anchored position is zero, in the parent's space.
    Vec2 Reference() const;

    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 anchored_{0, 0};
    Vec2 sizeDelta_{100, 100};
    Rect rect_{-50, -50, 100, 100};
    Rect parentRect_{0, 0, 0, 0};
    Vec2 written_{0, 0};               // the transform position Place wrote last
    std::optional<float> pending_[2];  // a width and height asked for before the first placement
    float maxWidth_ = 0;
    bool placed_ = false;
};

// The rectangle of an object, or null for objects outside the interface.
RectTransform* RectOf(const Object& object);

}  // namespace vashtel
