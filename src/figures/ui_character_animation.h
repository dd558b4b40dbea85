#pragma once

#include "platform/scene/component.h"

#include <string>
#include <type_traits>

namespace vashtel {

class SkeletonGraphic;

enum class AttackAnimations : int {
    FistFast,
    FistStrong,
    SwordFast,
    SwordStrong,
    KnifeFast,
    KnifeStrong,
    SpearFrontFast,
    SpearFrontStrong,
    StaffFast,
    StaffStrong,
    TwoHandedBladeFast,
    TwoHandedBladeStrong,
    PointyFast,
    PointyStrong
};
enum class CombatAnimations : int {
    Block,
    Damaged,
    Dodge,
    DefeatEntry,
    DefeatIdle,
    LooseWeapon,
    NewWeapon,
    VictoryEntry,
    VictoryIdle
};
enum class GeneralAnimations : int {
    IdleNoWeapon,
    IdleWeapon,
    IdleTwoHandedBlade,
    JumpIn,
    JumpOff,
    Run,
    Blink,
    AdjustPosition
};

// Plays the named moves of a fighter figure in the interface, chosen by kind: the example fight of
// the lobby runs two figures in, strikes and reacts with them.
class UICharacterSkeletonAnimation : public Component {
public:
    std::string fistFast = "fistFast", fistStrong = "fistStrong", bladeFast = "bladeFast", bladeStrong = "bladeStrong",
                knifeFast = "knifeFast", knifeStrong = "knifeStrong", spearFrontFast = "spearFrontFast",
                spearFrontStrong = "spearFrontStrong", staffFast = "staffFast", staffStrong = "staffStrong",
                block = "block", damaged = "damaged", dodge = "dodge", defeatEntry = "defeatEntry",
                defeatIdle = "defeatIdle", looseWeapon = "looseWeapon", newWeapon = "newWeapon",
                victoryEntry = "victoryEntry", victoryIdle = "victoryIdle", idleNoWeapon = "idleNoWeapon",
                idleWeapon = "idleWeapon", jumpIn = "jumpIn", jumpOff = "jumpOff", run = "run", blink = "blink";

    void SetAttackAnimation(AttackAnimations animation);
    void SetCombatAnimation(CombatAnimations animation);
    void SetGeneralAnimation(GeneralAnimations animation);

    // The figure it drives: its own, or the first one below it (a menu figure's).
    SkeletonGraphic* Figure() const;

    static void Describe(Type<UICharacterSkeletonAnimation>& type);

private:
    // Content calls the three by the kind's number.
    void AttackByNumber(int value) { SetAttackAnimation(static_cast<AttackAnimations>(value)); }
    void CombatByNumber(int value) { SetCombatAnimation(static_cast<CombatAnimations>(value)); }
    void GeneralByNumber(int value) { SetGeneralAnimation(static_cast<GeneralAnimations>(value)); }
    // One operation per move, for content that names the move itself.
    template <auto Move>
    void SetOne() {
        if constexpr (std::is_same_v<decltype(Move), AttackAnimations>) {
            SetAttackAnimation(Move);
        } else if constexpr (std::is_same_v<decltype(Move), CombatAnimations>) {
            SetCombatAnimation(Move);
        } else {
            SetGeneralAnimation(Move);
        }
    }
    // One pass of a move, then optionally a looping one after it.
    void Play(const std::string& name, bool loop, const std::string& then = {}, int track = 0);
};

}  // namespace vashtel
