#pragma once

#include <optional>
#include <string_view>

namespace vashtel {

// The shapes a tween's progress can follow, from a slow start (In) to a slow end (Out) or both.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased progress for a linear progress t in [0, 1]; Back and Elastic leave [0, 1] on the way.
float Evaluate(Ease ease, float t);

// Reads "OutBack", "out-back" or "outBack"; nothing for a name that is no ease.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace vashtel
