#pragma once

#include "foundation/binding/data_model.h"

#include <memory>
#include <vector>

namespace vashtel {

// The items of a list control, kept at fixed addresses across refills: a list view's cells keep
// pointing at the item they show until the next fill hands them another, so a refill reuses the
// items it made before instead of freeing them.
template <class T>
class StableItems {
public:
    void Clear() { used_ = 0; }
    // The next item of this fill, as the last fill left it; the caller writes its fields.
    T& Add() {
        if (used_ == store_.size()) store_.push_back(std::make_unique<T>());
        return *store_[used_++];
    }
    std::size_t size() const { return used_; }
    bool empty() const { return used_ == 0; }
    T& operator[](std::size_t i) { return *store_[i]; }
    const T& operator[](std::size_t i) const { return *store_[i]; }

    std::vector<IDataModel*> Enumerate() const {
        std::vector<IDataModel*> all;
        all.reserve(used_);
        for (std::size_t i = 0; i < used_; ++i) all.push_back(store_[i].get());
        return all;
    }

private:
    std::vector<std::unique_ptr<T>> store_;
    std::size_t used_ = 0;
};

// Clears the selection of every item without telling anyone who listens to the list.
template <class T>
void ClearSelection(StableItems<T>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].selected()) items[i].selected(false);
    }
}

}  // namespace vashtel
