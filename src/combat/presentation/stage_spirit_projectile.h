#pragma once

#include "platform/core/value.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

namespace vashtel {

// A ranged spirit's shot: it flies in an arc of a random height to where the target's hip was when
// it left, eased so that it leaves slowly and arrives fast, and bursts there.
class ProjectileMovement {
public:
    // The arc's height is drawn between minHeight and maxHeight, in stage units.
    float maxHeight = 2;
    float minHeight = 1;
    // Seconds of the flight, drawn anew at each start.
    float duration = 0;
    // The burst at the end of the flight, and where the last one burst.
    std::string impactTemplate = "EffectHit";
    std::optional<Vec2> impactInstance;

    // Flies from `from` to the target's hip; onArrive runs once it lands.
    void StartMovement(Vec2 from, Vec2 targetHip, std::function<void()> onArrive);
    void PlayImpact(Vec2 position);
    // Called with each burst: the template and where it plays.
    std::function<void(const std::string&, Vec2)> onImpact;

    bool IsFlying() const { return time_ < duration; }
    float Progress() const { return duration > 0 ? std::min(1.0f, time_ / duration) : 1; }
    Vec2 Position() const { return position_; }
    Vec2 From() const { return from_; }
    Vec2 To() const { return to_; }
    // The jump power of this flight: at least minHeight.
    float Height() const { return height_; }
    // The way it points: along the flight, or nothing when it has nowhere to go.
    Vec2 Forward() const { return forward_; }

    void Update(float dt);

private:
    Vec2 from_{0, 0}, to_{0, 0}, position_{0, 0}, forward_{0, 0};
    float height_ = 0;
    float time_ = 0;
    std::function<void()> onArrive_;
};

}  // namespace vashtel
