#pragma once

#include "platform/graphics/text_mesh.h"
#include "platform/graphics/typewriter.h"
#include "platform/ui/graphic.h"

#include <memory>
#include <string>

namespace vashtel {

// Text set into its rectangle: wrapped at its width or kept on one line, aligned, shrunk to fit when
// asked, with markup (colours, bold, sizes, links, moving letters), an outline and a shadow, and
// typed out a few letters at a time when it has a typewriter speed. It measures itself for layouts:
// its lines' width (unwrapped) and height (wrapped at its current width).
class Label : public Graphic {
public:
    Label();

    float fontSize = 36;
    bool wrap = true;
    bool autoSize = false;
    float minSize = 18, maxSize = 72;
    float lineSpacing = 1;
    bool richText = true;
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;
    Color shadowColor{0, 0, 0, 0.5f};
    Vec2 shadowOffset{0, 0};
    float softness = 0;
    // Letters a second; 0 shows each new text whole at once.
    float typewriterSpeed = 0;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Middle;

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    const std::string& FontName() const { return fontName_; }
    void SetFontName(std::string name);
    void SetFont(std::shared_ptr<Font> font);

    // Shows the whole text now, ending the typewriter.
    void CompleteTyping() { typewriter_.Complete(); }
    bool IsTyping() const { return typewriter_.IsTyping(); }
    Signal<> TypingFinished;

    // The text as set into the rectangle now; area coordinates start at the rectangle's lower left.
    const TextLayout& Layout() const;
    // The id of the link under a canvas point, or an empty text.
    std::string LinkAt(Vec2 canvasPoint) const;
    // Where a caret before a character stands, in the object's own space; past the last character
    // it stands after it.
    vashtel::Rect CaretRect(std::size_t character) const;

    void Populate(UIDrawContext& context) override;
    std::optional<Vec2> PreferredSize() const override;

    static void Describe(Type<Label>& type);

protected:
    void Update() override;

private:
    TextSettings Settings(Vec2 area) const;
    Font* CurrentFont() const;

    std::string HorizontalText() const;
    void SetHorizontalText(const std::string& align);
    std::string VerticalText() const;
    void SetVerticalText(const std::string& align);

    std::string text_;
    std::string fontName_ = "body";
    mutable std::shared_ptr<Font> font_;
    mutable RichText rich_;
    mutable bool parsed_ = false;
    // The last layout in the rectangle, and the last measure, each with the settings it was made for.
    mutable TextLayout layout_, measure_;
    mutable TextSettings laidOut_, measured_;
    mutable bool layoutValid_ = false, measureValid_ = false;
    Typewriter typewriter_;
    Connection typed_;
    bool restartTyping_ = false;
};

}  // namespace vashtel
