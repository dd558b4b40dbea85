/*
 * Breaks styled text into lines and places its glyphs in an area, choosing the size if asked.
 * LayOut shapes the text once with ShapeAll, which does not depend on the size, and then calls
 * SetAt for each size it tries. SetAt first splits the paragraphs into ranges of units, then sets
 * the lines downwards from y = 0, and finally shifts everything into the area.
 */
#include "platform/graphics/text_layout.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <stdexcept>

namespace vashtel {

namespace {

// The order of the names must match the enumerators: ParseAlign casts the index to the enum, and
// AlignName uses the enum as the index.
constexpr std::array<std::string_view, 3> kHorizontal{"left", "center", "right"};
constexpr std::array<std::string_view, 3> kVertical{"top", "middle", "bottom"};

template <class E>
E ParseAlign(std::string_view name, const std::array<std::string_view, 3>& names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        bool same = names[i].size() == name.size();
        for (std::size_t k = 0; same && k < name.size(); ++k) {
            // Only the given name is lowered, so the tables must stay in lower case. The cast
            // matters because tolower is undefined for negative char values.
            same = std::tolower(static_cast<unsigned char>(name[k])) == names[i][k];
        }
        if (same) return E(i);
    }
    throw std::invalid_argument("'" + std::string(name) + "' is not a text alignment (" + std::string(names[0]) + ", " +
                                std::string(names[1]) + " or " + std::string(names[2]) + ")");
}

// A shaped glyph with its character and the paragraph it ends, before sizes are chosen.
struct Unit {
    ShapedGlyph shaped;
    std::uint32_t character = 0;
};

// Each paragraph has one entry in both lists, even when it has no units, so blank lines survive.
struct Shaped {
    std::vector<Unit> units;
    std::vector<std::size_t> paragraphEnds;      // one past the last unit of each paragraph
    std::vector<std::uint32_t> paragraphStarts;  // character index of each paragraph
};

// Splits at newlines, which yield no units themselves. For "ab\n\ncd" the starts are 0, 3 and 4,
// and with one glyph per character the ends are 2, 2 and 4. Empty text gives one empty paragraph,
// and a trailing newline adds one.
Shaped ShapeAll(const RichText& text, Font& font) {
    Shaped out;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.text.find(U'\n', start);
        if (end == std::u32string::npos) end = text.text.size();
        std::u32string_view paragraph(text.text.data() + start, end - start);
        out.paragraphStarts.push_back(std::uint32_t(start));
        for (const ShapedGlyph& glyph : font.Shape(paragraph)) {
            // The cluster counts from the start of the paragraph; adding that start makes it an
            // index into the whole text and its styles.
            out.units.push_back({glyph, std::uint32_t(start + glyph.cluster)});
        }
        out.paragraphEnds.push_back(out.units.size());
        if (end == text.text.size()) break;
        start = end + 1;
    }
    return out;
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

TextLayout SetAt(const RichText& text, const Shaped& shaped, const TextSettings& settings, float size) {
    TextLayout layout;
    layout.size = size;
    const Font& font = *settings.font;
    // Absolute sizes from the markup follow automatic sizing through this ratio. With a set size
    // of 20 and a trial at 30, a character marked as 40 is drawn at 60.
    float ratio = settings.size > 0 ? size / settings.size : 1;
    auto sizeOf = [&](std::uint32_t character) {
        // The index can equal the text length, for an empty last paragraph, and then the plain
        // size applies.
        if (character >= text.styles.size()) return size;
        const CharacterStyle& style = text.styles[character];
        return (style.size > 0 ? style.size * ratio : size) * style.sizeScale;
    };
    auto advanceOf = [&](const Unit& unit) { return unit.shaped.advance * sizeOf(unit.character); };
    bool wrap = settings.wrap && settings.area.x > 0;

    struct Range {
        std::size_t first, last;  // units, last exclusive
        std::uint32_t character;  // for empty lines, the size to measure with
    };
    std::vector<Range> ranges;
    std::size_t first = 0;
    for (std::size_t p = 0; p < shaped.paragraphEnds.size(); ++p) {
        std::size_t end = shaped.paragraphEnds[p];
        std::size_t lineStart = first;
        // SIZE_MAX means that the line has had no space so far.
        std::size_t breakAfter = SIZE_MAX;
        float x = 0;
        for (std::size_t i = first; i < end; ++i) {
            const Unit& unit = shaped.units[i];
            bool space = IsSpace(text.text[unit.character]);
            float w = advanceOf(unit);
            // Spaces never start a new line, so they may hang over the edge. Requiring i >
            // lineStart leaves at least one unit on every line, even if a single glyph is wider
            // than the area.
            if (wrap && !space && i > lineStart && x + w > settings.area.x) {
                // Breaks at the last space of the line, or inside a word that fills a line alone.
                bool atSpace = breakAfter != SIZE_MAX && breakAfter >= lineStart;
                // With unit advances and a width of 5, "aaa bbb" overflows at its second b. The
                // cut falls after the space, at 4, and x is measured again as 1 for the b already
                // moved down.
                std::size_t cut = atSpace ? breakAfter + 1 : i;
                layout.splitsWord |= !atSpace;
                ranges.push_back({lineStart, cut, shaped.units[lineStart].character});
                lineStart = cut;
                breakAfter = SIZE_MAX;
                x = 0;
                for (std::size_t k = lineStart; k < i; ++k) x += advanceOf(shaped.units[k]);
            }
            if (space) breakAfter = i;
            x += w;
        }
        // Closes the paragraph with its last line. An empty paragraph takes its size from the
        // character at its start.
        ranges.push_back(
            {lineStart, end, lineStart < end ? shaped.units[lineStart].character : shaped.paragraphStarts[p]});
        first = end;
    }

    float top = 0, widest = 0;
    for (const Range& range : ranges) {
        // A line is as tall as its largest glyph, so one enlarged character pushes the whole line
        // down.
        float lineSize = range.first < range.last ? 0 : sizeOf(range.character);
        for (std::size_t i = range.first; i < range.last; ++i)
            lineSize = std::max(lineSize, sizeOf(shaped.units[i].character));
        TextLine line;
        line.top = top;
        line.baseline = top - font.Ascender() * lineSize;
        line.bottom = line.baseline + font.Descender() * lineSize;
        // Trailing spaces still become glyphs but do not count towards the width, so centred and
        // right-aligned lines are placed by their visible part.
        std::size_t visibleEnd = range.last;
        while (visibleEnd > range.first && IsSpace(text.text[shaped.units[visibleEnd - 1].character])) --visibleEnd;
        float x = 0;
        for (std::size_t i = range.first; i < range.last; ++i) {
            const Unit& unit = shaped.units[i];
            float glyphSize = sizeOf(unit.character);
            const CharacterStyle* style = unit.character < text.styles.size() ? &text.styles[unit.character] : nullptr;
            SetGlyph glyph{
                .face = unit.shaped.face,
                .glyph = unit.shaped.glyph,
                .character = unit.character,
                .pen = {x + unit.shaped.offsetX * glyphSize, line.baseline + unit.shaped.offsetY * glyphSize},
                .size = glyphSize,
                .advance = unit.shaped.advance * glyphSize,
                .color = style && style->color ? *style->color : settings.color,
                .bold = style && style->bold,
                .effect = style ? style->effect : TextEffect::None,
                .link = style ? style->link : -1,
                .line = int(layout.lines.size())};
            if (i < visibleEnd) line.width = x + glyph.advance;
            x += glyph.advance;
            layout.glyphs.push_back(glyph);
        }
        widest = std::max(widest, line.width);
        layout.lines.push_back(line);
        top -= font.LineHeight() * lineSize * settings.lineSpacing;
    }
    // The first line starts at 0 and y falls from there, so the negated bottom of the last line is
    // the full height.
    float height = layout.lines.empty() ? 0 : -layout.lines.back().bottom;
    layout.extent = {widest, height};
    // Absorbs rounding, so that text exactly as large as the area still counts as fitting.
    constexpr float kSlack = 0.01f;
    layout.fits = (settings.area.y <= 0 || height <= settings.area.y + kSlack) &&
                  (settings.area.x <= 0 || widest <= settings.area.x + kSlack);

    // Alignment moves every line into the area, whose origin is its lower-left corner.
    float areaWidth = settings.area.x > 0 ? settings.area.x : widest;
    // Without a height limit the text's own height serves, and all three vertical alignments come
    // out the same.
    float areaHeight = settings.area.y > 0 ? settings.area.y : height;
    // The shift is where the top of the text ends up. In an area 100 high, text 40 high gets 100
    // for top, 70 for middle (spanning 30 to 70) and 40 for bottom.
    float shiftY = settings.vertical == VerticalAlign::Top      ? areaHeight
                   : settings.vertical == VerticalAlign::Middle ? areaHeight - (areaHeight - height) / 2
                                                                : height;
    for (TextLine& line : layout.lines) {
        // Negative when a line is wider than the area: centred text then hangs over on both sides,
        // right-aligned text on the left.
        float free = areaWidth - line.width;
        line.left = settings.horizontal == HorizontalAlign::Left     ? 0
                    : settings.horizontal == HorizontalAlign::Center ? free / 2
                                                                     : free;
        line.top += shiftY;
        line.baseline += shiftY;
        line.bottom += shiftY;
    }
    for (SetGlyph& glyph : layout.glyphs) {
        const TextLine& line = layout.lines[std::size_t(glyph.line)];
        glyph.pen += Vec2{line.left, shiftY};
        if (glyph.link < 0) continue;
        Rect box{glyph.pen.x, line.bottom, glyph.advance, line.top - line.bottom};
        LinkArea* last = layout.linkAreas.empty() ? nullptr : &layout.linkAreas.back();
        // Glyphs of one link grow a single area along a line. A link that wraps gets another area
        // on the next line, because the bottom edge differs there.
        if (last && last->link == glyph.link && last->rect.y == box.y && last->rect.Right() <= box.x + 0.5f) {
            last->rect.width = box.Right() - last->rect.x;
        } else {
            layout.linkAreas.push_back({glyph.link, box});
        }
    }
    return layout;
}

}  // namespace

