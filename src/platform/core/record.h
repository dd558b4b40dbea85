#pragma once

#include <nlohmann/json.hpp>

#include <string_view>
#include <tuple>
#include <type_traits>

namespace vashtel {

// One field of a record: its JSON key and its member.
template <class T, class M>
struct FieldDef {
    std::string_view key;
    M T::* member;
};

template <class T, class M>
constexpr FieldDef<T, M> Field(std::string_view key, M T::* member) {
    return {key, member};
}

// A record lists its fields once, as `static constexpr auto Fields()` returning a tuple of Field(...)
// entries; reading, writing and copying all follow that list.
template <class T>
concept Record = requires { std::tuple_size<decltype(T::Fields())>::value; };

template <Record T, class Visit>
constexpr void ForEachField(Visit&& visit) {
    std::apply([&](const auto&... field) { (visit(field), ...); }, T::Fields());
}

// Copies every listed field from one record to another of the same type.
template <Record T>
void CopyFields(T& to, const T& from) {
    ForEachField<T>([&](const auto& field) { to.*field.member = from.*field.member; });
}

template <Record T>
nlohmann::json ToJson(const T& record) {
    nlohmann::json json = nlohmann::json::object();
    ForEachField<T>([&](const auto& field) { json[std::string(field.key)] = record.*field.member; });
    return json;
}

// Reads the fields that the JSON has and leaves the others as they are; a key of the wrong kind throws.
template <Record T>
void FromJson(const nlohmann::json& json, T& record) {
    if (!json.is_object()) throw nlohmann::json::type_error::create(302, "a record must be a JSON object", &json);
    ForEachField<T>([&](const auto& field) {
        auto it = json.find(field.key);
        if (it != json.end() && !it->is_null()) it->get_to(record.*field.member);
    });
}

}  // namespace vashtel

namespace nlohmann {

template <class T>
struct adl_serializer<T, std::enable_if_t<vashtel::Record<T>>> {
    static void to_json(json& json, const T& record) { json = vashtel::ToJson(record); }
    static void from_json(const json& json, T& record) { vashtel::FromJson(json, record); }
};

}  // namespace nlohmann
