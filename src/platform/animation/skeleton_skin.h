#pragma once

#include "platform/core/value.h"
#include "platform/graphics/sprite.h"

#include <glm/mat3x3.hpp>

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace vashtel {

// A picture that a slot can show: a sprite placed in its bone's space, its pivot on the offset.
struct Attachment {
    std::string name;
    std::string sprite;
    Vec2 offset{0, 0};
    float rotation = 0;
    Vec2 scale{1, 1};

    // The attachment's space within its bone's.
    glm::mat3 Matrix() const;
    // The baked sprite, looked up on first use and kept once found.
    const Sprite* Picture() const;

private:
    mutable const Sprite* picture_ = nullptr;
};

// A named set of attachments by slot and attachment name. A look is built by adding skins one after
// the other into a new one; an attachment added later replaces one of the same slot and name.
class Skin {
public:
    explicit Skin(std::string name = {}) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetAttachment(int slot, Attachment attachment);
    const Attachment* Find(int slot, std::string_view name) const;
    // Copies every attachment of the other skin into this one.
    void AddSkin(const Skin& other);
    std::size_t Size() const { return attachments_.size(); }
    const auto& Attachments() const { return attachments_; }

private:
    // Orders keys by slot, then name, and lets a lookup use a view of the name.
    struct KeyLess {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            if (a.first != b.first) return a.first < b.first;
            return std::string_view(a.second) < std::string_view(b.second);
        }
    };

    std::string name_;
    std::map<std::pair<int, std::string>, Attachment, KeyLess> attachments_;
};

}  // namespace vashtel
