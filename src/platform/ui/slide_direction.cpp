#include "platform/ui/slide_direction.h"

#include <array>
#include <stdexcept>

namespace vashtel {
namespace {

constexpr std::array<std::string_view, 4> kNames{"left-to-right", "right-to-left", "bottom-to-top", "top-to-bottom"};

}  // namespace

SlideDirection ParseSlideDirection(std::string_view text) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == text) return SlideDirection(i);
    }
    throw std::invalid_argument("a direction is left-to-right, right-to-left, bottom-to-top or top-to-bottom, not " +
                                std::string(text));
}

std::string SlideDirectionName(SlideDirection direction) { return std::string(kNames[std::size_t(direction)]); }

}  // namespace vashtel
