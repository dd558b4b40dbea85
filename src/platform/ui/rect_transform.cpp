/*
 * Turns anchors, pivot, offset and size delta into a concrete rectangle and the owning object's
 * transform position. Place brings them together: given the parent's rectangle, it settles lengths
 * still waiting in pending_, computes rect_ and writes the position. The setters for anchors,
 * pivot and size delta only store values for the next Place, while SetAnchoredPosition also moves
 * an object already placed. written_ keeps the last position written, so that a move made directly
 * on the object can be told apart and kept.
 */
#include "platform/ui/rect_transform.h"

#include "platform/scene/object.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace vashtel {
namespace {

struct Preset {
    std::string_view name;
    Vec2 min, max, pivot;
};

// Fractions of the parent with y upwards, so 1 is the top. Where min and max differ on an axis,
// the rectangle stretches along it: "stretch-top" spans x 0 to 1 and hangs from y 1 by its upper
// edge.
constexpr std::array<Preset, 16> kPresets{{
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"top", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}},
    {"top-left", {0, 1}, {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}, {1, 1}},
    {"bottom-left", {0, 0}, {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}},
    {"stretch-x", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}},
    {"stretch-y", {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}},
    {"stretch-top", {0, 1}, {1, 1}, {0.5f, 1}},
    {"stretch-bottom", {0, 0}, {1, 0}, {0.5f, 0}},
    {"stretch-left", {0, 0}, {0, 1}, {0, 0.5f}},
    {"stretch-right", {1, 0}, {1, 1}, {1, 0.5f}},
}};

}  // namespace

// On false, out is left untouched; a count other than 1, 2 or 4 fails too. "10 20" gives left and
// right 10, top and bottom 20.
bool ParseInsets(std::string_view text, Insets& out) {
    auto n = ParseNumbers(text);
    if (!n) return false;
    switch (n->size()) {
        case 1: return out = {(*n)[0], (*n)[0], (*n)[0], (*n)[0]}, true;
        case 2: return out = {(*n)[0], (*n)[1], (*n)[0], (*n)[1]}, true;
        case 4: return out = {(*n)[0], (*n)[1], (*n)[2], (*n)[3]}, true;
        default: return false;
    }
}

RectTransform* RectOf(const Object& object) { return object.GetComponent<RectTransform>(); }

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Property("anchor", &RectTransform::AnchorText, &RectTransform::SetAnchorText)
        .Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Property("position", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("size", &RectTransform::Size, &RectTransform::SetSize)
        .Property("width", &RectTransform::Width, &RectTransform::SetWidth)
        .Property("height", &RectTransform::Height, &RectTransform::SetHeight)
        .Property("insets", &RectTransform::InsetsText, &RectTransform::SetInsetsText)
        .Property("maxWidth", &RectTransform::MaxWidth, &RectTransform::SetMaxWidth);
}

Vec2 RectTransform::AnchoredPosition() const {
    // Someone may have moved the object itself since the last placement.
    return placed_ ? anchored_ + (GetObject().Position() - written_) : anchored_;
}

void RectTransform::SetAnchorMin(Vec2 anchor) { anchorMin_ = anchor; }
void RectTransform::SetAnchorMax(Vec2 anchor) { anchorMax_ = anchor; }
void RectTransform::SetPivot(Vec2 pivot) { pivot_ = pivot; }
void RectTransform::SetSizeDelta(Vec2 delta) { sizeDelta_ = delta; }

// The pivot picks a point within the anchors' span. For a parent at x -200 and 400 wide, anchors 0
// to 1 and pivot 0.5 give -200 + 0 + 200 = 0, the parent's middle; between equal anchors the pivot
// changes nothing.
Vec2 RectTransform::Reference() const {
    Vec2 parentSize{parentRect_.width, parentRect_.height};
    return Vec2(parentRect_.x, parentRect_.y) + parentSize * anchorMin_ +
           parentSize * (anchorMax_ - anchorMin_) * pivot_;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    anchored_ = position;
    if (placed_) {
        // Move at once, so that reading the object's position in the same frame agrees.
        written_ = Reference() + anchored_;
        GetObject().SetPosition(written_);
    }
}

void RectTransform::SetAnchor(std::string_view preset) {
    for (const auto& known : kPresets) {
        if (known.name == preset) {
            anchorMin_ = known.min;
            anchorMax_ = known.max;
            pivot_ = known.pivot;
            // Stretched sides fill the parent unless insets say otherwise; the others keep a size
            // asked for before (templates size their root, and the place that uses them anchors it).
            for (int axis = 0; axis < 2; ++axis) {
                if (known.min[axis] != known.max[axis]) {
                    sizeDelta_[axis] = 0;
                    pending_[axis].reset();
                }
            }
            return;
        }
    }
    throw std::invalid_argument("unknown anchor '" + std::string(preset) + "'");
}

