/*
 * Draws a value by chance: with chances 0.2, 0.5 and 0.3, a prob of 0.6 gives the second.
 */
#include "backend/gateway/lootbox_definitions.h"

#include <stdexcept>

namespace vashtel {

int ProbabilityArray::GetByProb(float prob) const {
    if (items.empty()) throw std::logic_error("GetByProb on an empty ProbabilityArray");
    float sum = 0;
    for (const Item& item : items) {
        sum += item.prob;
        if (prob <= sum) return item.value;
    }
    // Float rounding can leave the sum just below 1, so a prob of 1 can get here.
    return items.back().value;
}

}  // namespace vashtel
