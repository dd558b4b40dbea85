#pragma once

#include "platform/graphics/draw_list.h"
#include "platform/graphics/sprite.h"

#include <glm/mat3x3.hpp>

namespace vashtel {

// How much of a filled sprite shows, and from where: a bar that fills from one side, or a clock
// hand sweeping from the top.
enum class FillMethod { Horizontal, Vertical, Radial360 };

struct Fill {
    FillMethod method = FillMethod::Horizontal;
    float amount = 1;      // 0 to 1
    bool reverse = false;  // from the right (or top); counter-clockwise for radial
};

// The geometry of a sprite drawn into a rectangle of the local space, moved by a 2D matrix. The
// rectangle is in the sprite's own units (canvas pixels in the UI, pixels over pixels-per-unit in
// the world); tint is multiplied into the picture.
struct SpriteQuad {
    const Sprite* sprite = nullptr;
    Rect rect;
    glm::mat3 matrix{1.0f};
    Color tint;
    bool flipX = false, flipY = false;
    // Scales the nine-slice borders, for sliced sprites drawn at another density.
    float borderScale = 1;
};

// The rectangle a sprite covers at its native size around its pivot, scaled.
Rect NativeRect(const Sprite& sprite, float scale = 1);

// One stretched quad.
void AddSimple(DrawList& list, const DrawState& state, const SpriteQuad& quad);
// Nine quads: corners keep their size, edges stretch one way, the centre both. Borders that do not
// fit the rectangle shrink in proportion.
void AddSliced(DrawList& list, const DrawState& state, const SpriteQuad& quad);
// Only the filled part of the quad.
void AddFilled(DrawList& list, const DrawState& state, const SpriteQuad& quad, const Fill& fill);

}  // namespace vashtel
