#pragma once

#include "platform/animation/skeleton_skin.h"
#include "platform/animation/skeleton_timeline.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vashtel {

// A bone of the setup pose, relative to its parent (-1 for the root). Y upwards, degrees
// counter-clockwise: the file's y-down, clockwise values are turned over when it is read.
struct BoneData {
    std::string name;
    int parent = -1;
    Vec2 position{0, 0};
    float rotation = 0;
    Vec2 scale{1, 1};
    float length = 0;
};

enum class SlotBlend { Normal, Multiply };

// A place in the drawing order that shows one attachment at a time on a bone.
struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // shown in the setup pose; empty for none
    Color color{1, 1, 1, 1};
    SlotBlend blend = SlotBlend::Normal;
    std::string layer;  // the part of the figure it belongs to ("rear", "body", "front")
};

// A skeleton file as read once and shared by every figure made from it: the setup pose, the skins,
// the animations and the events with their default strings.
class SkeletonData {
public:
    // Reads "skeletons/<path>.json" from content; the scene layer's resource cache keeps it.
    static std::shared_ptr<const SkeletonData> LoadResource(std::string_view path);
    // Reads the text of a content file ("skeletons/animations/fighter.json").
    using ReadSet = std::function<std::string(const std::string&)>;
    // Reads a skeleton from its text; a mistake throws a ContentError naming the file. A skeleton
    // may name an "animationSet": a file of animations and events shared by many figures, read
    // through readSet (content when none is given) and merged in before the figure's own, which
    // win by name. The set's timelines for bones and slots the figure lacks are skipped.
    static std::shared_ptr<SkeletonData> Parse(std::string_view json, std::string_view file = "skeleton",
                                               const ReadSet& readSet = {});

    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<Skin> skins;
    std::vector<Animation> animations;
    std::vector<SkeletonEvent> events;  // each event's name and its default string

    int FindBone(std::string_view bone) const;
    int FindSlot(std::string_view slot) const;
    const Skin* FindSkin(std::string_view skin) const;
    const Animation* FindAnimation(std::string_view animation) const;
    const SkeletonEvent* FindEvent(std::string_view event) const;
};

}  // namespace vashtel
