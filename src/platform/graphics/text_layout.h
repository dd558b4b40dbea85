#pragma once

#include "platform/graphics/font.h"
#include "platform/graphics/rich_text.h"
#include "platform/graphics/sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vashtel {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// Alignments by name: "left", "center", "right" and "top", "middle", "bottom", read in either case
// because content writes "Center" as often as "center". Any other name throws.
HorizontalAlign ParseHorizontalAlign(std::string_view name);
VerticalAlign ParseVerticalAlign(std::string_view name);
std::string AlignName(HorizontalAlign align);
std::string AlignName(VerticalAlign align);

// How a text is set into its rectangle.
struct TextSettings {
    std::shared_ptr<Font> font;
    float size = 36;
    // Shrink-to-fit: the largest size between the two at which the text fits the rectangle with
    // every word whole; only when no size keeps them whole does a word break across lines.
    bool autoSize = false;
    float minSize = 18, maxSize = 72;
    Vec2 area{0, 0};  // width and height to fit; 0 means unbounded
    bool wrap = true;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    float lineSpacing = 1;  // times the font's line height
    Color color;

    // Equal settings lay a text out the same, so a view keeps its layout while they hold.
    friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

// One glyph as set: its pen position on the baseline (area coordinates, origin at the lower left)
// and everything the mesh needs to draw it.
struct SetGlyph {
    std::uint16_t face = 0;
    std::uint32_t glyph = 0;
    std::uint32_t character = 0;
    Vec2 pen;
    float size = 0;
    float advance = 0;  // in area units
    Color color;
    bool bold = false;
    TextEffect effect = TextEffect::None;
    int link = -1;
    int line = 0;
};

struct TextLine {
    float baseline = 0, top = 0, bottom = 0;
    float left = 0, width = 0;
};

// A link's place on screen: one rectangle for each line it crosses.
struct LinkArea {
    int link = 0;
    Rect rect;
};

// A laid-out text: shaped, broken into lines, aligned and sized.
struct TextLayout {
    std::vector<SetGlyph> glyphs;
    std::vector<TextLine> lines;
    std::vector<LinkArea> linkAreas;
    float size = 0;     // the size used, after shrink-to-fit
    Vec2 extent{0, 0};  // the widest line and the height of all lines
    bool fits = true;
    bool splitsWord = false;  // a word wider than the area was broken across lines

    // The link under a point of the area, or -1.
    int LinkAt(Vec2 point) const;
};

// Shapes once, then breaks lines at spaces (or inside a word too long for a line) and places them.
TextLayout LayOut(const RichText& text, const TextSettings& settings);

}  // namespace vashtel
