#pragma once

#include "platform/animation/tween.h"
#include "platform/core/value.h"

#include <cmath>

namespace vashtel {

// How a tweened value of each kind lies between its ends.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline double Lerp(double a, double b, float t) { return a + (b - a) * t; }
inline int Lerp(int a, int b, float t) { return int(std::nearbyint(a + (b - a) * double(t))); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Color Lerp(const Color& a, const Color& b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// A tween of one value between a start, read when it begins unless given, and an end.
template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    // Starts from this value instead of the one the getter reads.
    ValueTween& From(T start) {
        from_ = start;
        return *this;
    }
    // Takes the end as an offset from the start.
    ValueTween& Relative() {
        relative_ = true;
        return *this;
    }
    T Value() const { return current_; }

private:
    friend class Tweens;
    ValueTween(Getter get, Setter set, T end, double duration)
        : Tween(duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}

    void Begin() override {
        start_ = from_ ? *from_ : (get_ ? get_() : T{});
        if constexpr (requires(T a) { a + a; }) {
            if (relative_) end_ = start_ + end_;
        }
    }
    void Apply(float progress) override {
        current_ = Lerp(start_, end_, progress);
        set_(current_);
    }

    Getter get_;
    Setter set_;
    T start_{}, end_, current_{};
    std::optional<T> from_;
    bool relative_ = false;
};

// A tween of a value that only the callback sees: counters, gauges, the time scale.
template <class T>
ValueTween<T>& TweenValue(T from, T to, double duration, std::function<void(T)> step) {
    return Tweens::Make<ValueTween<T>>(nullptr, std::move(step), to, duration).From(from);
}

}  // namespace vashtel
