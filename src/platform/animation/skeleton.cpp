/*
 * Poses one figure over skeleton data that it shares with others. Bones and slots are built once,
 * in the data's order, and point into that data, which data_ keeps alive. A slot stores the name
 * of its attachment beside the pointer found for it, so a change of skin can look the same names
 * up again. Changes to a bone's local pose reach its world matrix only through
 * UpdateWorldTransform.
 */
#include "platform/animation/skeleton.h"

#include <algorithm>

#include "platform/scene/transform.h"

#include <cmath>
#include <numeric>

namespace vashtel {

void Bone::SetToSetupPose() {
    position = data->position;
    rotation = data->rotation;
    scale = data->scale;
}

// glm stores columns first, so world[0] is the bone's x axis; an axis of (0, 1) gives 90 degrees.
float Bone::WorldRotation() const { return std::atan2(world[0][1], world[0][0]) * 180.0f / 3.14159265358979f; }

// Lengths of the two axes, so a mirrored bone with scale -1 reports 1.
Vec2 Bone::WorldScale() const { return {std::hypot(world[0][0], world[0][1]), std::hypot(world[1][0], world[1][1])}; }

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    for (const BoneData& bone : data_->bones) bones_.push_back({.data = &bone});
    for (const SlotData& slot : data_->slots) slots_.push_back({.data = &slot, .index = int(slots_.size())});
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    int index = data_->FindBone(name);
    return index < 0 ? nullptr : &bones_[index];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    int index = data_->FindSlot(name);
    return index < 0 ? nullptr : &slots_[index];
}

bool Skeleton::SetSkin(std::string_view name) {
    if (name.find('+') != std::string_view::npos) {
        // "Base+Hurted": the named skins added in order, later attachments over earlier ones.
        auto combined = std::make_shared<Skin>(std::string(name));
        // "Base+Hurted" has 11 characters: the first part is 0 to 4, the second 5 to 11, and start
        // = 12 ends the loop.
        for (std::size_t start = 0; start <= name.size();) {
            std::size_t end = std::min(name.find('+', start), name.size());
            const Skin* part = data_->FindSkin(name.substr(start, end - start));
            // Returns before skin_ is touched, so an unknown part leaves the figure dressed as it
            // was.
            if (!part) return false;
            combined->AddSkin(*part);
            start = end + 1;
        }
        SetSkin(std::shared_ptr<const Skin>(std::move(combined)));
        return true;
    }
    const Skin* skin = data_->FindSkin(name);
    if (!skin) return false;
    // The data outlives the skeleton's hold on it, so the skin needs no owner of its own.
    SetSkin(std::shared_ptr<const Skin>(data_, skin));
    return true;
}

void Skeleton::SetSkin(std::shared_ptr<const Skin> skin) {
    skin_ = std::move(skin);
    // Slots keep the attachment they show by name, now taken from the new skin.
    for (Slot& slot : slots_) slot.attachment = FindAttachment(slot.index, slot.attachmentName);
}

const Attachment* Skeleton::FindAttachment(int slot, std::string_view name) const {
    if (name.empty()) return nullptr;
    if (skin_) {
        if (const Attachment* found = skin_->Find(slot, name)) return found;
    }
    const Skin* fallback = data_->FindSkin("default");
    return fallback ? fallback->Find(slot, name) : nullptr;
}

void Skeleton::SetAttachment(Slot& slot, std::string_view name) {
    // A name that found nothing earlier is looked up again, even when it is unchanged.
    if (slot.attachmentName == name && (slot.attachment || name.empty())) return;
    slot.attachmentName = std::string(name);
    slot.attachment = FindAttachment(slot.index, name);
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& bone : bones_) bone.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (Slot& slot : slots_) {
        slot.color = slot.data->color;
        slot.attachmentName = slot.data->attachment;
        slot.attachment = FindAttachment(slot.index, slot.attachmentName);
    }
    ResetDrawOrder();
}

// Slot indices in the data's order: three slots give 0, 1, 2.
void Skeleton::ResetDrawOrder() {
    drawOrder_.resize(slots_.size());
    std::iota(drawOrder_.begin(), drawOrder_.end(), 0);
}

void Skeleton::UpdateWorldTransform() {
    // Parents come before their children in the data, so one pass suffices.
    for (Bone& bone : bones_) {
        // The parent's matrix stands on the left, so the local pose is applied first and the
        // parent's movement carries it along.
        glm::mat3 local = Transform{bone.position, bone.rotation, bone.scale}.Matrix();
        bone.world = bone.data->parent < 0 ? local : bones_[bone.data->parent].world * local;
    }
}

}  // namespace vashtel
