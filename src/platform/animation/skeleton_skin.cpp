/*
 * Places an attachment in its bone's space, finds its sprite lazily, and keeps a skin's
 * attachments in a map keyed by slot and name.
 */
#include "platform/animation/skeleton_skin.h"

#include "platform/graphics/atlas.h"
#include "platform/scene/transform.h"

namespace vashtel {

glm::mat3 Attachment::Matrix() const { return Transform{offset, rotation, scale}.Matrix(); }

const Sprite* Attachment::Picture() const {
    // While the pointer is null, each call searches again.
    if (!picture_ && !sprite.empty()) picture_ = Sprites::Find(sprite);
    return picture_;
}

void Skin::SetAttachment(int slot, Attachment attachment) {
    // The key takes its copy of the name before the attachment is moved from.
    std::pair<int, std::string> key{slot, attachment.name};
    attachments_.insert_or_assign(std::move(key), std::move(attachment));
}

const Attachment* Skin::Find(int slot, std::string_view name) const {
    auto it = attachments_.find(std::pair<int, std::string_view>{slot, name});
    return it == attachments_.end() ? nullptr : &it->second;
}

void Skin::AddSkin(const Skin& other) {
    for (const auto& [key, attachment] : other.attachments_) attachments_.insert_or_assign(key, attachment);
}

}  // namespace vashtel
