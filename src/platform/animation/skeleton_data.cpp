/*
 * Builds SkeletonData from JSON. Parse runs a Reader over the sections in a fixed order: bones,
 * slots, skins, the shared animation set, then the figure's own events and animations. The order
 * matters, because names are turned into indices of lists that earlier sections filled, and
 * because the figure's own events and animations must replace those of the set. Mistakes end in a
 * ContentError that names the file, so a caller gets a complete skeleton or an exception. The Find
 * methods search in list order, giving -1 or null for an unknown name.
 */
#include "platform/animation/skeleton_data.h"

#include "platform/scene/content.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace vashtel {

namespace {

using Json = nlohmann::json;

// Reads one file's fields, turning its y-down, clockwise values into the y-up, counter-clockwise
// space of the game, and names the file in every mistake.
struct Reader {
    // Used in error messages alone; for a shared set it names both the figure's file and the set.
    std::string file;
    // A reference, so the data must outlive the reader; the figure's reader and the set's reader
    // fill the same object.
    SkeletonData& data;
    // A shared animation set keys bones and slots that only some figures have; a figure without
    // them skips those timelines instead of failing.
    bool shared = false;

    // Being noreturn lets CurveOf end in a catch block that returns nothing.
    [[noreturn]] void Fail(const std::string& message) const { throw ContentError(file, 0, message); }

    // A missing key and a null both give the fallback, but a number written as text, such as "5",
    // is an error.
    float Number(const Json& object, const char* key, float fallback) const {
        auto it = object.find(key);
        if (it == object.end() || it->is_null()) return fallback;
        if (!it->is_number()) Fail(fmt::format("'{}' is not a number", key));
        return it->get<float>();
    }

    // Missing, null and empty text look the same to the caller; where the difference matters, as
    // for an event's string, the caller asks contains first.
    std::string Text(const Json& object, const char* key) const {
        auto it = object.find(key);
        if (it == object.end() || it->is_null()) return {};
        if (!it->is_string()) Fail(fmt::format("'{}' is not a text", key));
        return it->get<std::string>();
    }

    // Without a text the result is a default Color; a text that can't be parsed fails rather than
    // falling back.
    Color ColorOf(const Json& object, const char* key) const {
        Color color;
        std::string text = Text(object, key);
        if (!text.empty() && !ParseColor(text, color)) Fail(fmt::format("'{}' is not a colour", text));
        return color;
    }

    // For references that must exist. Code that may meet an unknown bone asks data.FindBone itself
    // and tests for -1.
    int Bone(const std::string& name) const {
        int index = data.FindBone(name);
        if (index < 0) Fail(fmt::format("no bone '{}'", name));
        return index;
    }

    int Slot(const std::string& name) const {
        int index = data.FindSlot(name);
        if (index < 0) Fail(fmt::format("no slot '{}'", name));
        return index;
    }

    void Bones(const Json& list) {
        for (const Json& entry : list) {
            // Names must be unique, since FindBone returns the first match and a second bone of
            // that name could never be reached.
            BoneData bone{.name = Text(entry, "name")};
            if (bone.name.empty() || data.FindBone(bone.name) >= 0)
                Fail("a bone without a name or twice: " + bone.name);
            if (std::string parent = Text(entry, "parent"); !parent.empty()) {
                // The bone is not in the list yet, so it can't name itself or a later bone as
                // parent. That rules out cycles and gives each parent a lower index than its
                // child, which Skeleton::UpdateWorldTransform relies on.
                bone.parent = data.FindBone(parent);
                if (bone.parent < 0) Fail(fmt::format("bone '{}' comes before its parent '{}'", bone.name, parent));
            }
            // A file value of y = 10 becomes -10, and a rotation of 30 becomes -30. The skins and
            // the keys flip in the same way and must stay in step with this.
            bone.position = {Number(entry, "x", 0), -Number(entry, "y", 0)};
            bone.rotation = -Number(entry, "rotation", 0);
            // "scale" serves as the fallback for both axes: scale 2 with scaleX 3 gives 3 and 2.
            float uniform = Number(entry, "scale", 1);
            bone.scale = {Number(entry, "scaleX", uniform), Number(entry, "scaleY", uniform)};
            bone.length = Number(entry, "length", 0);
            data.bones.push_back(std::move(bone));
        }
    }

