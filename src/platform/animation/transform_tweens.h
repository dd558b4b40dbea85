#pragma once

#include "platform/animation/value_tween.h"
#include "platform/scene/object.h"

#include <vector>

namespace vashtel {

// Tweens of a scene object's transform. Each targets the object, so that Tweens::Kill(object)
// stops them and they end when it is destroyed.
ValueTween<Vec2>& MoveTo(Object& object, Vec2 to, double duration);
ValueTween<float>& MoveXTo(Object& object, float x, double duration);
ValueTween<float>& MoveYTo(Object& object, float y, double duration);
ValueTween<Vec2>& ScaleTo(Object& object, Vec2 to, double duration);
ValueTween<float>& RotateTo(Object& object, float degrees, double duration);

// Jumps to a point: the straight way there, lifted by `height` (y grows upwards) in each of `jumps` arcs.
Tween& JumpTo(Object& object, Vec2 to, float height, int jumps, double duration);
// Follows a Catmull-Rom curve from where the object is through the points.
Tween& PathTo(Object& object, std::vector<Vec2> points, double duration);

// What a punch or a shake moves.
enum class TransformPart { Position, Scale, Rotation };
// Swings by the punch and back, `vibrato` times, dying out; ends exactly where it started.
Tween& Punch(Object& object, TransformPart part, Vec2 punch, double duration, int vibrato = 10, float elasticity = 1);
// Shakes up to `strength` in random directions, dying out; ends exactly where it started.
Tween& Shake(Object& object, TransformPart part, Vec2 strength, double duration, int vibrato = 10);

// Tweens a described property of a component or object by name ("alpha", "color", "value"),
// which is how fades, colour changes and slider tweens reach the interface.
Tween& TweenProperty(Trackable& target, std::string_view property, const Value& to, double duration);

}  // namespace vashtel
