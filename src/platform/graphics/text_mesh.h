#pragma once

#include "platform/graphics/draw_list.h"
#include "platform/graphics/text_layout.h"

#include <glm/mat3x3.hpp>

#include <limits>

namespace vashtel {

// How a laid-out text is drawn: its outline and shadow, both taken from the distance field, how far
// the typewriter has got, and the clock that moves the shaking, waving and bouncing letters.
struct TextLook {
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;  // area units at the text's size
    Color shadowColor{0, 0, 0, 0.5f};
    Vec2 shadowOffset{0, 0};  // no shadow when zero
    float softness = 0;       // extra blur of the edge, 0 to 1
    float alpha = 1;
    std::size_t visibleCharacters = std::numeric_limits<std::size_t>::max();
    double time = 0;
};

// Adds one quad a glyph (and one more a glyph for the shadow) to the draw list. The state's texture
// and material are set here: the font's glyph atlas and the shared text material. Texture
// coordinates are in atlas pixels, which the text shader divides by the atlas's size.
void AddText(DrawList& list, DrawState state, const TextLayout& layout, Font& font, const TextLook& look,
             const glm::mat3& matrix = glm::mat3(1.0f));

// How far a letter of an effect moves from its place at a moment, in ems of its size.
Vec2 EffectOffset(TextEffect effect, std::uint32_t character, double time);

}  // namespace vashtel
