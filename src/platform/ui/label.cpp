/*
 * Keeps a text, parses and lays it out only when something asks, and draws the result, in part
 * while the typewriter runs. Drawing, link lookup, caret placing and measuring all go through
 * Layout, which reparses after a new text and lays out again when the settings differ from those
 * of the last run. Setters therefore only store values or drop a cached one. Typing runs beside
 * this: SetText asks for a restart, Update starts and advances it, and Populate limits the visible
 * letters.
 */
#include "platform/ui/label.h"

#include "platform/core/scheduler.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/text_properties.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace vashtel {

Label::Label() {
    // Passes the typewriter's end on to the label's own listeners. The connection is declared
    // after the typewriter, so it is destroyed first.
    typed_ = typewriter_.Finished.Connect([this] { TypingFinished.Emit(); });
}

void Label::Describe(Type<Label>& type) {
    DescribeTextProperties(type)
        .Property("alignment", &Label::HorizontalText, &Label::SetHorizontalText)
        .Property("verticalAlignment", &Label::VerticalText, &Label::SetVerticalText)
        .Property("softness", &Label::softness)
        .Property("isTyping", &Label::IsTyping);
}

void Label::SetText(std::string text) {
    // Setting the same text again, even every frame, neither restarts the typing nor costs a new
    // parse.
    if (text == text_ && parsed_) return;
    text_ = std::move(text);
    parsed_ = false;
    // Typing starts at the next frame, once content has set the speed as well.
    restartTyping_ = true;
}

void Label::SetFontName(std::string name) {
    fontName_ = std::move(name);
    // The new font is looked up at the next use; if it is another font, the settings differ and
    // the text is laid out again.
    font_ = nullptr;
}

void Label::SetFont(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    // With the name left in place, a null font given here would be replaced by a lookup of the old
    // name.
    fontName_.clear();
}

std::string Label::HorizontalText() const { return AlignName(horizontal); }
void Label::SetHorizontalText(const std::string& align) { horizontal = ParseHorizontalAlign(align); }
std::string Label::VerticalText() const { return AlignName(vertical); }
void Label::SetVerticalText(const std::string& align) { vertical = ParseVerticalAlign(align); }

Font* Label::CurrentFont() const {
    // While no font is found under the name, each call tries again.
    if (!font_ && !fontName_.empty()) {
        Graphics::LoadContent();
        font_ = Fonts::Find(fontName_);
    }
    return font_.get();
}

TextSettings Label::Settings(Vec2 area) const {
    // Called for its effect: it fills font_, which is copied into the settings below.
    CurrentFont();
    // Fading is applied when drawing, so that a fade does not lay the text out again.
    return {.font = font_,
            .size = fontSize,
            .autoSize = autoSize,
            .minSize = minSize,
            .maxSize = maxSize,
            .area = area,
            .wrap = wrap,
            .horizontal = horizontal,
            .vertical = vertical,
            .lineSpacing = lineSpacing,
            .color = color.WithAlpha(1)};
}

const TextLayout& Label::Layout() const {
    if (!parsed_) {
        rich_ = RichText::Parse(text_, richText);
        parsed_ = true;
        // The settings may be the same as before, so without this a new text would keep the old
        // text's layout and measure.
        layoutValid_ = measureValid_ = false;
    }
    const vashtel::Rect& rect = Rect().LocalRect();
    TextSettings settings = Settings({rect.width, rect.height});
    // Comparing whole settings lets the public fields, such as fontSize or wrap, be changed
    // directly without telling the label.
    if (!layoutValid_ || settings != laidOut_) {
        layout_ = LayOut(rich_, settings);
        laidOut_ = settings;
        layoutValid_ = true;
    }
    return layout_;
}

std::optional<Vec2> Label::PreferredSize() const {
    // Run for its effects: it parses a new text into rich_ and marks the old measure as stale.
    Layout();
    // Wrapped text keeps the width it has and asks for the height of its lines; unwrapped text asks
    // for the length of its longest line too. Shrinking to fit has nothing to measure against.
    TextSettings settings = Settings({wrap ? Rect().Width() : 0, 0});
    settings.autoSize = false;
    if (!measureValid_ || settings != measured_) {
        measure_ = LayOut(rich_, settings);
        measured_ = settings;
        measureValid_ = true;
    }
    // Without a font there is no size to ask for, and ContentFit then leaves the rectangle as it
    // is.
    if (!font_) return std::nullopt;
    return measure_.extent;
}

