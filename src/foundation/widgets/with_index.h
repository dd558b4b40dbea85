#pragma once

#include <cstddef>
#include <iterator>
#include <utility>

namespace vashtel {

// A sequence seen as (item, position) pairs, counting from 0, walked once as it is read:
// `for (auto [spirit, i] : WithIndex(spirits))`.
template <class Range>
class WithIndex {
public:
    explicit WithIndex(Range& range) : range_(range) {}

    class iterator {
    public:
        using Inner = decltype(std::begin(std::declval<Range&>()));
        iterator(Inner inner, std::size_t index) : inner_(inner), index_(index) {}
        auto operator*() const { return std::pair<decltype(*inner_), std::size_t>(*inner_, index_); }
        iterator& operator++() {
            ++inner_;
            ++index_;
            return *this;
        }
        bool operator!=(const iterator& other) const { return inner_ != other.inner_; }

    private:
        Inner inner_;
        std::size_t index_;
    };

    iterator begin() const { return {std::begin(range_), 0}; }
    iterator end() const { return {std::end(range_), 0}; }

private:
    Range& range_;
};

}  // namespace vashtel
