#pragma once

#include "platform/animation/skeleton.h"
#include "platform/graphics/draw_list.h"

#include <glm/mat3x3.hpp>

#include <vector>

namespace vashtel {

// Where and how a skeleton's slots are drawn: the list, the sorting and material of the figure, the
// matrix from skeleton space to the view, a tint over every slot, and the material of the slots that
// multiply over what lies below them (none: they draw as the others).
struct SkeletonDraw {
    DrawList& list;
    DrawState state;
    glm::mat3 matrix{1.0f};
    Color tint{1, 1, 1, 1};
    const Material* multiply = nullptr;
};

// Adds the attachments of the skeleton's slots in drawing order, one quad per sprite. A mask, when
// given, holds one entry per slot; slots whose entry is zero are left out.
void AddSkeleton(const SkeletonDraw& draw, const Skeleton& skeleton, const std::vector<char>* mask = nullptr);

// The slots from one to another in the present drawing order, both included; an empty name is the
// first (or last) slot. Marks them in a mask of one entry per slot.
void MarkSlotRange(const Skeleton& skeleton, std::string_view first, std::string_view last, std::vector<char>& mask);
// Marks the slots of one part of the figure ("rear", "body", "front").
void MarkSlotLayer(const Skeleton& skeleton, std::string_view layer, std::vector<char>& mask);

}  // namespace vashtel
