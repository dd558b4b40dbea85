#include "platform/core/type.h"

#include <map>

namespace vashtel {
namespace {

std::map<std::string, const TypeInfo*, std::less<>>& Registry() {
    static std::map<std::string, const TypeInfo*, std::less<>> registry;
    return registry;
}

}  // namespace

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* type = this; type; type = type->base_) {
        if (type == &other) return true;
    }
    return false;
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

void Types::Add(const TypeInfo& info) { Registry()[info.Name()] = &info; }

}  // namespace vashtel
