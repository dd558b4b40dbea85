#include "combat/presentation/stage_spirit.h"

#include "backend/catalogs/catalogs.h"
#include "platform/core/random.h"

#include <algorithm>
#include <cmath>

namespace vashtel {

SpiritBehaviour::SpiritBehaviour(std::string name, const SpiritsItem* item) : name_(std::move(name)) {
    if (item) {
        Melee = item->Melee;
        meleeRange = item->meleeRange;
        walkSpeed = item->walkSpeed;
        summonOffset = item->summonOffset[0];
        attackSound = item->attackSoundType;
        summonSound = item->summonSoundType;
    }
    // The heavy spirits shake the ground as they walk and strike.
    heavy_ = name_ == "golem" || name_ == "oni" || name_ == "troll";
    motion_.SetTimings(&StageTimings::Spirit(Melee));
}

float SpiritBehaviour::GetDuration(const std::string& name) const {
    const auto* timing = StageTimings::Spirit(Melee).Find(name);
    if (!timing) return 0;
    return timing->events.empty() ? timing->duration : timing->events.front().time;
}

void SpiritBehaviour::MoveTo(float x, float seconds, std::function<void()> done) {
    from_ = x_;
    to_ = x;
    moveTime_ = 0;
    moveDuration_ = std::max(seconds, 1e-4f);
    moveDone_ = std::move(done);
}

void SpiritBehaviour::SummonSpiritAnimation() {
    motion_.Play("Summon", 0.95f);
    motion_.Queue("Idle", 1.6f);
}
void SpiritBehaviour::AttackSpiritAnimation() {
    motion_.Play("Attack", 1.0f, {{0.5f, "Attack", {}}});
    motion_.Queue("Idle", 1.6f);
}
void SpiritBehaviour::UnsummonSpiritAnimation() { motion_.Play("Dismiss", 0.7f); }
void SpiritBehaviour::MoveSpiritAnimation() { motion_.Play("Walk", 1.0f, {}, true); }
void SpiritBehaviour::IdleSpiritAnimation() { motion_.Play("Idle", 1.6f, {}, true); }

void SpiritBehaviour::ShowAttackDistanceVFX(float target, std::function<void()> done) {
    shotFrom_ = x_;
    shotTo_ = target;
    shotTime_ = 0;
    shotDuration_ = Random::Shared().Range(0.75f, 0.9f);
    shotHeight_ = std::max(1.0f, std::abs(Random::Shared().Range(-2.0f, 2.0f)));
    shotDone_ = std::move(done);
}

void SpiritBehaviour::Update(float dt) {
    if (moveTime_ < moveDuration_) {
        moveTime_ = std::min(moveDuration_, moveTime_ + dt);
        const float t = moveTime_ / moveDuration_;
        const float eased = t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        x_ = from_ + (to_ - from_) * eased;
        if (moveTime_ >= moveDuration_) {
            moveDuration_ = moveTime_ = 0;
            if (auto done = std::move(moveDone_)) done();
        }
    }
    if (shotTime_ < shotDuration_) {
        shotTime_ = std::min(shotDuration_, shotTime_ + dt);
        if (shotTime_ >= shotDuration_) {
            shotDuration_ = shotTime_ = 0;
            if (auto done = std::move(shotDone_)) done();
        }
    }
    motion_.Advance(dt, [this](const StageMotion::Event& key) {
        const std::string& event = key.name;
        if (event == "Attack") {
            OnHitAnimation.Emit();
        } else if (event == StageMotion::kComplete) {
            if (motion_.Current() == "Dismiss") active_ = false;
        } else if (heavy_ && (event == "Stomp" || event == "StepLeft" || event == "StepRight")) {
            OnStep.Emit(event);
        }
    });
}

}  // namespace vashtel
