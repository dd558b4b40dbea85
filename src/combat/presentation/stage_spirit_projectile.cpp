#include "combat/presentation/stage_spirit_projectile.h"

#include "platform/animation/ease.h"
#include "platform/core/random.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace vashtel {

void ProjectileMovement::StartMovement(Vec2 from, Vec2 targetHip, std::function<void()> onArrive) {
    from_ = position_ = from;
    to_ = targetHip;
    // The height first, then the time: the draws keep this order.
    const float h = Random::Shared().Range(-maxHeight, maxHeight);
    duration = Random::Shared().Range(0.75f, 0.9f);
    height_ = std::max(minHeight, std::abs(h));
    const Vec2 way = to_ - from_;
    forward_ = glm::length(way) <= 1e-5f ? Vec2{0, 0} : glm::normalize(way);
    time_ = 0;
    onArrive_ = std::move(onArrive);
}

void ProjectileMovement::PlayImpact(Vec2 position) {
    impactInstance = position;
    if (onImpact) onImpact(impactTemplate, position);
}

void ProjectileMovement::Update(float dt) {
    if (!IsFlying()) return;
    time_ = std::min(duration, time_ + dt);
    // The whole jump is eased in: a slow start and a fast arrival.
    const float t = Evaluate(Ease::InExpo, Progress());
    position_ = from_ + (to_ - from_) * t + Vec2{0, height_ * 4 * t * (1 - t)};
    if (time_ >= duration) {
        position_ = to_;
        PlayImpact(to_);
        if (auto arrive = std::move(onArrive_)) arrive();
    }
}

}  // namespace vashtel
