#pragma once

#include "platform/graphics/renderer.h"
#include "platform/graphics/text_mesh.h"
#include "platform/graphics/typewriter.h"

#include <string>

namespace vashtel {

// Text in the world at its object's place: laid out into an area around a pivot, with outline,
// shadow, markup, moving letters and, when asked, typed out a few letters at a time. Sizes are in
// canvas pixels, pixelsPerUnit of them to a world unit, like sprites.
class TextRenderer : public Renderer {
public:
    TextRenderer();

    // What content sets; a change of any of them lays the text out again on its next use.
    float fontSize = 36;
    Color color;
    Vec2 area{0, 0};  // 0 is unbounded
    bool wrap = true;
    bool autoSize = false;
    float minSize = 18, maxSize = 72;
    float lineSpacing = 1;
    bool richText = true;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    Color outlineColor{0, 0, 0, 1};
    // Widths and offsets of the stroke and the shadow are in the text's own pixels, as its font size is.
    float outlineWidth = 0;
    Color shadowColor{0, 0, 0, 0.5f};
    Vec2 shadowOffset{0, 0};
    float alpha = 1;
    // Letters a second; 0 shows the whole text at once.
    float typewriterSpeed = 0;

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    const std::string& FontName() const { return fontName_; }
    void SetFontName(std::string name);
    // The alignments by name (ParseHorizontalAlign, ParseVerticalAlign).
    std::string Horizontal() const;
    void SetHorizontal(const std::string& align);
    std::string Vertical() const;
    void SetVertical(const std::string& align);

    // Shows the whole text now, ending the typewriter.
    void CompleteTyping() { typewriter_.Complete(); }
    bool IsTyping() const { return typewriter_.IsTyping(); }
    Signal<> TypingFinished;

    const TextLayout& Layout();
    // The link under a world point, or an empty text.
    std::string LinkAt(Vec2 world);
    glm::mat3 AreaMatrix();

    void Render(DrawList& list) override;
    static void Describe(Type<TextRenderer>& type);

protected:
    void Update() override;

private:
    TextSettings Current() const;

    std::string text_;
    std::string fontName_ = "body";
    HorizontalAlign horizontal_ = HorizontalAlign::Center;
    VerticalAlign vertical_ = VerticalAlign::Middle;
    std::shared_ptr<Font> font_;
    TextSettings laidOut_;
    RichText rich_;
    TextLayout layout_;
    Typewriter typewriter_;
    Connection typed_;
    bool dirty_ = true;
    bool restartTyping_ = false;
};

}  // namespace vashtel
