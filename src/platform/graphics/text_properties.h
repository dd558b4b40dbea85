#pragma once

#include "platform/core/type.h"

namespace vashtel {

// The properties that text in the world and the interface's labels share, described once for both:
// what the text says and in what font, how it fits, its outline and shadow, and its typing.
template <class T>
Type<T>& DescribeTextProperties(Type<T>& type) {
    return type.Property("text", &T::Text, &T::SetText)
        .Property("font", &T::FontName, &T::SetFontName)
        .Property("fontSize", &T::fontSize)
        .Property("wrap", &T::wrap)
        .Property("autoSize", &T::autoSize)
        .Property("minSize", &T::minSize)
        .Property("maxSize", &T::maxSize)
        .Property("lineSpacing", &T::lineSpacing)
        .Property("richText", &T::richText)
        .Property("outlineColor", &T::outlineColor)
        .Property("outlineWidth", &T::outlineWidth)
        .Property("shadowColor", &T::shadowColor)
        .Property("shadowOffset", &T::shadowOffset)
        .Property("typewriterSpeed", &T::typewriterSpeed)
        .Method("CompleteTyping", &T::CompleteTyping)
        .Event("TypingFinished", &T::TypingFinished);
}

}  // namespace vashtel
