#pragma once

#include "backend/models/shared_models.h"

namespace vashtel {

// A link to the shared house that owns nothing, for the Dojo of the shared fighters.
inline std::shared_ptr<DojoData> SharedDojoLink() {
    return std::shared_ptr<DojoData>(std::shared_ptr<DojoData>(), &static_cast<DojoData&>(SharedDojo()));
}

// Copies a house into a shared house model and tells its listeners.
template <class Model>
void OverrideDojo(Model& model, const DojoData& dojo) {
    static_cast<DojoData&>(model) = dojo;
    model.Raise();
}

// Copies a fighter into a shared fighter model and tells its listeners.
template <class Model>
void OverrideFighter(Model& model, const FighterData& fighter) {
    model.Override(fighter);
    model.Raise();
}

}  // namespace vashtel
