/*
 * Turns a posed skeleton into sprite quads, and builds the masks that limit drawing to some of its
 * slots. Masks hold one entry per slot index, not per drawing position, so they stay right when
 * the drawing order changes.
 */
#include "platform/animation/skeleton_mesh.h"

#include "platform/graphics/sprite_mesh.h"

namespace vashtel {

void AddSkeleton(const SkeletonDraw& draw, const Skeleton& skeleton, const std::vector<char>* mask) {
    const auto& slots = skeleton.Slots();
    const auto& bones = skeleton.Bones();
    Color base = skeleton.color;
    base = {base.r * draw.tint.r, base.g * draw.tint.g, base.b * draw.tint.b, base.a * draw.tint.a};
    for (int index : skeleton.DrawOrder()) {
        // The mask must cover every slot, as the Mark functions' resize ensures.
        if (mask && !(*mask)[index]) continue;
        const Slot& slot = slots[index];
        if (!slot.attachment) continue;
        const Sprite* sprite = slot.attachment->Picture();
        if (!sprite) continue;
        Color c = slot.color;
        c = {c.r * base.r, c.g * base.g, c.b * base.b, c.a * base.a};
        if (c.a <= 0) continue;
        DrawState state = draw.state;
        state.texture = sprite->texture;
        // Without a multiply material the slot keeps the caller's.
        if (slot.data->blend == SlotBlend::Multiply && draw.multiply) state.material = draw.multiply;
        SpriteQuad quad{.sprite = sprite,
                        .rect = NativeRect(*sprite),
                        .matrix = draw.matrix * bones[slot.data->bone].world * slot.attachment->Matrix(),
                        .tint = c};
        AddSimple(draw.list, state, quad);
    }
}

void MarkSlotRange(const Skeleton& skeleton, std::string_view first, std::string_view last, std::vector<char>& mask) {
    // Earlier marks survive the resize, so several calls add up in one mask.
    mask.resize(skeleton.Slots().size(), 0);
    bool inside = first.empty();
    for (int index : skeleton.DrawOrder()) {
        const std::string& name = skeleton.Slots()[index].data->name;
        if (name == first) inside = true;
        if (inside) mask[index] = 1;
        // Both ends are included: in order A, B, C, D, the range B to C marks B and C. If last
        // comes before first, as with C to B, marking runs on to D.
        if (inside && name == last) break;
    }
}

void MarkSlotLayer(const Skeleton& skeleton, std::string_view layer, std::vector<char>& mask) {
    mask.resize(skeleton.Slots().size(), 0);
    for (const Slot& slot : skeleton.Slots()) {
        if (slot.data->layer == layer) mask[slot.index] = 1;
    }
}

}  // namespace vashtel
