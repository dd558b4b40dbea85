/*
 * Turns timelines of keys into a skeleton's pose. A binary search finds the key in force, the
 * sampler shapes the progress towards the next key through that key's curve, and Animation::Apply
 * blends the result over what the bones and slots hold. Keys have to be sorted by time for the
 * search to work. Apply reads the present pose before overwriting it, so the result depends on
 * what was applied earlier.
 */
#include "platform/animation/skeleton_timeline.h"

#include "platform/animation/skeleton.h"

#include <algorithm>
#include <stdexcept>

namespace vashtel {

namespace {

// The index of the last key at or before the time, or -1 before the first.
template <class Key>
int KeyAt(const std::vector<Key>& keys, float time) {
    // Of keys that share a time the last one counts: with keys at 0, 1 and 1, time 1 gives index
    // 2.
    auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
    return int(after - keys.begin()) - 1;
}

// The smallest turn from one angle to another, in (-180, 180].
float Turn(float from, float to) {
    // From 350 to 10 the remainder is -340, and adding 360 gives a turn of 20.
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180) turn -= 360;
    if (turn <= -180) turn += 360;
    return turn;
}

}  // namespace

float KeyCurve::Shape(float t) const {
    switch (kind) {
        case Kind::Linear: return t;
        // A share of 0 holds the key's own values until the next key takes over.
        case Kind::Stepped: return 0;
        case Kind::Ease: return Evaluate(ease, t);
        case Kind::Data: return curve.Evaluate(t);
    }
    return t;
}

KeyCurve KeyCurve::Parse(const std::string& text) {
    if (text.empty() || text == "linear") return {};
    if (text == "stepped") return {.kind = Kind::Stepped};
    if (auto ease = ParseEase(text)) return {.kind = Kind::Ease, .ease = *ease};
    return {.kind = Kind::Data, .curve = Curve::Parse(text)};
}

void Sample(const std::vector<NumberKey>& keys, float time, int count, float* out) {
    // There must be at least one key, since keys[0] is read even before the first key's time;
    // Apply skips empty timelines beforehand.
    int at = KeyAt(keys, time);
    if (at < 0) at = 0;
    const NumberKey& key = keys[at];
    if (at + 1 >= int(keys.size()) || time <= key.time) {
        std::copy(key.values, key.values + count, out);
        return;
    }
    const NumberKey& next = keys[at + 1];
    // The search took the last key at or before the time, so the next one is strictly later and
    // the divisor is above zero.
    float t = key.curve.Shape((time - key.time) / (next.time - key.time));
    for (int i = 0; i < count; ++i) out[i] = key.values[i] + (next.values[i] - key.values[i]) * t;
}

void Animation::Apply(Skeleton& skeleton, float time, float alpha) const {
    auto& bonesOut = skeleton.Bones();
    for (const BoneTimeline& timeline : bones) {
        if (timeline.keys.empty()) continue;
        Bone& bone = bonesOut[timeline.bone];
        float v[2];
        switch (timeline.property) {
            case BoneTimeline::Property::Rotate: {
                Sample(timeline.keys, time, 1, v);
                float target = bone.data->rotation + v[0];
                // Goes the short way round: from 170 towards -170 the turn is 20, so an alpha of
                // 0.5 gives 180.
                bone.rotation += Turn(bone.rotation, target) * alpha;
                break;
            }
            case BoneTimeline::Property::Translate: {
                Sample(timeline.keys, time, 2, v);
                Vec2 target = bone.data->position + Vec2(v[0], v[1]);
                bone.position += (target - bone.position) * alpha;
                break;
            }
            case BoneTimeline::Property::Scale: {
                Sample(timeline.keys, time, 2, v);
                Vec2 target = bone.data->scale * Vec2(v[0], v[1]);
                bone.scale += (target - bone.scale) * alpha;
                break;
            }
        }
    }
    auto& slots = skeleton.Slots();
    for (const ColorTimeline& timeline : colors) {
        if (timeline.keys.empty()) continue;
        float v[4];
        Sample(timeline.keys, time, 4, v);
        Color& c = slots[timeline.slot].color;
        c = {c.r + (v[0] - c.r) * alpha, c.g + (v[1] - c.g) * alpha, c.b + (v[2] - c.b) * alpha,
             c.a + (v[3] - c.a) * alpha};
    }
    if (alpha < 0.5f) return;
    for (const AttachmentTimeline& timeline : attachments) {
        int at = KeyAt(timeline.keys, time);
        // Before its first key a slot shows its setup attachment.
        Slot& slot = slots[timeline.slot];
        skeleton.SetAttachment(slot, at < 0 ? std::string_view(slot.data->attachment) : timeline.keys[at].name);
    }
    // Before the first order key the skeleton keeps the order it has.
    if (int at = KeyAt(drawOrder.keys, time); at >= 0) {
        const auto& order = drawOrder.keys[at].order;
        if (order.empty()) {
            skeleton.ResetDrawOrder();
        } else {
            skeleton.DrawOrder() = order;
        }
    }
}

}  // namespace vashtel
