/*
 * Turns a component's text and settings into a cached layout and hands that to AddText to be
 * drawn. Layout() brings the cache up to date; AreaMatrix calls it, and LinkAt and Render call
 * AreaMatrix before they read layout_. SetText only raises flags, so several changes in a row cost
 * one layout.
 */
#include "platform/graphics/text_renderer.h"

#include "platform/core/scheduler.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/text_properties.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

#include <glm/mat3x3.hpp>

namespace vashtel {

TextRenderer::TextRenderer() {
    typed_ = typewriter_.Finished.Connect([this] { TypingFinished.Emit(); });
}

void TextRenderer::SetText(std::string text) {
    text_ = std::move(text);
    dirty_ = true;
    // Typing starts when the text is next laid out, after content has set the speed too.
    restartTyping_ = true;
}

// The name is moved from only after the lookup has used it. No dirty flag is needed: the font is
// part of TextSettings, so Layout() sees the change when it compares.
void TextRenderer::SetFontName(std::string name) {
    font_ = Graphics::RequireFont(name);
    fontName_ = std::move(name);
}

std::string TextRenderer::Horizontal() const { return AlignName(horizontal_); }
void TextRenderer::SetHorizontal(const std::string& align) { horizontal_ = ParseHorizontalAlign(align); }
std::string TextRenderer::Vertical() const { return AlignName(vertical_); }
void TextRenderer::SetVertical(const std::string& align) { vertical_ = ParseVerticalAlign(align); }

TextSettings TextRenderer::Current() const {
    return {.font = font_,
            .size = fontSize,
            .autoSize = autoSize,
            .minSize = minSize,
            .maxSize = maxSize,
            .area = area,
            .wrap = wrap,
            .horizontal = horizontal_,
            .vertical = vertical_,
            .lineSpacing = lineSpacing,
            .color = color};
}

const TextLayout& TextRenderer::Layout() {
    // Without a SetFontName call the default name has no font yet, so it is looked up at the first
    // layout, once content is loaded.
    if (!font_) {
        Graphics::LoadContent();
        font_ = Fonts::Find(fontName_);
    }
    TextSettings settings = Current();
    // Content writes the public fields directly, with no setter to raise a flag, so the settings
    // are compared with those of the last layout.
    if (dirty_ || settings != laidOut_) {
        rich_ = RichText::Parse(text_, richText);
        layout_ = LayOut(rich_, settings);
        laidOut_ = settings;
        dirty_ = false;
    }
    if (restartTyping_) {
        restartTyping_ = false;
        if (typewriterSpeed > 0) {
            typewriter_.charactersPerSecond = typewriterSpeed;
            // Must come after the parse above, because the count is that of the parsed text.
            typewriter_.Start(rich_.text.size());
        }
    }
    return layout_;
}

glm::mat3 TextRenderer::AreaMatrix() {
    const TextLayout& layout = Layout();
    // Area coordinates are canvas pixels from the area's lower-left corner.
    Vec2 size{area.x > 0 ? area.x : layout.extent.x, area.y > 0 ? area.y : layout.extent.y};
    float scale = 1 / pixelsPerUnit;
    glm::mat3 local(1.0f);
    local[0][0] = scale;
    local[1][1] = scale;
    // Moves the pivot onto the object's origin. A 400 by 100 area with pivot 0.5, 0.5 and 100
    // pixels a unit has scale 0.01 and shifts by -2, -0.5.
    local[2] = {-pivot.x * size.x * scale, -pivot.y * size.y * scale, 1};
    return GetObject().WorldMatrix() * local;
}

std::string TextRenderer::LinkAt(Vec2 world) {
    glm::mat3 inverse = glm::inverse(AreaMatrix());
    int link = layout_.LinkAt(Apply(inverse, world));
    return link < 0 ? std::string() : rich_.links[std::size_t(link)];
}

void TextRenderer::Update() {
    // Starts the typing even when nothing has drawn the text or asked for its layout.
    if (restartTyping_) Layout();
    if (typewriter_.IsTyping()) typewriter_.Advance(Engine::DeltaTime());
}

void TextRenderer::Render(DrawList& list) {
    glm::mat3 matrix = AreaMatrix();
    if (!font_ || layout_.glyphs.empty()) return;
    TextLook look{.outlineColor = outlineColor,
                  .outlineWidth = outlineWidth,
                  .shadowColor = shadowColor,
                  .shadowOffset = shadowOffset,
                  .alpha = alpha,
                  .time = Scheduler::GameTime()};
    // Once typing is over the look keeps its default limit, which hides no character.
    if (typewriter_.IsTyping()) look.visibleCharacters = typewriter_.Visible();
    AddText(list, State(), layout_, *font_, look, matrix);
}

void TextRenderer::Describe(Type<TextRenderer>& type) {
    DescribeTextProperties(type)
        .Property("color", &TextRenderer::color)
        .Property("area", &TextRenderer::area)
        .Property("alignment", &TextRenderer::Horizontal, &TextRenderer::SetHorizontal)
        .Property("verticalAlignment", &TextRenderer::Vertical, &TextRenderer::SetVertical)
        .Property("pivot", &TextRenderer::pivot)
        .Property("pixelsPerUnit", &TextRenderer::pixelsPerUnit)
        .Property("alpha", &TextRenderer::alpha);
}

}  // namespace vashtel
