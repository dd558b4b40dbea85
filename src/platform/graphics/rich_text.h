#pragma once

#include "platform/core/value.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vashtel {

// The moving letters that markup asks for.
enum class TextEffect : std::uint8_t { None, Shake, Wave, Bounce };

// How one character of rich text looks, beyond the text's own settings.
struct CharacterStyle {
    std::optional<Color> color;
    float sizeScale = 1;  // of the text's size, from <size=150%>
    float size = 0;       // an absolute size from <size=40>, or 0
    bool bold = false;
    int link = -1;  // index into RichText::links
    TextEffect effect = TextEffect::None;
};

// Text with its markup read: the characters to show and each one's style. Tags are <color=#RRGGBB>
// (or #RRGGBBAA, or a colour name), <b>, <size=40> or <size=150%>, <link="id">, <shake>, <wave> and
// <bounce>, each closed by its </...>. Anything else in angle brackets stays as written.
struct RichText {
    std::u32string text;
    std::vector<CharacterStyle> styles;
    std::vector<std::string> links;

    static RichText Parse(std::string_view markup, bool richText = true);
};

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace vashtel
