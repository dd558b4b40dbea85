#pragma once

#include "platform/animation/tween.h"

namespace vashtel {

// Tweens and callbacks placed on one timeline, which plays, loops and dies as one tween.
class Sequence final : public Tween {
public:
    // Puts a tween after everything so far; the sequence plays it from then on.
    Sequence& Append(Tween& tween);
    // Puts a tween at the start of the last appended one, so that the two run together.
    Sequence& Join(Tween& tween);
    Sequence& Insert(double at, Tween& tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(double at, std::function<void()> callback);

private:
    friend class Tweens;
    Sequence();

    void Apply(float progress) override;
    Sequence& Place(double at, Tween& tween);

    struct Item {
        double start = 0;
        std::unique_ptr<Tween> tween;
        std::function<void()> callback;
    };
    std::vector<Item> items_;
    double lastStart_ = 0;
    double position_ = -1;  // where the last Apply left the timeline
};

// Makes an empty sequence, playing from the next animation step.
Sequence& MakeSequence();

}  // namespace vashtel
