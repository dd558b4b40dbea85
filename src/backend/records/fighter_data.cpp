#include "backend/records/fighter_data.h"

#include <cmath>

namespace vashtel {

int FighterData::GetMastery() const {
    // The curve is normalised so that level NivelMax reaches DominioMax exactly.
    static const float normaliser = 1.0f - std::exp(-K * static_cast<float>(NivelMax - 1));
    float t = static_cast<float>(Level - 1) * -K;
    float m = static_cast<float>(DominioBase) +
              static_cast<float>(DominioMax - DominioBase) * (1.0f - std::exp(t)) / normaliser;
    return static_cast<int>(std::floor(m));
}

void FighterData::Override(const FighterData& source) {
    CopyFields(*this, source);
    if (source.league) league = source.league;
}

}  // namespace vashtel
