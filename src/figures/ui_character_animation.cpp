/*
 * Plays animations on the figure below this component's object, choosing them by enum value. Each
 * animation name is a settable property, so a scene can swap a move without touching the choosers.
 * The three choosers for attack, combat and general moves all end in Play, which looks up the
 * figure, starts one animation on a track and may queue a looping one behind it. The code here
 * remembers nothing of what it played, so asking for the same move again starts it again.
 */
#include "figures/ui_character_animation.h"

#include "platform/animation/skeleton_graphic.h"
#include "platform/scene/object.h"

namespace vashtel {

// Searched for on each call and not cached, because a placeholder may destroy its figure and build
// another between two calls. Null when there is no figure at the moment.
SkeletonGraphic* UICharacterSkeletonAnimation::Figure() const {
    return GetObject().GetComponentInChildren<SkeletonGraphic>();
}

// A request made while no figure or animation state exists is dropped, not kept for later. Each
// name is optional: with name empty, the running animation is left alone and only the follow-up is
// queued, and with then empty, nothing is queued. The follow-up always loops.
void UICharacterSkeletonAnimation::Play(const std::string& name, bool loop, const std::string& then, int track) {
    SkeletonGraphic* figure = Figure();
    AnimationState* state = figure ? figure->GetAnimationState() : nullptr;
    if (!state) return;
    // Starting must come before queueing, since the follow-up is placed behind whatever the track
    // holds at that point.
    if (!name.empty()) state->SetAnimation(track, name, loop);
    if (!then.empty()) state->AddAnimation(track, then, true, 0);
}

void UICharacterSkeletonAnimation::SetAttackAnimation(AttackAnimations animation) {
    // Indexed by the enum's number, so the order here must match the order of AttackAnimations. A
    // strike inserted in only one of the two would shift the moves after it. The entries point at
    // the fields, so a name changed through its property is used from the next call on.
    const std::string* moves[] = {&fistFast,    &fistStrong,     &bladeFast,        &bladeStrong, &knifeFast,
                                  &knifeStrong, &spearFrontFast, &spearFrontStrong, &staffFast,   &staffStrong};
    // The unsigned type lets one comparison cover both ends: a negative number would turn into a
    // huge index and fail the bounds test too. With ten entries, index 9 plays staffStrong and
    // index 10 plays no strike.
    const auto index = static_cast<std::size_t>(animation);
    // The figures have no menu strikes of great blades or thrusting blades: they only settle.
    Play(index < std::size(moves) ? *moves[index] : std::string(), false, idleNoWeapon);
}

// Single reactions such as a block or a dodge play once with nothing queued behind them, so a
// return to an idle has to be requested separately. A number outside the enum matches no case and
// changes nothing.
void UICharacterSkeletonAnimation::SetCombatAnimation(CombatAnimations animation) {
    switch (animation) {
        case CombatAnimations::Block: Play(block, false); break;
        case CombatAnimations::Damaged: Play(damaged, false); break;
        case CombatAnimations::Dodge: Play(dodge, false); break;
        case CombatAnimations::LooseWeapon: Play(looseWeapon, false); break;
        case CombatAnimations::NewWeapon: Play(newWeapon, false); break;
        // The entry plays once and runs on into its looping idle, so one call covers the whole
        // defeat. DefeatIdle on its own skips the entry; the victory pair works the same way.
        case CombatAnimations::DefeatEntry: Play(defeatEntry, false, defeatIdle); break;
        case CombatAnimations::DefeatIdle: Play(defeatIdle, true); break;
        case CombatAnimations::VictoryEntry: Play(victoryEntry, false, victoryIdle); break;
        case CombatAnimations::VictoryIdle: Play(victoryIdle, true); break;
    }
}

// Idles, the run and the blink loop until something replaces them, while the two jumps play once.
void UICharacterSkeletonAnimation::SetGeneralAnimation(GeneralAnimations animation) {
    switch (animation) {
        case GeneralAnimations::IdleNoWeapon: Play(idleNoWeapon, true); break;
        case GeneralAnimations::IdleWeapon: Play(idleWeapon, true); break;
        case GeneralAnimations::JumpIn: Play(jumpIn, false); break;
        case GeneralAnimations::JumpOff: Play(jumpOff, false); break;
        case GeneralAnimations::Run: Play(run, true); break;
        // Blinking goes on track 1, so it runs alongside the body's animation on another track. On
        // the body's own track it would replace the idle.
        case GeneralAnimations::Blink: Play(blink, true, {}, 1); break;
        // These two values have no animation here and leave the figure as it is. They are listed
        // so that the switch covers them openly.
        case GeneralAnimations::IdleTwoHandedBlade:
        case GeneralAnimations::AdjustPosition: break;
    }
}

// Publishes the animation names as properties and the choosers as methods, under the strings by
// which they are looked up; renaming a string breaks whatever refers to it. Each chooser is
// offered in two forms: one that takes the enum value as a number, and a set of SetOne instances
// that carry the value as a template argument. The methods for great and thrusting blades are
// offered too, although they only lead to the idle.
void UICharacterSkeletonAnimation::Describe(Type<UICharacterSkeletonAnimation>& type) {
    using Self = UICharacterSkeletonAnimation;
    type.Property("fistFast", &Self::fistFast)
        .Property("fistStrong", &Self::fistStrong)
        .Property("bladeFast", &Self::bladeFast)
        .Property("bladeStrong", &Self::bladeStrong)
        .Property("knifeFast", &Self::knifeFast)
        .Property("knifeStrong", &Self::knifeStrong)
        .Property("spearFrontFast", &Self::spearFrontFast)
        .Property("spearFrontStrong", &Self::spearFrontStrong)
        .Property("staffFast", &Self::staffFast)
        .Property("staffStrong", &Self::staffStrong)
        .Property("block", &Self::block)
        .Property("damaged", &Self::damaged)
        .Property("dodge", &Self::dodge)
        .Property("defeatEntry", &Self::defeatEntry)
        .Property("defeatIdle", &Self::defeatIdle)
        .Property("looseWeapon", &Self::looseWeapon)
        .Property("newWeapon", &Self::newWeapon)
        .Property("victoryEntry", &Self::victoryEntry)
        .Property("victoryIdle", &Self::victoryIdle)
        .Property("idleNoWeapon", &Self::idleNoWeapon)
        .Property("idleWeapon", &Self::idleWeapon)
        .Property("jumpIn", &Self::jumpIn)
        .Property("jumpOff", &Self::jumpOff)
        .Property("run", &Self::run)
        .Property("blink", &Self::blink)
        .Method("SetAttackAnimation", &Self::AttackByNumber)
        .Method("SetCombatAnimation", &Self::CombatByNumber)
        .Method("SetGeneralAnimation", &Self::GeneralByNumber)
        .Method("SetFistFast", &Self::SetOne<AttackAnimations::FistFast>)
        .Method("SetFistStrong", &Self::SetOne<AttackAnimations::FistStrong>)
        .Method("SetSwordFast", &Self::SetOne<AttackAnimations::SwordFast>)
        .Method("SetSwordStrong", &Self::SetOne<AttackAnimations::SwordStrong>)
        .Method("SetKnifeFast", &Self::SetOne<AttackAnimations::KnifeFast>)
        .Method("SetKnifeStrong", &Self::SetOne<AttackAnimations::KnifeStrong>)
        .Method("SetSpearFrontFast", &Self::SetOne<AttackAnimations::SpearFrontFast>)
        .Method("SetSpearFrontStrong", &Self::SetOne<AttackAnimations::SpearFrontStrong>)
        .Method("SetStaffFast", &Self::SetOne<AttackAnimations::StaffFast>)
        .Method("SetStaffStrong", &Self::SetOne<AttackAnimations::StaffStrong>)
        .Method("SetTwoHandedBladeFast", &Self::SetOne<AttackAnimations::TwoHandedBladeFast>)
        .Method("SetTwoHandedBladeStrong", &Self::SetOne<AttackAnimations::TwoHandedBladeStrong>)
        .Method("SetPointyFast", &Self::SetOne<AttackAnimations::PointyFast>)
        .Method("SetPointyStrong", &Self::SetOne<AttackAnimations::PointyStrong>)
        .Method("SetBlock", &Self::SetOne<CombatAnimations::Block>)
        .Method("SetDamaged", &Self::SetOne<CombatAnimations::Damaged>)
        .Method("SetDodge", &Self::SetOne<CombatAnimations::Dodge>)
        .Method("SetDefeatEntry", &Self::SetOne<CombatAnimations::DefeatEntry>)
        .Method("SetDefeatIdle", &Self::SetOne<CombatAnimations::DefeatIdle>)
        .Method("SetLooseWeapon", &Self::SetOne<CombatAnimations::LooseWeapon>)
        .Method("SetNewWeapon", &Self::SetOne<CombatAnimations::NewWeapon>)
        .Method("SetVictoryEntry", &Self::SetOne<CombatAnimations::VictoryEntry>)
        .Method("SetVictoryIdle", &Self::SetOne<CombatAnimations::VictoryIdle>)
        .Method("SetIdleNoWeapon", &Self::SetOne<GeneralAnimations::IdleNoWeapon>)
        .Method("SetIdleWeapon", &Self::SetOne<GeneralAnimations::IdleWeapon>)
        .Method("SetIdleTwoHandedBlade", &Self::SetOne<GeneralAnimations::IdleTwoHandedBlade>)
        .Method("SetJumpIn", &Self::SetOne<GeneralAnimations::JumpIn>)
        .Method("SetJumpOff", &Self::SetOne<GeneralAnimations::JumpOff>)
        .Method("SetRun", &Self::SetOne<GeneralAnimations::Run>)
        .Method("SetBlink", &Self::SetOne<GeneralAnimations::Blink>)
        .Method("SetAdjustPosition", &Self::SetOne<GeneralAnimations::AdjustPosition>);
}

}  // namespace vashtel
