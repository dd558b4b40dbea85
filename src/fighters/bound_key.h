#pragma once

#include "platform/core/type.h"

namespace vashtel {

// Describes a getter that a base class of the described type declares, as the type's own key;
// a family of panels shares its getters this way and each member keeps its own description.
template <class Self, class R, class Base>
void BoundKey(Type<Self>& type, const char* name, R (Base::*getter)() const) {
    type.Property(name, static_cast<R (Self::*)() const>(getter));
}

}  // namespace vashtel
