#pragma once

#include "combat/presentation/stage_clock.h"
#include "platform/core/signal.h"

#include <array>
#include <string>

namespace vashtel {

// The families of strike animations; each has three strikes and a critical one.
enum class StrikeFamily : int { Fist, Blade, Knife, Spear, Staff, TwoHandedBlade, Pointy };

// Plays a stage fighter's body by the names of its animation set: the body on track 1, and the
// block recoil on track 0 under it, which empties again when the recoil ends. It also turns the set's
// event names into the events the playback waits for. Every name is a field, so that a species set
// with names of its own can be matched.
class CharacterSkeletonAnimation {
public:
    CharacterSkeletonAnimation();

    std::string twoHandSwordAttack1st = "twoHandSwordAttack1st", twoHandSwordAttack2nd = "twoHandSwordAttack2nd",
                twoHandSwordAttack3rd = "twoHandSwordAttack3rd", twoHandSwordCriticAttack = "twoHandSwordCriticAttack";
    std::string fistAttack1st = "fistAttack1st", fistAttack2nd = "fistAttack2nd", fistAttack3rd = "fistAttack3rd",
                fistCriticAttack = "fistCriticAttack";
    std::string knifeAttack1st = "knifeAttack1st", knifeAttack2nd = "knifeAttack2nd", knifeAttack3rd = "knifeAttack3rd",
                knifeCriticAttack = "knifeCriticAttack";
    std::string pointySwordAttack1st = "pointySwordAttack1st", pointySwordAttack2nd = "pointySwordAttack2nd",
                pointySwordAttack3rd = "pointySwordAttack3rd", pointySwordCriticAttack = "pointySwordCriticAttack";
    std::string spearAttack1st = "spearAttack1st", spearAttack2nd = "spearAttack2nd", spearAttack3rd = "spearAttack3rd",
                spearCriticAttack = "spearCriticAttack";
    std::string staffAttack1st = "staffAttack1st", staffAttack2nd = "staffAttack2nd", staffAttack3rd = "staffAttack3rd",
                staffCriticAttack = "staffCriticAttack";
    std::string swordAttack1st = "swordAttack1st", swordAttack2nd = "swordAttack2nd", swordAttack3rd = "swordAttack3rd",
                swordCriticAttack = "swordCriticAttack";
    std::string blockPose = "blockPose", blockRecoil = "blockRecoil", dodge = "dodge", looseWeapon = "looseWeapon",
                newWeapon = "newWeapon", receiveDamage = "receiveDamage",
                receiveCriticalDamage = "receiveCriticalDamage", receiveSpiritualDamage = "receiveSpiritualDamage",
                summonSpirit = "summonSpirit", defeatEntry = "defeatEntry", defeatPose = "defeatPose",
                victoryEntry = "victoryEntry", victoryPose = "victoryPose", jumpIn = "jumpIn", jumpOut = "jumpOut",
                runNoWeapon = "runNoWeapon", runWeapon = "runWeapon", runWeapon2Hands = "runWeapon2Hands",
                walkNoWeapon = "walkNoWeapon", walkWeapon = "walkWeapon", walkWeapon2Hands = "walkWeapon2Hands",
                idleNoWeapon = "idleNoWeapon", idleWeapon = "idleWeapon", idleWeapon2Hands = "idleWeapon2Hands",
                blink = "blink";

    std::string attackEvent = "hit", chargeEvent = "charge", newWeaponEvent = "newWeapon", attackEndEvent = "attackEnd",
                walkStepEvent = "walkStep", runStepEvent = "runStep", perfectLungeEvent = "PerfectLunge",
                treacherousBlowEvent = "TreacherousBlow", brutalOnslaughtEvent = "BrutalOnslaught";

    Signal<> OnEndAttackAnimation;
    Signal<> OnHitAnimation;
    Signal<> OnChargeAnimation;
    Signal<> OnNewWeapon;
    Signal<> OnEndSummonAnimation;
    Signal<> OnWalkStepAnimation;
    Signal<> OnRunStepAnimation;
    Signal<> OnPerfectLungeAnimation;
    Signal<> OnTreacherousBlowAnimation;
    Signal<> OnBrutalOnslaughtAnimation;
    // Every event of either track, with its key time, and every end of an animation or of a loop's
    // pass: the fighter's own listeners.
    Signal<const StageMotion::Event&> OnEvent;
    Signal<> OnComplete;

    // Takes the fighter's animation set and starts the idle without a weapon.
    void UpdateSkeletonAnimation(const StageTimings* timings);

    void PlayCustomAnimation(const std::string& name, bool loop, int track);
    // Queues a looping animation on the body's track after the current one.
    void AddAnimation(const std::string& name);

