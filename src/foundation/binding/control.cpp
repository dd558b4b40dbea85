/*
 * Makes a control's views copy its values, when a view registers and on Raise, which calls
 * CheckInstance first.
 */
#include "foundation/binding/control.h"

namespace vashtel {

void BaseControlModel<>::Describe(Type<BaseControlModel<>>&) {}

void BaseControlModel<>::RegisterListener(Listener listener) {
    updaters_.Add(std::move(listener));
    updaters_.CallAll();
}

void BaseControlModel<>::Raise() {
    CheckInstance();
    updaters_.CallAll();
}

}  // namespace vashtel
