#pragma once

#include "platform/animation/curve.h"
#include "platform/animation/ease.h"
#include "platform/animation/skeleton_event.h"
#include "platform/core/value.h"

#include <string>
#include <vector>

namespace vashtel {

class Skeleton;

// How a key moves on to the next one: in a straight line, by an ease, along a curve given as data,
// or not at all until the next key (stepped).
struct KeyCurve {
    enum class Kind { Linear, Stepped, Ease, Data };
    Kind kind = Kind::Linear;
    vashtel::Ease ease = vashtel::Ease::Linear;
    Curve curve;

    // The share of the way to the next key at a linear progress t in [0, 1].
    float Shape(float t) const;
    // Reads "linear", "stepped", an ease name ("InOutSine") or curve data ("0 0 0 0; 1 1 0 0").
    static KeyCurve Parse(const std::string& text);
};

// One key of a bone or slot colour timeline: up to four numbers and the curve to the next key.
struct NumberKey {
    float time = 0;
    float values[4] = {0, 0, 0, 0};
    KeyCurve curve;
};

// A bone's rotation (one number, degrees added to the setup pose), translation (two numbers added to
// the setup pose) or scale (two factors on the setup pose) over time.
struct BoneTimeline {
    enum class Property { Rotate, Translate, Scale };
    int bone = 0;
    Property property = Property::Rotate;
    std::vector<NumberKey> keys;
};

// A slot's colour (four numbers, RGBA) over time.
struct ColorTimeline {
    int slot = 0;
    std::vector<NumberKey> keys;
};

// The attachment a slot shows from each key on; an empty name shows nothing.
struct AttachmentTimeline {
    struct Key {
        float time = 0;
        std::string name;
    };
    int slot = 0;
    std::vector<Key> keys;
};

// The drawing order of the slots from each key on; an empty order is the setup order.
struct DrawOrderTimeline {
    struct Key {
        float time = 0;
        std::vector<int> order;
    };
    std::vector<Key> keys;
};

// Samples the numbers of a timeline at a time: the first key before it, the last after it.
void Sample(const std::vector<NumberKey>& keys, float time, int count, float* out);

// Calls `event` for each event key and `complete` for each end of a pass that play time went past,
// in (before, now], in time order; a before of -1 takes in the keys at time 0. A loop repeats its
// keys every pass; a single pass reports nothing after its end.
template <class OnEvent, class OnComplete>
void ReportPassed(const std::vector<SkeletonEvent>& events, float duration, bool loop, float before, float now,
                  OnEvent&& event, OnComplete&& complete) {
    auto within = [&](float t) { return t > before && t <= now; };
    if (duration <= 0) {
        if (before >= 0) return;
        for (const SkeletonEvent& key : events) event(key);
        complete();
        return;
    }
    if (!loop) {
        for (const SkeletonEvent& key : events) {
            if (within(key.time)) event(key);
        }
        if (within(duration)) complete();
        return;
    }
    long first = before < 0 ? 0 : long(before / duration);
    long last = long(now / duration);
    if (last - first > 1000) first = last - 1000;  // a frame of a thousand passes reports the last ones
    for (long pass = first; pass <= last; ++pass) {
        float start = float(pass) * duration;
        for (const SkeletonEvent& key : events) {
            if (within(start + key.time)) event(key);
        }
        if (within(start + duration)) complete();
    }
}

// A named animation of a skeleton: its timelines and its events, sorted by time.
class Animation {
public:
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<ColorTimeline> colors;
    std::vector<AttachmentTimeline> attachments;
    DrawOrderTimeline drawOrder;
    std::vector<SkeletonEvent> events;

    // Poses the skeleton at a time of the animation, blended over its present pose by alpha (0 to 1).
    // Attachment and draw-order keys switch once alpha reaches one half.
    void Apply(Skeleton& skeleton, float time, float alpha) const;
};

}  // namespace vashtel
