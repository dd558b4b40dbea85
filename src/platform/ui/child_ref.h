#pragma once

#include "platform/scene/object.h"

#include <string>
#include <type_traits>

namespace vashtel {

// A part of a widget that lives on one of its descendants: content names it by its path from the
// widget ("Track/Fill"), and it is looked up on first use; code may hand it over directly instead.
template <class T>
class ChildRef {
public:
    const std::string& Path() const { return path_; }
    void SetPath(std::string path) {
        path_ = std::move(path);
        found_ = {};
    }
    void Set(T* target) {
        path_.clear();
        found_ = Handle<T>(target);
    }

    T* Get(const Object& owner) const {
        if (!found_ && !path_.empty()) {
            if (Object* object = owner.Find(path_)) {
                if constexpr (std::is_same_v<T, Object>) {
                    found_ = Handle<T>(object);
                } else {
                    found_ = Handle<T>(object->GetComponent<T>());
                }
            }
        }
        return found_.Get();
    }

private:
    std::string path_;
    mutable Handle<T> found_;
};

}  // namespace vashtel
