#include "platform/graphics/text_mesh.h"

#include "platform/graphics/material.h"

#include <algorithm>
#include <cmath>

namespace vashtel {

namespace {

Vec2 Transform(const glm::mat3& m, Vec2 p) {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0], m[0][1] * p.x + m[1][1] * p.y + m[2][1]};
}

// A small repeatable noise, so that a shaking letter jumps the same way on every run.
float Noise(std::uint32_t seed) {
    seed ^= seed >> 16;
    seed *= 0x7feb352dU;
    seed ^= seed >> 15;
    seed *= 0x846ca68bU;
    seed ^= seed >> 16;
    return float(seed & 0xFFFF) / 32767.5f - 1.0f;
}

// Bold letters grow this many ems on every side: enough to read as bold, little enough that the
// small counters of a heavy face stay open.
constexpr float kBoldening = 0.025f;

// Distances in area units at a glyph's size, as the field's 0-to-1 scale: 0.5 spans its spread.
float FieldUnits(float distance, float glyphSize) {
    float fieldPixels = distance * float(Font::kFieldSize) / std::max(glyphSize, 1.0f);
    return std::clamp(fieldPixels / float(Font::kSpread) * 0.5f, 0.0f, 0.49f);
}

}  // namespace

Vec2 EffectOffset(TextEffect effect, std::uint32_t character, double time) {
    switch (effect) {
        case TextEffect::None: return {0, 0};
        case TextEffect::Shake: {
            // A new jolt twenty times a second.
            auto step = static_cast<std::uint32_t>(std::floor(time * 20));
            std::uint32_t seed = character * 2654435761U + step * 40503U;
            return {Noise(seed) * 0.04f, Noise(seed + 1) * 0.04f};
        }
        case TextEffect::Wave: return {0, 0.12f * float(std::sin(time * 6 - character * 0.6))};
        case TextEffect::Bounce: return {0, 0.18f * float(std::abs(std::sin(time * 5 - character * 0.4)))};
    }
    return {0, 0};
}

void AddText(DrawList& list, DrawState state, const TextLayout& layout, Font& font, const TextLook& look,
             const glm::mat3& matrix) {
    state.texture = &font.Atlas();
    if (!state.material) state.material = Material::Shared("text").get();
    // Three passes, each over every glyph, so that no letter's stroke covers its neighbour's face: the
    // shadow (stroke and face in one colour), then the strokes, then the faces.
    enum Pass { Shadow, Stroke, Face };
    bool shadow = look.shadowOffset != Vec2(0, 0) && look.shadowColor.a > 0;
    bool stroke = look.outlineWidth > 0 && look.outlineColor.a > 0;
    float outline = stroke ? look.outlineWidth : 0;
    for (Pass pass : {Shadow, Stroke, Face}) {
        if ((pass == Shadow && !shadow) || (pass == Stroke && !stroke)) continue;
        for (const SetGlyph& glyph : layout.glyphs) {
            if (glyph.character >= look.visibleCharacters) continue;
            const GlyphImage& image = font.Glyph(glyph.face, glyph.glyph);
            if (image.width == 0) continue;
            Vec2 pen = glyph.pen + EffectOffset(glyph.effect, glyph.character, look.time) * glyph.size;
            if (pass == Shadow) pen += look.shadowOffset;
            float scale = glyph.size * image.scale;
            float left = pen.x + image.left * glyph.size, top = pen.y + image.top * glyph.size;
            float right = left + image.width * scale, bottom = top - image.height * scale;
            // In atlas pixels: the text shader divides by the atlas's size when it draws.
            float u0 = float(image.x), u1 = float(image.x + image.width);
            float vTop = float(image.y), vBottom = float(image.y + image.height);
            Color face = pass == Shadow ? look.shadowColor : pass == Stroke ? look.outlineColor : glyph.color;
            face.a *= look.alpha;
            std::uint32_t color = PackColor(face), color2 = color;
            // The shadow and the stroke fill the outlined shape; the face fills the letter alone.
            float bold = glyph.bold ? glyph.size * kBoldening : 0;
            float reach = pass == Face ? bold : bold + outline;
            std::uint32_t aux = PackAux(FieldUnits(reach, glyph.size), 0, look.softness * 0.25f);
            Vertex* v = list.AddQuad(state);
            Vec2 corners[4] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
            Vec2 uvs[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
            for (int i = 0; i < 4; ++i) {
                v[i] = {Transform(matrix, corners[i]), uvs[i], color, color2, aux};
            }
        }
    }
}

}  // namespace vashtel
