/*
 * Stores shader properties in a list searched by name, where setting a name again replaces both
 * its value and its type, and hands out one shared material per requested shader name. The typed
 * getters go through FindProperty and return the fallback when the name is absent or holds another
 * type.
 */
#include "platform/graphics/material.h"

#include <map>

namespace vashtel {

std::shared_ptr<Material> Material::Shared(std::string_view shader) {
    static std::map<std::string, std::shared_ptr<Material>, std::less<>> shared;
    if (auto it = shared.find(shader); it != shared.end()) return it->second;
    // An unknown name gets the sprite shader, and the material is stored under the name asked for,
    // so later calls with that name return the same one.
    auto program = Shader::Find(shader);
    if (!program) program = Shader::Find("sprite");
    auto material = std::make_shared<Material>(std::move(program));
    shared.emplace(std::string(shader), material);
    return material;
}

// For "_Icon" this sets "_Icon" and "_Icon_Rect". The texture pointer is built on an empty owner,
// so dropping the property deletes nothing.
void Material::SetSprite(std::string_view name, const Sprite& sprite) {
    // Atlas pages stay loaded for the whole run, so the material need not own the page.
    Set(name, std::shared_ptr<const Texture>(std::shared_ptr<void>(), sprite.texture));
    Set(std::string(name) + "_Rect", sprite.uv);
}

const Material::Property* Material::FindProperty(std::string_view name) const {
    for (const auto& entry : properties_) {
        if (entry.name == name) return &entry.value;
    }
    return nullptr;
}

void Material::Set(std::string_view name, Property value) {
    for (auto& entry : properties_) {
        if (entry.name == name) {
            entry.value = std::move(value);
            return;
        }
    }
    properties_.push_back({std::string(name), std::move(value)});
}

float Material::GetFloat(std::string_view name, float fallback) const {
    const Property* p = FindProperty(name);
    const float* value = p ? std::get_if<float>(p) : nullptr;
    return value ? *value : fallback;
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    const Property* p = FindProperty(name);
    const Color* value = p ? std::get_if<Color>(p) : nullptr;
    return value ? *value : fallback;
}

glm::vec4 Material::GetVector(std::string_view name, glm::vec4 fallback) const {
    const Property* p = FindProperty(name);
    const glm::vec4* value = p ? std::get_if<glm::vec4>(p) : nullptr;
    return value ? *value : fallback;
}

}  // namespace vashtel
