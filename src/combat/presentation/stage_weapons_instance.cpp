#include "combat/presentation/stage_weapons_instance.h"

#include "platform/animation/ease.h"

#include <algorithm>

namespace vashtel {

namespace {

// A point of the Catmull-Rom curve between b and c, with a and d the points around them.
Vec2 CatmullRom(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f *
           (2.0f * b + (c - a) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 + (3.0f * b - a - 3.0f * c + d) * t3);
}

}  // namespace

void WeaponDisarmTweener::FlyAndFade(bool faceRight, std::function<void()> onComplete) {
    startPos = position;
    spin_ = faceRight ? 1.0f : -1.0f;
    time_ = 0;
    flying_ = true;
    visible = true;
    onComplete_ = std::move(onComplete);
}

void WeaponDisarmTweener::ResetState() {
    alpha = 1;
    position = startPos;
    rotation = 0;
}

void WeaponDisarmTweener::Update(float dt) {
    if (!flying_) return;
    time_ = std::min(airTime, time_ + dt);
    const float t = airTime > 0 ? time_ / airTime : 1;
    // Up and back along a curve through the start, the top and the start again, eased in and out;
    // each half of the way is one span of the curve.
    const Vec2 top = startPos + Vec2{0, launchHeight};
    const float along = Evaluate(Ease::InOutQuad, t) * 2;
    position = along < 1 ? CatmullRom(startPos, startPos, top, startPos, along)
                         : CatmullRom(startPos, top, startPos, startPos, along - 1);
    rotation = 360.0f * static_cast<float>(spinTurns) * spin_ * t;
    alpha = fadeTime > 0 ? std::clamp(1 - (time_ - fadeDelay) / fadeTime, 0.0f, 1.0f) : (time_ >= fadeDelay ? 0 : 1);
    if (time_ < airTime) return;
    flying_ = false;
    if (auto done = std::move(onComplete_)) done();
    visible = false;
    ResetState();
}

WeaponInstance::WeaponInstance(std::string weapon) : weaponId(std::move(weapon)) { SetWeaponLayer(false); }

void WeaponInstance::AttachToBone(const std::string& boneName) { bone_ = boneName; }

void WeaponInstance::DetachFromBone() { bone_.clear(); }

bool WeaponInstance::PlayHit(int index, Vec2 pos) {
    if (index < 0 || index >= static_cast<int>(hitVfxTemplates.size())) return false;
    return Play(hitVfxTemplates[static_cast<std::size_t>(index)], pos);
}

bool WeaponInstance::Play(const std::string& effect, Vec2 pos, bool onWeapon) {
    if (effect.empty()) return false;
    if (onPlay) onPlay(effect, pos, onWeapon);
    return true;
}

void WeaponInstance::Disarm(bool broken, std::function<void()> onComplete) {
    Play(broken ? breakVfxTemplate : disarmVfxTemplate, disarmTweener.position, true);
    DetachFromBone();
    disarmTweener.FlyAndFade(worldScaleX > 0, std::move(onComplete));
}

}  // namespace vashtel