std::string Label::LinkAt(Vec2 canvasPoint) const {
    const TextLayout& layout = Layout();
    Vec2 local = Rect().CanvasToLocal(canvasPoint);
    const vashtel::Rect& rect = Rect().LocalRect();
    // The layout counts from the rectangle's lower left: with rect.x at -50, a local x of -40
    // becomes 10. A negative index means no link was hit.
    int link = layout.LinkAt(local - Vec2(rect.x, rect.y));
    return link < 0 ? std::string() : rich_.links[std::size_t(link)];
}

vashtel::Rect Label::CaretRect(std::size_t character) const {
    const TextLayout& layout = Layout();
    const vashtel::Rect& rect = Rect().LocalRect();
    // Shrinking to fit can settle on another size than fontSize, so the layout's own size comes
    // first.
    float size = layout.size > 0 ? layout.size : fontSize;
    float ascent = font_ ? font_->Ascender() * size : size * 0.8f;
    float descent = font_ ? -font_->Descender() * size : size * 0.2f;
    Vec2 at{0, 0};
    float top = 0, bottom = 0;
    if (layout.glyphs.empty()) {
        // An empty text puts the caret where its first letter would go.
        float height = ascent + descent;
        // With no font, size 20 gives 16 up and 4 down, so a height of 20; centred in a rectangle
        // 100 high, the caret spans 40 to 60.
        at.x = horizontal == HorizontalAlign::Left     ? 0
               : horizontal == HorizontalAlign::Center ? rect.width / 2
                                                       : rect.width;
        bottom = vertical == VerticalAlign::Top      ? rect.height - height
                 : vertical == VerticalAlign::Middle ? (rect.height - height) / 2
                                                     : 0;
        top = bottom + height;
    } else {
        // Starts at the end of the last glyph, which stands if the loop finds no glyph at or after
        // the character. A character without a glyph of its own gets the place of the next one
        // that has one.
        const SetGlyph* glyph = &layout.glyphs.back();
        at.x = glyph->pen.x + glyph->advance;
        for (const SetGlyph& candidate : layout.glyphs) {
            if (candidate.character >= character) {
                glyph = &candidate;
                at.x = candidate.pen.x;
                break;
            }
        }
        const TextLine& line = layout.lines[std::size_t(glyph->line)];
        top = line.baseline + ascent;
        bottom = line.baseline - descent;
    }
    return {rect.x + at.x, rect.y + bottom, 0, top - bottom};
}

void Label::Update() {
    if (restartTyping_) {
        restartTyping_ = false;
        if (typewriterSpeed > 0) {
            typewriter_.charactersPerSecond = typewriterSpeed;
            // The count is taken from the parsed text rather than from text_, which may hold
            // markup.
            typewriter_.Start(RichText::Parse(text_, richText).text.size());
        } else if (typewriter_.IsTyping()) {
            typewriter_.Complete();
        }
    }
    // The interface keeps typing while the game is paused.
    if (typewriter_.IsTyping()) typewriter_.Advance(Engine::UnscaledDeltaTime());
}

void Label::Populate(UIDrawContext& context) {
    // Must come before the font check, since laying out is also what loads the font.
    const TextLayout& layout = Layout();
    if (!font_ || layout.glyphs.empty()) return;
    const vashtel::Rect& rect = Rect().LocalRect();
    glm::mat3 area(1.0f);
    // Moves the layout's origin to the rectangle's lower left; in the product below this shift
    // applies before the object's matrix.
    area[2] = {rect.x, rect.y, 1};
    TextLook look{.outlineColor = outlineColor,
                  .outlineWidth = outlineWidth,
                  .shadowColor = shadowColor,
                  .shadowOffset = shadowOffset,
                  .softness = softness,
                  .alpha = color.a * context.alpha,
                  .time = Scheduler::RealTime()};
    // A text set but not yet typed shows nothing until its first frame.
    if (restartTyping_ && typewriterSpeed > 0) return;
    if (typewriter_.IsTyping()) look.visibleCharacters = typewriter_.Visible();
    AddText(context.list, context.State(nullptr, material), layout, *font_, look, context.matrix * area);
}

}  // namespace vashtel