void RectTransform::SetSize(Vec2 size) {
    SetSizeOn(0, size.x);
    SetSizeOn(1, size.y);
}

void RectTransform::SetSizeOn(int axis, float length) {
    if (axis == 0) {
        rect_.width = length;
        rect_.x = -pivot_.x * length;
    } else {
        rect_.height = length;
        rect_.y = -pivot_.y * length;
    }
    // The anchors' span is known once placed; until then the length waits.
    if (!placed_) {
        pending_[axis] = length;
        return;
    }
    float parent = axis == 0 ? parentRect_.width : parentRect_.height;
    // Only what the anchors don't already span is stored: a length of 300 in a parent 400 wide
    // with anchors 0 to 1 leaves -100.
    sizeDelta_[axis] = length - parent * (anchorMax_[axis] - anchorMin_[axis]);
}

void RectTransform::SetInsets(std::string_view text) {
    Insets insets;
    if (!ParseInsets(text, insets)) throw std::invalid_argument("insets are 'all', 'x y' or 'left top right bottom'");
    auto [left, top, right, bottom] = insets;
    // Offsets of the lower-left and upper-right corners from their anchors.
    Vec2 offsetMin{left, bottom}, offsetMax{-right, -top};
    // A length still waiting would otherwise override the insets in the first Place.
    pending_[0].reset();
    pending_[1].reset();
    sizeDelta_ = offsetMax - offsetMin;
    // "10 20" with a centred pivot gives corner offsets (10, 20) and (-10, -20), hence a size
    // delta of (-20, -40) and an anchored position of (0, 0).
    anchored_ = offsetMin + sizeDelta_ * pivot_;
}

Vec2 RectTransform::CanvasToLocal(Vec2 canvasPoint) const {
    return Apply(glm::inverse(GetObject().WorldMatrix()), canvasPoint);
}

Vec2 RectTransform::LocalToCanvas(Vec2 localPoint) const { return Apply(GetObject().WorldMatrix(), localPoint); }

Rect RectTransform::CanvasRect() const {
    glm::mat3 m = GetObject().WorldMatrix();
    Vec2 corners[] = {
        {rect_.x, rect_.y}, {rect_.Right(), rect_.y}, {rect_.x, rect_.Top()}, {rect_.Right(), rect_.Top()}};
    Vec2 low = Apply(m, corners[0]), high = low;
    // All four corners are needed, since under rotation any of them can be the outermost.
    for (Vec2 corner : corners) {
        Vec2 p = Apply(m, corner);
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void RectTransform::SetCanvasRect(const Rect& canvasRect) {
    Object* parent = GetObject().Parent();
    RectTransform* parentRect = parent ? RectOf(*parent) : nullptr;
    if (!parentRect) return;
    Vec2 a = parentRect->CanvasToLocal({canvasRect.x, canvasRect.y});
    Vec2 b = parentRect->CanvasToLocal({canvasRect.Right(), canvasRect.Top()});
    Vec2 low = glm::min(a, b), size = glm::abs(b - a);
    const Rect& frame = parentRect->LocalRect();
    anchorMin_ = anchorMax_ = {0.5f, 0.5f};
    pending_[0].reset();
    pending_[1].reset();
    // Placing first makes the parent's size known and sets placed_, so that SetSize stores a size
    // delta instead of a pending length and SetAnchoredPosition moves the object at once. With
    // both anchors at the centre, the position is then measured from the parent's middle.
    Place(frame);
    SetSize(size);
    Vec2 centre{frame.x + frame.width / 2, frame.y + frame.height / 2};
    SetAnchoredPosition(low + size * pivot_ - centre);
}

void RectTransform::Place(const Rect& parentRect) {
    // Takes in a move of the object since the last placement, and must come before written_ is
    // replaced or that move is lost. In the first placement placed_ is still false, so the
    // object's own position is ignored and overwritten.
    anchored_ = AnchoredPosition();
    parentRect_ = parentRect;
    Vec2 span = Vec2(parentRect.width, parentRect.height) * (anchorMax_ - anchorMin_);
    for (int axis = 0; axis < 2; ++axis) {
        if (pending_[axis]) sizeDelta_[axis] = *pending_[axis] - span[axis];
        pending_[axis].reset();
    }
    Vec2 size = span + sizeDelta_;
    // Only the resulting rectangle is narrowed; sizeDelta_ keeps the full width, which returns at
    // a later Place once the limit is raised or set to 0.
    if (maxWidth_ > 0) size.x = std::min(size.x, maxWidth_);
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    written_ = Reference() + anchored_;
    GetObject().SetPosition(written_);
    placed_ = true;
}

}  // namespace vashtel
