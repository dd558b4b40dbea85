#pragma once

#include "platform/core/record.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace vashtel {

// Writes a record with its members in the order its field list gives them, which is the order the
// server and the stored battles show; the plain writer sorts keys by name.
template <class T>
nlohmann::ordered_json ToOrderedJson(const T& value);

namespace detail {

template <class T>
struct IsOptionalLike : std::false_type {};
template <class T>
struct IsOptionalLike<std::optional<T>> : std::true_type {};
template <class T>
struct IsOptionalLike<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsSequence : std::false_type {};
template <class T>
struct IsSequence<std::vector<T>> : std::true_type {};
template <class T, std::size_t N>
struct IsSequence<std::array<T, N>> : std::true_type {};

}  // namespace detail

template <class T>
nlohmann::ordered_json ToOrderedJson(const T& value) {
    if constexpr (Record<T>) {
        nlohmann::ordered_json json = nlohmann::ordered_json::object();
        ForEachField<T>([&](const auto& field) { json[std::string(field.key)] = ToOrderedJson(value.*field.member); });
        return json;
    } else if constexpr (detail::IsOptionalLike<T>::value) {
        return value ? ToOrderedJson(*value) : nlohmann::ordered_json(nullptr);
    } else if constexpr (detail::IsSequence<T>::value) {
        nlohmann::ordered_json json = nlohmann::ordered_json::array();
        for (const auto& item : value) json.push_back(ToOrderedJson(item));
        return json;
    } else {
        return nlohmann::ordered_json(value);
    }
}

}  // namespace vashtel
