#pragma once

#include "foundation/binding/control.h"

#include <type_traits>

namespace vashtel {

// A data model handed on by an event (the item a list chose) travels as an object Value; a value
// that is no such model arrives as nothing.
template <class T>
struct ValueTraits<T*, std::enable_if_t<std::is_base_of_v<IDataModel, T>>> {
    static constexpr ValueKind kind = ValueKind::Object;
    static Value To(T* v) { return Handle<Trackable>(v); }
    static bool From(const Value& value, T*& out) {
        out = nullptr;
        if (std::holds_alternative<std::monostate>(value)) return true;
        auto* handle = std::get_if<Handle<Trackable>>(&value);
        if (!handle) return false;
        out = dynamic_cast<T*>(handle->Get());
        return true;
    }
    static bool Parse(std::string_view, T*&) { return false; }
};

// Names a list's selection event for content, so that the screen above the list binds it to a
// handler of its own: <Object control="MyList" onValueChange="OnPick"/> calls OnPick of the control
// above the list with the chosen item, on a tap and whenever the list chooses its row itself.
template <class Self>
void DescribeSelection(Type<Self>& type) {
    type.Event("onValueChange", static_cast<Signal<ItemDataModel*> Self::*>(&Self::onValueChange));
}

}  // namespace vashtel
