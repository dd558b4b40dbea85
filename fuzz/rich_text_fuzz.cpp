// Reads markup of any shape as the text renderer does. Every shown character has its style, and every
// link a character points at exists.
#include "platform/graphics/rich_text.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view markup(reinterpret_cast<const char*>(data), size);
    for (bool rich : {true, false}) {
        auto text = vashtel::RichText::Parse(markup, rich);
        if (text.styles.size() != text.text.size()) __builtin_trap();
        for (const auto& style : text.styles) {
            if (style.link >= int(text.links.size())) __builtin_trap();
            if (!(style.sizeScale >= 0) || !(style.size >= 0)) __builtin_trap();
        }
        (void)vashtel::EncodeUtf8(text.text);
    }
    return 0;
}