    void SetIdleNoWeapon() { Loop(idleNoWeapon); }
    void SetIdleWeapon() { Loop(idleWeapon); }
    void SetIdleTwoHanded() { Loop(idleWeapon2Hands); }
    void SetRunNoWeapon() { Loop(runNoWeapon); }
    void SetRunWeapon() { Loop(runWeapon); }
    void SetRunTwoHanded() { Loop(runWeapon2Hands); }
    void SetWalkNoWeapon() { Loop(walkNoWeapon); }
    void SetWalkWeapon() { Loop(walkWeapon); }
    void SetWalkTwoHanded() { Loop(walkWeapon2Hands); }
    void AddIdleNoWeapon() { AddAnimation(idleNoWeapon); }
    void AddIdleWeapon() { AddAnimation(idleWeapon); }
    void AddIdleTwoHanded() { AddAnimation(idleWeapon2Hands); }
    void SetBlockPose() { Once(blockPose); }
    void SetBlockRecoil() { PlayCustomAnimation(blockRecoil, false, 0); }
    void SetReceiveDamage() { Once(receiveDamage); }
    void SetReceiveCriticalDamage() { Once(receiveCriticalDamage); }
    void SetReceiveSpiritualDamage() { Once(receiveSpiritualDamage); }
    void SetDodge() { Once(dodge); }
    void SetLooseWeapon() { Once(looseWeapon); }
    void SetNewWeapon() { Once(newWeapon); }
    void SetSummonSpirit() { Once(summonSpirit); }
    void SetJumpIn() { Once(jumpIn); }
    void SetJumpOut() { Once(jumpOut); }
    void SetDefeat() { Settle(defeatEntry, defeatPose); }
    void SetVictory() { Settle(victoryEntry, victoryPose); }
    void SetBlink() { Loop(blink); }

    // A family's strike: 0 to 2 for the strikes of a turn, critic for its critical one.
    void SetAttack(StrikeFamily family, int strike, bool critic);
    void SetFistAttack1() { SetAttack(StrikeFamily::Fist, 0, false); }
    void SetFistAttack2() { SetAttack(StrikeFamily::Fist, 1, false); }
    void SetFistAttack3() { SetAttack(StrikeFamily::Fist, 2, false); }
    void SetFistCritic() { SetAttack(StrikeFamily::Fist, 0, true); }
    void SetBladeAttack1() { SetAttack(StrikeFamily::Blade, 0, false); }
    void SetBladeAttack2() { SetAttack(StrikeFamily::Blade, 1, false); }
    void SetBladeAttack3() { SetAttack(StrikeFamily::Blade, 2, false); }
    void SetBladeCritic() { SetAttack(StrikeFamily::Blade, 0, true); }
    void SetKnifeAttack1() { SetAttack(StrikeFamily::Knife, 0, false); }
    void SetKnifeAttack2() { SetAttack(StrikeFamily::Knife, 1, false); }
    void SetKnifeAttack3() { SetAttack(StrikeFamily::Knife, 2, false); }
    void SetKnifeCritic() { SetAttack(StrikeFamily::Knife, 0, true); }
    void SetSpearAttack1() { SetAttack(StrikeFamily::Spear, 0, false); }
    void SetSpearAttack2() { SetAttack(StrikeFamily::Spear, 1, false); }
    void SetSpearAttack3() { SetAttack(StrikeFamily::Spear, 2, false); }
    void SetSpearCritic() { SetAttack(StrikeFamily::Spear, 0, true); }
    void SetStaffAttack1() { SetAttack(StrikeFamily::Staff, 0, false); }
    void SetStaffAttack2() { SetAttack(StrikeFamily::Staff, 1, false); }
    void SetStaffAttack3() { SetAttack(StrikeFamily::Staff, 2, false); }
    void SetStaffCritic() { SetAttack(StrikeFamily::Staff, 0, true); }
    void SetTwoHandedBladeAttack1() { SetAttack(StrikeFamily::TwoHandedBlade, 0, false); }
    void SetTwoHandedBladeAttack2() { SetAttack(StrikeFamily::TwoHandedBlade, 1, false); }
    void SetTwoHandedBladeAttack3() { SetAttack(StrikeFamily::TwoHandedBlade, 2, false); }
    void SetTwoHandedBladeCritic() { SetAttack(StrikeFamily::TwoHandedBlade, 0, true); }
    void SetPointyAttack1() { SetAttack(StrikeFamily::Pointy, 0, false); }
    void SetPointyAttack2() { SetAttack(StrikeFamily::Pointy, 1, false); }
    void SetPointyAttack3() { SetAttack(StrikeFamily::Pointy, 2, false); }
    void SetPointyCritic() { SetAttack(StrikeFamily::Pointy, 0, true); }

    // What a track plays; an empty name for an empty track.
    const std::string& Current(int track) const { return tracks_[Track(track)].Current(); }
    // What the figure shows: the recoil while it runs, the body's animation otherwise.
    const std::string& Shown() const { return tracks_[0].IsEmpty() ? tracks_[1].Current() : tracks_[0].Current(); }

    void Update(float dt);

private:
    static std::size_t Track(int track) { return track == 0 ? 0 : 1; }
    void Loop(const std::string& name) { PlayCustomAnimation(name, true, 1); }
    void Once(const std::string& name) { PlayCustomAnimation(name, false, 1); }
    void Settle(const std::string& entry, const std::string& pose);
    void Relay(int track, const StageMotion::Event& event);

    std::array<StageMotion, 2> tracks_;
};

// The draw order of a stage fighter's three parts (rear arm, body, front hand): raised while it
// strikes, so that its blow shows in front of the other fighter, and put back afterwards.
class CharacterSkeletonLayer {
public:
    std::array<int, 3> hitOrder{1, 5, 10};
    std::array<int, 3> original{0, 0, 0};
    // The orders the parts draw at now.
    std::array<int, 3> orders{0, 0, 0};

    // Keeps the orders the parts start with, to go back to them.
    void Awake() { original = orders; }
    void EnterHit() { orders = hitOrder; }
    void ExitHit() { orders = original; }
    bool IsHit() const { return orders == hitOrder && hitOrder != original; }
};

}  // namespace vashtel
