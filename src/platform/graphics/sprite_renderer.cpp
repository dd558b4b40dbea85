/*
 * Draws one sprite at its object's place in the world. The setters resolve names to a sprite, a
 * draw mode and a material ahead of time, so that Render only has to fill in a draw state and a
 * quad and choose the mesh function for the mode. LocalRect decides the drawn size for all modes.
 */
#include "platform/graphics/sprite_renderer.h"

#include "platform/graphics/atlas.h"
#include "platform/graphics/graphics.h"
#include "platform/scene/object.h"

#include <stdexcept>

namespace vashtel {

void SpriteRenderer::SetSpritePath(std::string path) {
    // Content is loaded before the path is resolved, so a path can be set before anything else has
    // asked for graphics.
    Graphics::LoadContent();
    spritePath_ = std::move(path);
    sprite_ = Sprites::Resolve(spritePath_);
}

// The renderer only borrows the sprite, so the caller must keep it alive for as long as it is set
// here.
void SpriteRenderer::SetSprite(const Sprite* sprite) {
    sprite_ = sprite;
    spritePath_ = sprite ? sprite->name : "";
}

void SpriteRenderer::SetDrawMode(std::string mode) {
    static constexpr std::string_view kModes[] = {"Simple", "Sliced", "Filled", "FilledVertical", "Radial"};
    // The comparison is exact, including case. Throwing before the assignment leaves the previous
    // mode in force, and Render relies on the mode being one of these five.
    if (std::find(std::begin(kModes), std::end(kModes), mode) == std::end(kModes)) {
        throw std::runtime_error(
            fmt::format("'{}' is not a draw mode (Simple, Sliced, Filled, FilledVertical, Radial)", mode));
    }
    drawMode_ = std::move(mode);
}

void SpriteRenderer::SetMaterialName(std::string shader) {
    // The lookup comes before the assignments, so if it throws, the old material and name both
    // remain. On success a private copy made by MaterialCopy is let go.
    material_ = Graphics::RequireMaterial(shader);
    materialName_ = std::move(shader);
    ownMaterial_ = false;
}

Material& SpriteRenderer::MaterialCopy() {
    // Only the first call copies; later calls return the same material, so changes add up. With no
    // material set, the copy starts from the shared sprite material.
    if (!ownMaterial_) {
        material_ = material_ ? material_->Copy() : Material::Shared("sprite")->Copy();
        ownMaterial_ = true;
    }
    return *material_;
}

Rect SpriteRenderer::LocalRect() const {
    if (!sprite_) return {};
    Vec2 native = sprite_->size / pixelsPerUnit;
    // The size counts only when both of its parts are positive and the mode is not Simple. A 200
    // by 100 pixel sprite at 100 pixels per unit is otherwise 2 by 1, and with a centred pivot its
    // rectangle starts at (-1, -0.5).
    Vec2 drawn = size.x > 0 && size.y > 0 && drawMode_ != "Simple" ? size : native;
    return {-sprite_->pivot.x * drawn.x, -sprite_->pivot.y * drawn.y, drawn.x, drawn.y};
}

void SpriteRenderer::Render(DrawList& list) {
    if (!sprite_ || color.a <= 0) return;
    DrawState state = State();
    state.texture = sprite_->texture;
    // A plain pointer, which is null until a material is set and does not keep the material alive.
    state.material = material_.get();
    SpriteQuad quad{.sprite = sprite_,
                    .rect = LocalRect(),
                    .matrix = GetObject().WorldMatrix(),
                    .tint = color,
                    .flipX = flipX,
                    .flipY = flipY,
                    .borderScale = 1 / pixelsPerUnit};
    if (drawMode_ == "Simple") {
        AddSimple(list, state, quad);
    } else if (drawMode_ == "Sliced") {
        AddSliced(list, state, quad);
    } else {
        FillMethod method = drawMode_ == "Filled"           ? FillMethod::Horizontal
                            : drawMode_ == "FilledVertical" ? FillMethod::Vertical
                                                            : FillMethod::Radial360;
        AddFilled(list, state, quad, {.method = method, .amount = fillAmount});
    }
}

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    // Sprite, draw mode and material go through their setters, so values assigned by property name
    // are resolved and checked as well.
    type.Property("sprite", &SpriteRenderer::SpritePath, &SpriteRenderer::SetSpritePath)
        .Property("color", &SpriteRenderer::color)
        .Property("flipX", &SpriteRenderer::flipX)
        .Property("flipY", &SpriteRenderer::flipY)
        .Property("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit)
        .Property("size", &SpriteRenderer::size)
        .Property("fillAmount", &SpriteRenderer::fillAmount)
        .Property("drawMode", &SpriteRenderer::DrawMode, &SpriteRenderer::SetDrawMode)
        .Property("material", &SpriteRenderer::MaterialName, &SpriteRenderer::SetMaterialName);
}

}  // namespace vashtel
