/*
 * Turns a sprite, a mode and a fill into one quad with its draw state and hands them to the
 * simple, sliced or filled mesh builder. Content sets the mode and the fill direction as words,
 * and their setters throw on a word they do not know. Setters only store values; Populate reads
 * them afresh at each call, so a change shows the next time the image is populated.
 */
#include "platform/ui/image.h"

#include "platform/graphics/atlas.h"

#include <stdexcept>

namespace vashtel {

void Image::Describe(Type<Image>& type) {
    // SetSprite is overloaded, so the cast picks the one that takes a path.
    type.Property("sprite", &Image::SpritePath, static_cast<void (Image::*)(std::string)>(&Image::SetSprite))
        .Property("mode", &Image::ModeText, &Image::SetModeText)
        .Property("fill", &Image::FillText, &Image::SetFillText)
        .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
        .Property("preserveAspect", &Image::preserveAspect)
        .Property("flipX", &Image::flipX)
        .Property("borderScale", &Image::borderScale);
}

void Image::SetSprite(std::string path) {
    spritePath_ = std::move(path);
    sprite_ = Sprites::Resolve(spritePath_);
    // A sliced picture is drawn sliced unless content says otherwise.
    if (sprite_ && sprite_->IsSliced() && mode == Mode::Simple) mode = Mode::Sliced;
}

// Takes the path from the sprite's name so that SpritePath agrees with it, and unlike the path
// overload leaves the mode alone. The pointer is kept, so the sprite must outlive its use here.
void Image::SetSprite(const Sprite* sprite) {
    sprite_ = sprite;
    spritePath_ = sprite ? sprite->name : std::string();
}

void Image::SetFillAmount(float amount) { fill.amount = std::clamp(amount, 0.0f, 1.0f); }

std::string Image::ModeText() const {
    switch (mode) {
        case Mode::Simple: return "simple";
        case Mode::Sliced: return "sliced";
        case Mode::Filled: return "filled";
    }
    return {};
}

void Image::SetModeText(const std::string& text) {
    if (text == "simple") return void(mode = Mode::Simple);
    if (text == "sliced") return void(mode = Mode::Sliced);
    if (text == "filled") return void(mode = Mode::Filled);
    throw std::invalid_argument("an image's mode is simple, sliced or filled, not " + text);
}

void Image::SetFillText(const std::string& text) {
    // Naming a direction is enough to make the image a filled one.
    mode = Mode::Filled;
    if (text == "horizontal") return void(fill.method = FillMethod::Horizontal);
    // The whole fill is replaced here, so the present amount is passed back in to survive.
    if (text == "horizontal-reverse") return void(fill = {FillMethod::Horizontal, fill.amount, true});
    if (text == "vertical") return void(fill.method = FillMethod::Vertical);
    if (text == "radial") return void(fill.method = FillMethod::Radial360);
    throw std::invalid_argument("a fill is horizontal, horizontal-reverse, vertical or radial, not " + text);
}

void Image::SetNativeSize() {
    if (sprite_) Rect().SetSize(sprite_->size);
}

std::optional<Vec2> Image::PreferredSize() const {
    if (!sprite_) return std::nullopt;
    return sprite_->size;
}

void Image::Populate(UIDrawContext& context) {
    vashtel::Rect area = Rect().LocalRect();
    if (preserveAspect && sprite_ && sprite_->size.x > 0 && sprite_->size.y > 0) {
        // The smaller ratio fits both sides: a 50 by 50 sprite in a 200 by 100 area gets scale 2,
        // becomes 100 by 100 and moves in by 50 at the left.
        float scale = std::min(area.width / sprite_->size.x, area.height / sprite_->size.y);
        Vec2 size = sprite_->size * scale;
        area = {area.x + (area.width - size.x) / 2, area.y + (area.height - size.y) / 2, size.x, size.y};
    }
    SpriteQuad quad{.sprite = sprite_,
                    .rect = area,
                    .matrix = context.matrix,
                    .tint = Tint(context),
                    .flipX = flipX,
                    .borderScale = borderScale};
    DrawState state = context.State(sprite_ ? sprite_->texture : nullptr, material);
    // Without a sprite the mode is ignored, so the sliced and filled builders never get a null
    // sprite.
    switch (sprite_ ? mode : Mode::Simple) {
        case Mode::Simple: AddSimple(context.list, state, quad); break;
        case Mode::Sliced: AddSliced(context.list, state, quad); break;
        case Mode::Filled: AddFilled(context.list, state, quad, fill); break;
    }
}

}  // namespace vashtel
