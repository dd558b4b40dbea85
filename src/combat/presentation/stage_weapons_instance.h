#pragma once

#include "platform/core/value.h"

#include <functional>
#include <string>
#include <vector>

namespace vashtel {

// The flight of a weapon knocked out of a hand: up by launchHeight and back down to where it left,
// spinning, fading once it is on its way; then it is hidden and put back as it was.
class WeaponDisarmTweener {
public:
    float launchHeight = 3;
    float airTime = 0.7f;
    int spinTurns = 2;
    float fadeDelay = 0.15f;
    float fadeTime = 0.25f;
    Vec2 startPos{0, 0};

    // The pose now: where the weapon is, its turn in degrees, and how opaque its pictures are.
    Vec2 position{0, 0};
    float rotation = 0;
    float alpha = 1;
    bool visible = true;

    // Flies from where the weapon is now; the turn goes forward for a weapon that faces right.
    void FlyAndFade(bool faceRight, std::function<void()> onComplete);
    void ResetState();
    bool IsFlying() const { return flying_; }
    void Update(float dt);

private:
    bool flying_ = false;
    float time_ = 0;
    float spin_ = 1;
    std::function<void()> onComplete_;
};

// A weapon's object on the stage: hidden until drawn, then held on the hand's bone, with its own
// copies of the effects of its blows, and the flight it takes when it is knocked away.
class WeaponInstance {
public:
    // The weapon it shows.
    std::string weaponId;
    // A knocked-away weapon bursts as a blow does; a broken one sheds shards.
    std::string blockVfxTemplate = "EffectBlock", disarmVfxTemplate = "EffectHit", critVfxTemplate = "EffectCritical",
                breakVfxTemplate = "EffectBreak";
    // One per strike of a turn.
    std::vector<std::string> hitVfxTemplates{"EffectHit", "EffectHit", "EffectHit"};
    WeaponDisarmTweener disarmTweener;
    // The sign of its world x-scale: negative for a weapon in a hand that faces left.
    float worldScaleX = 1;

    // Hidden and drawn as a weapon not striking, as it is made.
    explicit WeaponInstance(std::string weapon);

    bool IsVisible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    // The bone it follows, empty once it has left the hand.
    const std::string& Bone() const { return bone_; }
    void AttachToBone(const std::string& boneName);
    void DetachFromBone();
    // The sorting order of its pictures: above the striker's body while it strikes.
    int SortingOrder() const { return sortingOrder_; }
    void SetWeaponLayer(bool onHit) { sortingOrder_ = onHit ? 7 : 6; }

    // Each plays one of its effects; false when it has none to play. Hits and criticals play where the
    // blow lands; the block, the disarm and the break play on the weapon itself.
    bool PlayHit(int index, Vec2 pos);
    bool PlayCrit(Vec2 pos) { return Play(critVfxTemplate, pos); }
    bool PlayBreak(Vec2 pos) { return Play(breakVfxTemplate, pos); }
    bool PlayBlock() { return Play(blockVfxTemplate, disarmTweener.position, true); }
    bool Play(const std::string& effect, Vec2 pos, bool onWeapon = false);
    // Hears every effect it plays: its template, where, and whether that is the weapon's own place.
    std::function<void(const std::string& effect, Vec2 pos, bool onWeapon)> onPlay;

    // Leaves the hand with its effect and flies; onComplete runs when it lands.
    void Disarm(bool broken, std::function<void()> onComplete);
    void Update(float dt) { disarmTweener.Update(dt); }

private:
    bool visible_ = false;
    std::string bone_;
    int sortingOrder_ = 6;
};

}  // namespace vashtel
