#pragma once

#include "platform/core/type.h"

#include <array>
#include <cstddef>
#include <utility>

namespace vashtel {

// Describes a getter that a base class of the described type declares, as the type's own key;
// a family of panels shares its getters this way and each member keeps its own description.
template <class Self, class R, class Base>
void BoundKey(Type<Self>& type, const char* name, R (Base::*getter)() const) {
    type.Property(name, static_cast<R (Self::*)() const>(getter));
}

// The same for a key that can also be written.
template <class Self, class R, class A, class Getter, class Setter>
void BoundKey(Type<Self>& type, const char* name, R (Getter::*getter)() const, void (Setter::*setter)(A)) {
    type.Property(name, static_cast<R (Self::*)() const>(getter), static_cast<void (Self::*)(A)>(setter));
}

// The same for a field.
template <class Self, class M, class Base>
void BoundField(Type<Self>& type, const char* name, M Base::* field) {
    type.Property(name, static_cast<M Self::*>(field));
}

// Describes a family of keys over one getter template indexed by stat or slot: the key names[i]
// reads the getter for i. The binder is called as bind.template operator()<i>(names[i]).
template <std::size_t N, class Bind>
void BoundKeys(const std::array<const char*, N>& names, Bind bind) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (bind.template operator()<static_cast<int>(I)>(names[I]), ...);
    }(std::make_index_sequence<N>{});
}

}  // namespace vashtel
