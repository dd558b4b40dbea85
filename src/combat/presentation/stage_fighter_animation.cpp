#include "combat/presentation/stage_fighter_animation.h"

#include <algorithm>
#include <vector>

namespace vashtel {

namespace {

// The stage's own timing of an animation the set lacks, so that playback keeps moving without a
// skeleton: its length and the events on the way (seconds of game time).
struct Fallback {
    float duration = 0;
    std::vector<StageMotion::Event> events;
};

}  // namespace

CharacterSkeletonAnimation::CharacterSkeletonAnimation() { UpdateSkeletonAnimation(nullptr); }

// Both tracks get the new timings and are emptied before the idle starts, so nothing from the
// previous set plays on. A null set is accepted: the constructor starts that way.
void CharacterSkeletonAnimation::UpdateSkeletonAnimation(const StageTimings* timings) {
    for (StageMotion& track : tracks_) {
        track.SetTimings(timings);
        track.Clear();
    }
    SetIdleNoWeapon();
}

void CharacterSkeletonAnimation::PlayCustomAnimation(const std::string& name, bool loop, int track) {
    // Which fallback: strikes wind up and land, the draw brings the weapon, the gaits and idles loop,
    // reactions are short, and any other name is a skill's move, which applies half-way.
    Fallback fallback{0.8f, {{0.4f, "Apply", {}}}};
    // Tested before the plain strikes because a critical name also contains "Attack" and would
    // otherwise get the shorter timing.
    const bool critic = name.ends_with("CriticAttack");
    if (critic) {
        fallback = {0.8f, {{0.25f, chargeEvent, {}}, {0.5f, attackEvent, {}}, {0.75f, attackEndEvent, {}}}};
    } else if (name.find("Attack") != std::string::npos && name != blockRecoil) {
        // For example, "swordAttack2nd" charges at 0.14 s, hits at 0.28 s and ends its attack at
        // 0.5 s, just inside its 0.55 s length.
        fallback = {0.55f, {{0.14f, chargeEvent, {}}, {0.28f, attackEvent, {}}, {0.5f, attackEndEvent, {}}}};
    } else if (name == newWeapon) {
        fallback = {0.5f, {{0.25f, newWeaponEvent, {}}}};
    } else if (name == summonSpirit) {
        // No events are needed here: Relay signals the end of the summon from the animation's
        // completion, so it must not be looped.
        fallback = {0.6f, {}};
    } else if (name.starts_with("idle") || name == blink || name == defeatPose || name == victoryPose) {
        fallback = {1.2f, {}};
    } else if (name.starts_with("run")) {
        fallback = {0.5f, {}};
    } else if (name.starts_with("walk")) {
        fallback = {0.9f, {}};
    } else if (name == defeatEntry || name == victoryEntry) {
        fallback = {0.8f, {}};
    } else if (name == blockPose || name == blockRecoil || name == dodge || name == looseWeapon ||
               name == receiveDamage || name == receiveCriticalDamage || name == receiveSpiritualDamage ||
               name == jumpIn || name == jumpOut) {
        fallback = {0.4f, {}};
    }
    tracks_[Track(track)].Play(name, fallback.duration, std::move(fallback.events), loop);
}

void CharacterSkeletonAnimation::AddAnimation(const std::string& name) { tracks_[1].Queue(name, 1.2f); }

// The entry has to start first, since the pose is queued behind whatever the body's track is
// playing.
void CharacterSkeletonAnimation::Settle(const std::string& entry, const std::string& pose) {
    Once(entry);
    AddAnimation(pose);
}

// Rows follow the order of StrikeFamily and must change with it. The table points at the name
// fields, so a renamed animation is picked up at the next strike.
void CharacterSkeletonAnimation::SetAttack(StrikeFamily family, int strike, bool critic) {
    const std::array<std::array<const std::string*, 4>, 7> names = {{
        {&fistAttack1st, &fistAttack2nd, &fistAttack3rd, &fistCriticAttack},
        {&swordAttack1st, &swordAttack2nd, &swordAttack3rd, &swordCriticAttack},
        {&knifeAttack1st, &knifeAttack2nd, &knifeAttack3rd, &knifeCriticAttack},
        {&spearAttack1st, &spearAttack2nd, &spearAttack3rd, &spearCriticAttack},
        {&staffAttack1st, &staffAttack2nd, &staffAttack3rd, &staffCriticAttack},
        {&twoHandSwordAttack1st, &twoHandSwordAttack2nd, &twoHandSwordAttack3rd, &twoHandSwordCriticAttack},
        {&pointySwordAttack1st, &pointySwordAttack2nd, &pointySwordAttack3rd, &pointySwordCriticAttack},
    }};
    const auto& row = names[static_cast<std::size_t>(family)];
    // A critical ignores the strike number and takes column 3; otherwise a strike of 5 plays the
    // third animation and -1 the first.
    Once(*row[critic ? 3 : static_cast<std::size_t>(std::clamp(strike, 0, 2))]);
}

void CharacterSkeletonAnimation::Relay(int track, const StageMotion::Event& event) {
    if (event.name == StageMotion::kComplete || event.name == StageMotion::kLoop) {
        // Read before the signals go out, because a listener may start another animation and
        // change what the track plays.
        const bool summoned = event.name == StageMotion::kComplete && Current(track) == summonSpirit;
        // The recoil is the only thing track 0 plays: once it ends the body shows alone again.
        if (track == 0 && event.name == StageMotion::kComplete) tracks_[0].Clear();
        OnComplete.Emit();
        if (summoned) OnEndSummonAnimation.Emit();
        return;
    }
    const std::array<std::pair<const std::string*, Signal<>*>, 9> relays = {{
        {&attackEvent, &OnHitAnimation},
        {&chargeEvent, &OnChargeAnimation},
        {&newWeaponEvent, &OnNewWeapon},
        {&attackEndEvent, &OnEndAttackAnimation},
        {&walkStepEvent, &OnWalkStepAnimation},
        {&runStepEvent, &OnRunStepAnimation},
        {&perfectLungeEvent, &OnPerfectLungeAnimation},
        {&treacherousBlowEvent, &OnTreacherousBlowAnimation},
        {&brutalOnslaughtEvent, &OnBrutalOnslaughtAnimation},
    }};
    // At most one dedicated signal fires per event. Names without a row, such as "Apply", reach
    // listeners through OnEvent alone.
    for (const auto& [name, signal] : relays) {
        if (event.name == *name) {
            signal->Emit();
            break;
        }
    }
    OnEvent.Emit(event);
}

void CharacterSkeletonAnimation::Update(float dt) {
    for (int track = 0; track < 2; ++track) {
        tracks_[Track(track)].Advance(dt, [this, track](const StageMotion::Event& event) { Relay(track, event); });
    }
}

}  // namespace vashtel