    // The order of this list is also the setup drawing order, as ResetDrawOrder counts the slots
    // up from 0.
    void Slots(const Json& list) {
        for (const Json& entry : list) {
            SlotData slot{.name = Text(entry, "name")};
            if (slot.name.empty() || data.FindSlot(slot.name) >= 0)
                Fail("a slot without a name or twice: " + slot.name);
            // The bone is required: a missing one reads as an empty name, which no bone can have.
            slot.bone = Bone(Text(entry, "bone"));
            // Kept as a name, because the skins are read later and the same name can stand for a
            // different attachment in each.
            slot.attachment = Text(entry, "attachment");
            slot.color = ColorOf(entry, "color");
            slot.layer = Text(entry, "layer");
            std::string blend = Text(entry, "blend");
            if (blend == "multiply") {
                slot.blend = SlotBlend::Multiply;
            } else if (!blend.empty() && blend != "normal") {
                // An unknown blend is refused, so a misspelt one does not quietly draw as normal.
                Fail(fmt::format("slot '{}' has the blend '{}', not normal or multiply", slot.name, blend));
            }
            data.slots.push_back(std::move(slot));
        }
    }

    void Skins(const Json& skins) {
        // Three levels of objects: skin, slot, attachment. The library keeps object keys sorted,
        // so the skins are stored by name and not in the file's order.
        for (const auto& [skinName, slots] : skins.items()) {
            Skin skin(skinName);
            for (const auto& [slotName, attachments] : slots.items()) {
                // Attachments are filed under the slot's index, the same number that
                // Skeleton::FindAttachment passes to the skin.
                int slot = Slot(slotName);
                for (const auto& [attachmentName, entry] : attachments.items()) {
                    Attachment attachment;
                    attachment.name = attachmentName;
                    attachment.sprite = Text(entry, "sprite");
                    attachment.offset = {Number(entry, "x", 0), -Number(entry, "y", 0)};
                    attachment.rotation = -Number(entry, "rotation", 0);
                    // Scale has no direction to turn around, so it is taken over without a change
                    // of sign.
                    attachment.scale = {Number(entry, "scaleX", 1), Number(entry, "scaleY", 1)};
                    skin.SetAttachment(slot, std::move(attachment));
                }
            }
            data.skins.push_back(std::move(skin));
        }
    }

    void Events(const Json& events) {
        for (const auto& item : events.items()) {
            SkeletonEvent event{.name = item.key(), .string = Text(item.value(), "string")};
            // A second declaration of a name takes the place of the first, so the list holds one
            // entry for each name. Parse reads the set's events first, which lets the figure's own
            // win.
            auto same = std::find_if(data.events.begin(), data.events.end(),
                                     [&](const SkeletonEvent& e) { return e.name == event.name; });
            if (same != data.events.end()) {
                *same = std::move(event);
            } else {
                data.events.push_back(std::move(event));
            }
        }
    }

    // Keys of one timeline, in time order, each read by `read` into a key of its own.
    template <class Key, class F>
    std::vector<Key> Keys(const Json& list, const std::string& where, F read) const {
        if (!list.is_array()) Fail(where + " is not a list of keys");
        std::vector<Key> keys;
        for (const Json& entry : list) {
            Key key;
            // A key without a time counts as time 0, so it passes at the start of a list but fails
            // after any later key.
            key.time = Number(entry, "time", 0);
            // Equal times are allowed. The order is needed further on, where Animations takes the
            // last key as the latest one.
            if (!keys.empty() && key.time < keys.back().time) Fail(where + ": keys out of time order");
            // The time is already set here, so the callback fills in just what is special to its
            // kind of key.
            read(entry, key);
            keys.push_back(std::move(key));
        }
        return keys;
    }

