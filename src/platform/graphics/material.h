#pragma once

#include "platform/core/value.h"
#include "platform/graphics/shader.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/texture.h"

#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vashtel {

// A shader and the values of its named properties ("_HighlightEnabled", "_SpotlightPos"). Objects
// share a material, so that they draw in one batch, or take a copy to change it for themselves.
class Material {
public:
    using Property = std::variant<float, Color, glm::vec4, std::shared_ptr<const Texture>>;

    explicit Material(std::shared_ptr<const Shader> shader) : shader_(std::move(shader)) {}

    // The shared material of a shader by name ("sprite", "text", "greyscale", ...), made on first use.
    static std::shared_ptr<Material> Shared(std::string_view shader);
    // A new material with the same shader and property values, changed without touching the original.
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    const Shader& GetShader() const { return *shader_; }
    const std::shared_ptr<const Shader>& ShaderPointer() const { return shader_; }

    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetColor(std::string_view name, Color value) { Set(name, value); }
    void SetVector(std::string_view name, glm::vec4 value) { Set(name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> value) { Set(name, std::move(value)); }
    // A sprite's page as the texture property, and its place on the page as "<name>_Rect" (u0, v0,
    // u1, v1), so that a shader can sample just that sprite.
    void SetSprite(std::string_view name, const Sprite& sprite);

    bool HasProperty(std::string_view name) const { return FindProperty(name) != nullptr; }
    float GetFloat(std::string_view name, float fallback = 0) const;
    Color GetColor(std::string_view name, Color fallback = {}) const;
    glm::vec4 GetVector(std::string_view name, glm::vec4 fallback = {}) const;

    struct Entry {
        std::string name;
        Property value;
    };
    const std::vector<Entry>& Properties() const { return properties_; }
    const Property* FindProperty(std::string_view name) const;

private:
    void Set(std::string_view name, Property value);

    std::shared_ptr<const Shader> shader_;
    std::vector<Entry> properties_;
};

}  // namespace vashtel
