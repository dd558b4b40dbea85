/*
 * Turns markup into two parallel arrays, one character and one style for each position. Parse
 * decodes the text to code points first, so that an index means one character, and encodes the
 * inside of each possible tag back to UTF-8 for ApplyTag. That pushes or pops the stacks, whose
 * tops form the style of the characters that follow. Anything ApplyTag refuses stays in the text
 * as written.
 */
#include "platform/graphics/rich_text.h"

#include <algorithm>
#include <cctype>

namespace vashtel {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the length; 0 marks a byte that cannot start a character.
        // A sequence cut off by the end of the text yields one mark for each byte left.
        int length = byte < 0x80 ? 1 : (byte >> 5) == 6 ? 2 : (byte >> 4) == 14 ? 3 : (byte >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size()) {
            out.push_back(U'\uFFFD');  // a broken byte shows as a replacement mark
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload, 0x0F for three bytes. E2 82 AC gives 2, then
        // 0x82, then 0x20AC.
        char32_t c = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(c);
        i += length;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    // The limits are what 7, 11 and 16 payload bits can hold: 0xE9 needs two bytes and becomes C3
    // A9.
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out += {char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F))};
        } else if (c < 0x10000) {
            out += {char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))};
        } else {
            out += {char(0xF0 | (c >> 18)), char(0x80 | ((c >> 12) & 0x3F)), char(0x80 | ((c >> 6) & 0x3F)),
                    char(0x80 | (c & 0x3F))};
        }
    }
    return out;
}

namespace {

bool NamedColor(std::string_view name, Color& out) {
    struct Named {
        std::string_view name;
        std::uint32_t rgb;
    };
    static constexpr Named kNames[] = {{"white", 0xFFFFFF},  {"black", 0x000000},  {"red", 0xFF0000},
                                       {"green", 0x00FF00},  {"blue", 0x0000FF},   {"yellow", 0xFFFF00},
                                       {"orange", 0xFFA500}, {"purple", 0xA020F0}, {"grey", 0x808080}};
    for (const Named& named : kNames) {
        if (named.name == name) return out = Color::FromHex(named.rgb), true;
    }
    return false;
}

std::string_view Unquote(std::string_view value) {
    // The length check keeps a lone quote mark from counting as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// The state that tags push and pop; each kind keeps its own stack so that tags may overlap.
struct Stacks {
    std::vector<Color> colors;
    // "150%" is kept as {1.5, 0} and "24" as {1, 24}. The top pair replaces those below it, so 50%
    // inside 50% is still half size, not a quarter.
    std::vector<std::pair<float, float>> sizes;  // scale, absolute
    int bold = 0;
    std::vector<int> links;
    std::vector<TextEffect> effects;

    CharacterStyle Current() const {
        CharacterStyle style;
        if (!colors.empty()) style.color = colors.back();
        if (!sizes.empty()) std::tie(style.sizeScale, style.size) = sizes.back();
        style.bold = bold > 0;
        if (!links.empty()) style.link = links.back();
        if (!effects.empty()) style.effect = effects.back();
        return style;
    }
};

// Applies one tag; false when it is not a tag this markup knows, so that it stays as text.
bool ApplyTag(std::string_view tag, Stacks& stacks, RichText& out) {
    bool closing = !tag.empty() && tag.front() == '/';
    if (closing) tag.remove_prefix(1);
    std::string_view name = tag.substr(0, tag.find('='));
    std::string_view value = tag.find('=') == std::string_view::npos ? "" : Unquote(tag.substr(tag.find('=') + 1));
    // A closing tag with nothing open still counts as known, so it vanishes from the text and
    // changes no style.
    auto pop = [&](auto& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    };
    if (name == "color") {
        if (closing) return pop(stacks.colors);
        Color color;
        if (!ParseColor(value, color) && !NamedColor(value, color)) return false;
        stacks.colors.push_back(color);
        return true;
    }
    if (name == "size") {
        if (closing) return pop(stacks.sizes);
        float number = 0;
        bool percent = !value.empty() && value.back() == '%';
        if (percent) value.remove_suffix(1);
        if (!ParseNumber(value, number) || number <= 0) return false;
        stacks.sizes.push_back(percent ? std::pair{number / 100, 0.0f} : std::pair{1.0f, number});
        return true;
    }
    if (name == "b" && value.empty()) {
        // Stopping at zero keeps a stray closing tag from cancelling the next opening one.
        stacks.bold = std::max(0, stacks.bold + (closing ? -1 : 1));
        return true;
    }
    if (name == "link") {
        if (closing) return pop(stacks.links);
        // Styles refer to a link by its index, so a closed link leaves the stack but stays in this
        // list. Two links with the same value get separate entries.
        out.links.emplace_back(value);
        stacks.links.push_back(int(out.links.size() - 1));
        return true;
    }
    TextEffect effect = name == "shake"    ? TextEffect::Shake
                        : name == "wave"   ? TextEffect::Wave
                        : name == "bounce" ? TextEffect::Bounce
                                           : TextEffect::None;
    // Effects take no value, so "<wave=2>" stays as text.
    if (effect == TextEffect::None || !value.empty()) return false;
    if (closing) return pop(stacks.effects);
    stacks.effects.push_back(effect);
    return true;
}

}  // namespace

RichText RichText::Parse(std::string_view markup, bool richText) {
    RichText out;
    std::u32string text = DecodeUtf8(markup);
    Stacks stacks;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (richText && text[i] == U'<') {
            std::size_t end = text.find(U'>', i);
            // When a tag is refused, only its "<" is taken as text and the scan goes on with the
            // next character. In "1 < 2 <b>x" the first "<" is therefore shown, and the "<b>"
            // after it still works.
            if (end != std::u32string::npos && ApplyTag(EncodeUtf8(text.substr(i + 1, end - i - 1)), stacks, out)) {
                i = end;
                continue;
            }
        }
        // Both arrays grow together, which keeps each style at the index of its character.
        out.text.push_back(text[i]);
        out.styles.push_back(stacks.Current());
    }
    return out;
}

}  // namespace vashtel