    KeyCurve CurveOf(const Json& entry, const std::string& where) const {
        // The curve parser knows nothing of files; its exception is turned into an error that
        // tells which animation and timeline held the text.
        try {
            return KeyCurve::Parse(Text(entry, "curve"));
        } catch (const std::invalid_argument& error) {
            Fail(where + ": " + error.what());
        }
    }

    void BoneTimelines(Animation& animation, const Json& bones) const {
        for (const auto& [boneName, timelines] : bones.items()) {
            // Asked before Bone is called, as Bone would fail on the unknown name. In the figure's
            // own file such a name is a mistake and does fail.
            if (shared && data.FindBone(boneName) < 0) continue;
            int bone = Bone(boneName);
            for (const auto& [property, list] : timelines.items()) {
                std::string where = fmt::format("animation '{}', bone '{}', {}", animation.name, boneName, property);
                BoneTimeline timeline{.bone = bone};
                if (property == "rotate") {
                    timeline.property = BoneTimeline::Property::Rotate;
                } else if (property == "translate") {
                    timeline.property = BoneTimeline::Property::Translate;
                } else if (property == "scale") {
                    timeline.property = BoneTimeline::Property::Scale;
                } else {
                    Fail(where + " is not rotate, translate or scale");
                }
                // Lets the callback choose how to read a key once for the timeline, instead of
                // comparing the property's text for each key.
                auto kind = timeline.property;
                timeline.keys = Keys<NumberKey>(list, where, [&](const Json& entry, NumberKey& key) {
                    if (kind == BoneTimeline::Property::Rotate) {
                        // "to" names the bone's own rotation rather than a turn from its setup,
                        // so one shared key straightens an arm whatever the figure's rest pose.
                        key.values[0] = entry.contains("to") ? -Number(entry, "to", 0) - data.bones[bone].rotation
                                                             : -Number(entry, "angle", 0);
                    } else if (kind == BoneTimeline::Property::Translate) {
                        // Translation falls back to 0, so a key may name just one axis and leave
                        // the other unmoved.
                        key.values[0] = Number(entry, "x", 0);
                        key.values[1] = -Number(entry, "y", 0);
                    } else {
                        // Scale falls back to 1 and not 0, so a key for x alone does not flatten
                        // y.
                        key.values[0] = Number(entry, "x", 1);
                        key.values[1] = Number(entry, "y", 1);
                    }
                    key.curve = CurveOf(entry, where);
                });
                animation.bones.push_back(std::move(timeline));
            }
        }
    }

    void SlotTimelines(Animation& animation, const Json& slots) const {
        for (const auto& [slotName, timelines] : slots.items()) {
            // The same rule as for bones: a shared set may name slots that this figure lacks.
            if (shared && data.FindSlot(slotName) < 0) continue;
            int slot = Slot(slotName);
            for (const auto& [property, list] : timelines.items()) {
                std::string where = fmt::format("animation '{}', slot '{}', {}", animation.name, slotName, property);
                if (property == "attachment") {
                    AttachmentTimeline timeline{.slot = slot};
                    // These keys carry no curve, as a name can't be blended. The name is not
                    // looked up in the skins here.
                    timeline.keys = Keys<AttachmentTimeline::Key>(
                        list, where, [&](const Json& entry, auto& key) { key.name = Text(entry, "name"); });
                    animation.attachments.push_back(std::move(timeline));
                } else if (property == "color") {
                    ColorTimeline timeline{.slot = slot};
                    timeline.keys = Keys<NumberKey>(list, where, [&](const Json& entry, NumberKey& key) {
                        Color color = ColorOf(entry, "color");
                        // The four values are red, green, blue and alpha, in that order.
                        key.values[0] = color.r, key.values[1] = color.g, key.values[2] = color.b;
                        key.values[3] = color.a;
                        key.curve = CurveOf(entry, where);
                    });
                    animation.colors.push_back(std::move(timeline));
                } else {
                    Fail(where + " is not attachment or color");
                }
            }
        }
    }

