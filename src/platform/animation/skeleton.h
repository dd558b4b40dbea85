#pragma once

#include "platform/animation/skeleton_data.h"

#include <glm/mat3x3.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace vashtel {

// A bone of one figure: its local pose, which animations change, and its matrix in the skeleton's
// space, which UpdateWorldTransform computes from the parents down.
struct Bone {
    const BoneData* data = nullptr;
    Vec2 position{0, 0};
    float rotation = 0;
    Vec2 scale{1, 1};
    glm::mat3 world{1.0f};

    void SetToSetupPose();
    Vec2 WorldPosition() const { return {world[2][0], world[2][1]}; }
    // Degrees counter-clockwise of the bone's x axis in the skeleton's space.
    float WorldRotation() const;
    Vec2 WorldScale() const;
};

// A slot of one figure: its colour and the attachment it shows, if any.
struct Slot {
    const SlotData* data = nullptr;
    int index = 0;
    Color color{1, 1, 1, 1};
    std::string attachmentName;
    const Attachment* attachment = nullptr;
};

// One figure made from shared skeleton data: bones with world transforms, slots with attachments
// and colours, the skin that fills them and the drawing order.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& DataPointer() const { return data_; }
    std::vector<Bone>& Bones() { return bones_; }
    const std::vector<Bone>& Bones() const { return bones_; }
    std::vector<Slot>& Slots() { return slots_; }
    const std::vector<Slot>& Slots() const { return slots_; }
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    // Puts on the data's skin of that name; false, changing nothing, when there is none.
    bool SetSkin(std::string_view name);
    // Puts on a skin made at run time (a combination); the skeleton keeps it alive.
    void SetSkin(std::shared_ptr<const Skin> skin);
    const Skin* GetSkin() const { return skin_.get(); }
    // The attachment of that name for the slot in the current skin, or in the data's "default" skin.
    const Attachment* FindAttachment(int slot, std::string_view name) const;
    // Shows the named attachment in the slot; an empty name shows nothing.
    void SetAttachment(Slot& slot, std::string_view name);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    // Setup colours and attachments, and the setup drawing order.
    void SetSlotsToSetupPose();

    // Slot indices, back to front.
    std::vector<int>& DrawOrder() { return drawOrder_; }
    const std::vector<int>& DrawOrder() const { return drawOrder_; }
    void ResetDrawOrder();

    void UpdateWorldTransform();

    // Multiplied into every slot's colour.
    Color color{1, 1, 1, 1};

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<int> drawOrder_;
    std::shared_ptr<const Skin> skin_;
};

}  // namespace vashtel
