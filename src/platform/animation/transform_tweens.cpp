/*
 * Builds tweens that move, scale, turn or shake an object, or change a described property. Simple
 * changes to an end value wrap a getter and a setter in a ValueTween; jumps, paths, punches and
 * shakes use OffsetTween, which adds a function of progress to the value read at the start. The
 * getters, setters and OffsetTween keep bare pointers to their object, so it must outlive their
 * use. An empty path or an unsuitable property throws while the tween is being made.
 */
#include "platform/animation/transform_tweens.h"

#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace vashtel {
namespace {

template <class T>
ValueTween<T>& OnObject(Object& object, std::function<T()> get, std::function<void(T)> set, T to, double duration) {
    auto& tween = Tweens::Make<ValueTween<T>>(std::move(get), std::move(set), to, duration);
    tween.SetTarget(object);
    return tween;
}

Vec2 Read(const Object& object, TransformPart part) {
    const Transform& t = object.Local();
    switch (part) {
        case TransformPart::Position: return t.position;
        case TransformPart::Scale: return t.scale;
        // Rotation travels in x with y left at 0, so one Vec2 serves every part; Write takes only
        // x back.
        case TransformPart::Rotation: return {t.rotation, 0};
    }
    return {};
}

void Write(Object& object, TransformPart part, Vec2 value) {
    Transform& t = object.Local();
    switch (part) {
        case TransformPart::Position: t.position = value; break;
        case TransformPart::Scale: t.scale = value; break;
        case TransformPart::Rotation: t.rotation = value.x; break;
    }
}

// A tween that reads its start when it begins and writes start + offset(progress).
class OffsetTween final : public Tween {
public:
    OffsetTween(Object& object, TransformPart part, double duration, std::function<Vec2(float)> offset)
        : Tween(duration), object_(&object), part_(part), offset_(std::move(offset)) {
        SetTarget(object);
        SetEase(Ease::Linear);
    }

private:
    void Begin() override { start_ = Read(*object_, part_); }
    void Apply(float progress) override { Write(*object_, part_, start_ + offset_(progress)); }

    Object* object_;
    TransformPart part_;
    std::function<Vec2(float)> offset_;
    Vec2 start_{};
};

// The Catmull-Rom point between p1 and p2.
Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    // At t = 0 the terms leave p1 and at t = 1 they add up to p2, so neighbouring segments join;
    // p0 and p3 only bend the curve.
    float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

}  // namespace

ValueTween<Vec2>& MoveTo(Object& object, Vec2 to, double duration) {
    Object* o = &object;
    return OnObject<Vec2>(object, [o] { return o->Position(); }, [o](Vec2 v) { o->SetPosition(v); }, to, duration);
}

ValueTween<float>& MoveXTo(Object& object, float x, double duration) {
    // Writes x alone, so y stays free for another tween, such as one from MoveYTo.
    Object* o = &object;
    return OnObject<float>(
        object, [o] { return o->Position().x; }, [o](float v) { o->Local().position.x = v; }, x, duration);
}

ValueTween<float>& MoveYTo(Object& object, float y, double duration) {
    Object* o = &object;
    return OnObject<float>(
        object, [o] { return o->Position().y; }, [o](float v) { o->Local().position.y = v; }, y, duration);
}

ValueTween<Vec2>& ScaleTo(Object& object, Vec2 to, double duration) {
    Object* o = &object;
    return OnObject<Vec2>(
        object, [o] { return o->Local().scale; }, [o](Vec2 v) { o->Local().scale = v; }, to, duration);
}

ValueTween<float>& RotateTo(Object& object, float degrees, double duration) {
    Object* o = &object;
    return OnObject<float>(
        object, [o] { return o->Local().rotation; }, [o](float v) { o->Local().rotation = v; }, degrees, duration);
}

Tween& JumpTo(Object& object, Vec2 to, float height, int jumps, double duration) {
    jumps = std::max(jumps, 1);
    Vec2 from = object.Position();
    auto& tween =
        Tweens::Make<OffsetTween>(object, TransformPart::Position, duration, [from, to, height, jumps](float p) {
            // Each jump is a parabola 4u(1 - u) that peaks at 1: with two jumps, p = 0.25 gives u
            // = 0.5 and full height, and p = 0.5 touches down halfway.
            float arc = p * float(jumps);
            float u = arc - std::floor(arc);
            // From progress 1 on no height is added, so an overshooting ease does not begin
            // another jump.
            if (p >= 1) u = 0;
            return (to - from) * p + Vec2(0, height * 4 * u * (1 - u));
        });
    return tween;
}

