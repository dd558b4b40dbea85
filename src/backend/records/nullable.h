#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

namespace vashtel {

// A text that the server may send as null, and that must go back as null.
using NullableString = std::optional<std::string>;

}  // namespace vashtel

// Optional values and shared objects travel as JSON null when empty, so that records keep every key.
namespace nlohmann {

template <class T>
struct adl_serializer<std::optional<T>> {
    static void to_json(json& json, const std::optional<T>& value) {
        if (value) {
            json = *value;
        } else {
            json = nullptr;
        }
    }
    static void from_json(const json& json, std::optional<T>& value) {
        if (json.is_null()) {
            value.reset();
        } else {
            value = json.get<T>();
        }
    }
};

template <class T>
struct adl_serializer<std::shared_ptr<T>> {
    static void to_json(json& json, const std::shared_ptr<T>& value) {
        if (value) {
            json = *value;
        } else {
            json = nullptr;
        }
    }
    static void from_json(const json& json, std::shared_ptr<T>& value) {
        if (json.is_null()) {
            value.reset();
        } else {
            value = std::make_shared<T>(json.get<T>());
        }
    }
};

}  // namespace nlohmann
