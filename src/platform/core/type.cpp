#include "platform/core/type.h"

#include <map>
#include <unordered_map>

namespace vashtel {
namespace {

std::map<std::string, const TypeInfo*, std::less<>>& Registry() {
    static std::map<std::string, const TypeInfo*, std::less<>> registry;
    return registry;
}

std::unordered_map<std::type_index, const TypeInfo*>& ByType() {
    static std::unordered_map<std::type_index, const TypeInfo*> byType;
    return byType;
}

}  // namespace

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* type = this; type; type = type->base_) {
        if (type == &other) return true;
    }
    return false;
}

std::vector<const TypeInfo*> TypeInfo::Required() const {
    std::vector<const TypeInfo*> required;
    for (const TypeInfo* type = this; type; type = type->base_) {
        for (auto of : type->required_) required.push_back(&of());
    }
    return required;
}

const PropertyInfo* TypeInfo::FindProperty(std::string_view name) const {
    for (const TypeInfo* type = this; type; type = type->base_) {
        for (const auto& property : type->properties_) {
            if (property.name == name) return &property;
        }
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    for (const TypeInfo* type = this; type; type = type->base_) {
        for (const auto& method : type->methods_) {
            if (method.name == name) return &method;
        }
    }
    return nullptr;
}

const EventInfo* TypeInfo::FindEvent(std::string_view name) const {
    for (const TypeInfo* type = this; type; type = type->base_) {
        for (const auto& event : type->events_) {
            if (event.name == name) return &event;
        }
    }
    return nullptr;
}

const TypeInfo* Types::Find(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> Types::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, info] : Registry()) all.push_back(info);
    return all;
}

const TypeInfo* Types::OfObject(const Trackable& object) {
    auto it = ByType().find(std::type_index(typeid(object)));
    return it == ByType().end() ? nullptr : it->second;
}

void Types::Add(const TypeInfo& info, std::type_index type) {
    Registry()[info.Name()] = &info;
    ByType()[type] = &info;
}

}  // namespace vashtel