    // An order given as moves of some slots from their setup place; the others keep their sequence.
    std::vector<int> Order(const Json& offsets, const std::string& where) const {
        // With four slots and slot 0 moved by 2, order[2] becomes 0 and the unchanged slots 1, 2,
        // 3 fill the gaps, which gives 1, 2, 0, 3.
        int count = int(data.slots.size());
        std::vector<std::pair<int, int>> moves;
        for (const Json& entry : offsets) {
            std::string slot = Text(entry, "slot");
            if (shared && data.FindSlot(slot) < 0) continue;
            moves.emplace_back(Slot(slot), int(Number(entry, "offset", 0)));
        }
        // Sorted by slot index, because the loop below walks through the slots upwards once and
        // can't go back.
        std::sort(moves.begin(), moves.end());
        std::vector<int> order(count, -1), unchanged;
        int original = 0;
        for (auto [slot, offset] : moves) {
            while (original < slot) unchanged.push_back(original++);
            int place = slot + offset;
            // A place must lie inside the list and still be free: slot 0 moved by 1 and slot 2
            // moved by -1 both want place 1, which is an error.
            if (place < 0 || place >= count || order[place] >= 0) Fail(where + ": a slot moves out of the order");
            order[place] = original++;
        }
        while (original < count) unchanged.push_back(original++);
        // Filling from the last place down, while taking from the back of unchanged, keeps those
        // slots in their old sequence.
        for (int i = count - 1; i >= 0; --i) {
            if (order[i] < 0) order[i] = unchanged.back(), unchanged.pop_back();
        }
        return order;
    }

    void EventKeys(Animation& animation, const Json& list) const {
        std::string where = fmt::format("animation '{}', events", animation.name);
        animation.events = Keys<SkeletonEvent>(list, where, [&](const Json& entry, SkeletonEvent& event) {
            event.name = Text(entry, "name");
            if (event.name.empty()) Fail(where + ": an event without a name");
            // Declarations must be read before the animations for this to find them. While the set
            // is read, only the set's own declarations are there.
            const SkeletonEvent* declared = data.FindEvent(event.name);
            // A string in the key wins, even an empty one; then comes the declared string, and an
            // undeclared event without one gets an empty string.
            event.string = entry.contains("string") ? Text(entry, "string") : declared ? declared->string : "";
        });
    }

