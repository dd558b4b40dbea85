#pragma once

#include "backend/records/fighter_data.h"
#include "platform/core/value.h"

#include <vector>

namespace vashtel {

// Where a cell's menu figure sits, and how large it is, depends on the fighter's class: the arms of
// some classes reach further. Cells keep one value per class and take the look's; a look without a
// class, or a class the list lacks, takes the fallback.
inline Vec2 ByClass(const std::vector<Vec2>& values, const CharacterData* look, Vec2 fallback = {0, 0}) {
    if (!look) return fallback;
    auto index = static_cast<int>(look->ClassType);
    return index >= 0 && index < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(index)] : fallback;
}

}  // namespace vashtel