// The point is in the layout's own space, with the origin at the lower left of the area. Where
// areas touch, the earlier one wins, and -1 means no link.
int TextLayout::LinkAt(Vec2 point) const {
    for (const LinkArea& area : linkAreas) {
        if (area.rect.Contains(point)) return area.link;
    }
    return -1;
}

HorizontalAlign ParseHorizontalAlign(std::string_view name) { return ParseAlign<HorizontalAlign>(name, kHorizontal); }
VerticalAlign ParseVerticalAlign(std::string_view name) { return ParseAlign<VerticalAlign>(name, kVertical); }
std::string AlignName(HorizontalAlign align) { return std::string(kHorizontal[std::size_t(align)]); }
std::string AlignName(VerticalAlign align) { return std::string(kVertical[std::size_t(align)]); }

TextLayout LayOut(const RichText& text, const TextSettings& settings) {
    if (!settings.font) return {};
    Shaped shaped = ShapeAll(text, *settings.font);
    if (!settings.autoSize) return SetAt(text, shaped, settings, settings.size);
    // Lines only get longer as the size grows, so the largest size that passes is found by halving.
    auto largest = [&](auto passes) -> std::optional<TextLayout> {
        TextLayout best = SetAt(text, shaped, settings, settings.maxSize);
        // Trying the maximum first skips the search for text that fits anyway, and it establishes
        // that the upper bound fails once the halving starts.
        if (passes(best)) return best;
        float low = settings.minSize, high = settings.maxSize;
        best = SetAt(text, shaped, settings, low);
        if (!passes(best)) return std::nullopt;
        // Throughout the loop low passes, high fails and best is the layout at low. From 10 to 40
        // it takes seven halvings to get within a quarter of a unit.
        while (high - low > 0.25f) {
            float middle = (low + high) / 2;
            TextLayout attempt = SetAt(text, shaped, settings, middle);
            if (passes(attempt)) {
                low = middle;
                best = std::move(attempt);
            } else {
                high = middle;
            }
        }
        return best;
    };
    // Sizes that keep words whole are preferred, even if much smaller. Only when none fits may
    // words be split, and if that fails too, the text is set at the minimum size and overflows.
    if (auto whole = largest([](const TextLayout& l) { return l.fits && !l.splitsWord; })) return *std::move(whole);
    if (auto broken = largest([](const TextLayout& l) { return l.fits; })) return *std::move(broken);
    return SetAt(text, shaped, settings, settings.minSize);
}

}  // namespace vashtel