    void Animations(const Json& animations) {
        for (const auto& [animationName, entry] : animations.items()) {
            Animation animation{.name = animationName};
            if (auto it = entry.find("bones"); it != entry.end()) BoneTimelines(animation, *it);
            if (auto it = entry.find("slots"); it != entry.end()) SlotTimelines(animation, *it);
            if (auto it = entry.find("drawOrder"); it != entry.end()) {
                std::string where = fmt::format("animation '{}', drawOrder", animationName);
                animation.drawOrder.keys = Keys<DrawOrderTimeline::Key>(*it, where, [&](const Json& key, auto& out) {
                    // A key without "offsets" leaves the order empty, whereas an empty list of
                    // offsets gives the full setup order.
                    if (auto offsets = key.find("offsets"); offsets != key.end()) out.order = Order(*offsets, where);
                });
            }
            if (auto it = entry.find("events"); it != entry.end()) EventKeys(animation, *it);
            // The latest key of any timeline: if the bones end at 0.8 and the events at 1.2, the
            // animation lasts 1.2.
            float last = 0;
            auto reach = [&last](const auto& keys) {
                // The last key is enough, since Keys refuses a list that is out of time order. An
                // empty list has no last key and is passed over.
                if (!keys.empty()) last = std::max(last, keys.back().time);
            };
            for (const auto& timeline : animation.bones) reach(timeline.keys);
            for (const auto& timeline : animation.colors) reach(timeline.keys);
            for (const auto& timeline : animation.attachments) reach(timeline.keys);
            reach(animation.drawOrder.keys);
            reach(animation.events);
            // A "duration" in the file wins over the keys, whether it is longer, for a pause at
            // the end, or shorter.
            animation.duration = Number(entry, "duration", last);
            // The figure's own animation replaces one of the same name from its shared set.
            std::erase_if(data.animations, [&](const Animation& a) { return a.name == animation.name; });
            // The new animation replaces the old one as a whole, so no timelines of the set's
            // version are merged into it.
            data.animations.push_back(std::move(animation));
        }
    }
};

// The pointer leads into the vector, so it is good only until the vector changes. Callers that
// keep one need the finished data.
template <class T>
const T* FindByName(const std::vector<T>& list, std::string_view name) {
    for (const T& item : list) {
        if (item.name == name) return &item;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::LoadResource(std::string_view path) {
    std::string relative = fmt::format("skeletons/{}.json", path);
    // The path "birds/crow" reads "skeletons/birds/crow.json", and that longer name is the one
    // shown in errors.
    auto data = Parse(Content::ReadText(relative), relative);
    // Parse does not set the name, so a skeleton parsed straight from text has to be named by its
    // caller.
    data->name = std::string(path);
    return data;
}

std::shared_ptr<SkeletonData> SkeletonData::Parse(std::string_view json, std::string_view file,
                                                  const ReadSet& readSet) {
    auto data = std::make_shared<SkeletonData>();
    Reader reader{std::string(file), *data};
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next line
    // turns into an error with the file's name.
    Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) reader.Fail("not a JSON object");
    // Whatever the JSON library throws while the sections are read leaves as a ContentError too.
    try {
        if (auto it = root.find("bones"); it != root.end()) reader.Bones(*it);
        // Checked before the slots, since each of them needs a bone.
        if (data->bones.empty()) reader.Fail("a skeleton needs at least one bone");
        if (auto it = root.find("slots"); it != root.end()) reader.Slots(*it);
        if (auto it = root.find("skins"); it != root.end()) reader.Skins(*it);
        if (std::string name = reader.Text(root, "animationSet"); !name.empty()) {
            std::string relative = fmt::format("skeletons/{}.json", name);
            std::string text;
            // The inner try covers the reading of the set alone, so a failure there names the set
            // that was asked for.
            try {
                // A caller can pass readSet to supply the set's text from elsewhere; without it
                // the text comes from the game's content.
                text = readSet ? readSet(relative) : Content::ReadText(relative);
            } catch (const std::exception& error) {
                reader.Fail(fmt::format("animation set '{}': {}", name, error.what()));
            }
            Json set = Json::parse(text, nullptr, false);
            if (set.is_discarded() || !set.is_object())
                reader.Fail(fmt::format("animation set '{}' is not a JSON object", name));
            // Writes into the same data with shared set to true, so the set's names are matched to
            // this figure's bones and slots. Only events and animations are taken from a set.
            Reader shared{fmt::format("{} (set {})", file, relative), *data, true};
            if (auto it = set.find("events"); it != set.end()) shared.Events(*it);
            if (auto it = set.find("animations"); it != set.end()) shared.Animations(*it);
        }
        // Read after the set on purpose: done earlier, the set's entries would replace the
        // figure's.
        if (auto it = root.find("events"); it != root.end()) reader.Events(*it);
        if (auto it = root.find("animations"); it != root.end()) reader.Animations(*it);
    } catch (const Json::exception& error) {
        reader.Fail(error.what());
    }
    return data;
}

// The index returned is what slots, child bones and timelines store, so the list must not be
// reordered once they are read.
int SkeletonData::FindBone(std::string_view bone) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == bone) return int(i);
    }
    return -1;
}

int SkeletonData::FindSlot(std::string_view slot) const {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].name == slot) return int(i);
    }
    return -1;
}

const Skin* SkeletonData::FindSkin(std::string_view skin) const {
    for (const Skin& item : skins) {
        if (item.Name() == skin) return &item;
    }
    return nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view animation) const {
    return FindByName(animations, animation);
}

const SkeletonEvent* SkeletonData::FindEvent(std::string_view event) const { return FindByName(events, event); }

}  // namespace vashtel