Tween& PathTo(Object& object, std::vector<Vec2> points, double duration) {
    if (points.empty()) throw std::invalid_argument("a path needs at least one point");
    Vec2 from = object.Position();
    // The start counts as the first point, so a single given point already makes one segment.
    points.insert(points.begin(), from);
    // Offsets from the start, so the tween's start reading lines up with the first point.
    for (auto& point : points) point -= from;
    return Tweens::Make<OffsetTween>(object, TransformPart::Position, duration, [points](float p) {
        std::size_t segments = points.size() - 1;
        if (segments == 0) return points.front();
        // With three segments, p = 0.5 gives 1.5: halfway along the segment with index 1.
        float along = std::clamp(p, 0.0f, 1.0f) * float(segments);
        // At p = 1 the index would equal the number of segments; holding it one lower reaches the
        // last point with t = 1.
        std::size_t i = std::min(std::size_t(along), segments - 1);
        // Beyond either end the end point stands in for the neighbour the curve asks for.
        auto at = [&](std::ptrdiff_t k) { return points[std::size_t(std::clamp<std::ptrdiff_t>(k, 0, segments))]; };
        auto index = std::ptrdiff_t(i);
        return CatmullRom(at(index - 1), at(index), at(index + 1), at(index + 2), along - float(i));
    });
}

Tween& Punch(Object& object, TransformPart part, Vec2 punch, double duration, int vibrato, float elasticity) {
    vibrato = std::max(vibrato, 1);
    return Tweens::Make<OffsetTween>(object, part, duration, [punch, vibrato, elasticity](float p) {
        // Past 1 the factor (1 - p) would turn negative and push the other way.
        if (p >= 1) return Vec2(0, 0);
        // Vibrato counts half waves: with 4 and an elasticity of 0.5, p = 0.125 gives 0.875 of the
        // punch and p = 0.375 gives -0.5 * 0.625 = -0.3125.
        float swing = std::sin(std::numbers::pi_v<float> * float(vibrato) * p);
        if (swing < 0) swing *= std::clamp(elasticity, 0.0f, 1.0f);
        return punch * swing * (1 - p);
    });
}

// The generator is shared by the calls and starts from a fixed seed, so a run that makes the same
// calls gets the same shakes.
Tween& Shake(Object& object, TransformPart part, Vec2 strength, double duration, int vibrato) {
    vibrato = std::max(vibrato, 1);
    // Fixed stops in random directions, each weaker than the last, and rest at the end.
    static std::minstd_rand random(12345);
    std::uniform_real_distribution<float> angle(0, 2 * std::numbers::pi_v<float>);
    std::vector<Vec2> stops{{0, 0}};
    // With a vibrato of 4 the inner stops reach 0.75, 0.5 and 0.25 of the strength.
    for (int i = 1; i < vibrato; ++i) {
        float a = angle(random), decay = 1 - float(i) / float(vibrato);
        stops.emplace_back(std::cos(a) * strength.x * decay, std::sin(a) * strength.y * decay);
    }
    stops.emplace_back(0, 0);
    return Tweens::Make<OffsetTween>(object, part, duration, [stops](float p) {
        float along = std::clamp(p, 0.0f, 1.0f) * float(stops.size() - 1);
        // Stops at the last pair, so that i + 1 stays a valid index when p is 1.
        std::size_t i = std::min(std::size_t(along), stops.size() - 2);
        return Lerp(stops[i], stops[i + 1], along - float(i));
    });
}

Tween& TweenProperty(Trackable& target, std::string_view name, const Value& to, double duration) {
    const TypeInfo* type = Types::OfObject(target);
    const PropertyInfo* property = type ? type->FindProperty(name) : nullptr;
    if (!property || !property->writable || !property->get) {
        throw std::invalid_argument("no writable property to tween: " + std::string(name));
    }
    Trackable* t = &target;
    // The argument serves to name the type; its value is replaced by the converted end, or the
    // call throws.
    auto make = [&]<class T>(T end) -> Tween& {
        if (!ValueTraits<T>::From(to, end))
            throw std::invalid_argument("a tween's end has the wrong kind: " + std::string(name));
        auto& tween = Tweens::Make<ValueTween<T>>(
            [t, property] {
                T value{};
                ValueTraits<T>::From(property->get(*t), value);
                return value;
            },
            [t, property](T value) { property->set(*t, ValueTraits<T>::To(value)); }, end, duration);
        tween.SetTarget(target);
        return tween;
    };
    // The property's own kind picks the type, and the end value has to convert to it.
    switch (property->kind) {
        case ValueKind::Float: return make(0.0f);
        case ValueKind::Int: return make(0);
        case ValueKind::Vec2: return make(Vec2{});
        case ValueKind::Color: return make(Color{});
        default: throw std::invalid_argument("values of this kind do not tween: " + std::string(name));
    }
}

}  // namespace vashtel
