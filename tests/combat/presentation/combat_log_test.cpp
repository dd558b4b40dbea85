/*
 * Feeds one action of several kinds to a LogSingleton and compares the finished lines, markup
 * included. FillAction picks the text key, the fighter's name and the colours from the kind and
 * the ids of an entry, and appends the result to Lines. Each colour is different, so a mix-up
 * shows in the text.
 */
#include "combat/presentation/combat_log.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

TEST(LogSingleton, EachKindNamesItsFighterAndColoursItsExtraTextWithItsOwnColour) {
    LogSingleton log;
    log.char1Id = "f-1";
    log.char1Name = "Ann";
    log.char2Name = "Bo";
    // Returns the key with both placeholders, so a line shows which key was asked for and what was
    // filled in.
    log.translate = [](const std::string& key) { return key + " {0} {1}"; };
    log.MyPlayerColorText = Color::FromHex(0x010203);
    // An alpha of 0.5 is written as 80 in the tag, 127.5 rounded up to 128.
    log.EnemyColorText = Color::FromHex(0x040506, 0.5f);
    log.DamageColorText = Color::FromHex(0x111111);
    log.CriticalColorText = Color::FromHex(0x222222);
    log.HealColorText = Color::FromHex(0x333333);
    log.NewWeaponColorText = Color::FromHex(0x444444);
    log.SkillColorText = Color::FromHex(0x555555);
    const std::string ann = "<color=#010203FF>Ann</color>";
    const std::string bo = "<color=#04050680>Bo</color>";
    using K = ActionTypeHighlight;
    // Attacks, dodges and blocks name the second id, the fighter who is hit; the other kinds name
    // the first.
    const struct {
        ActionContext entry;
        std::string line;
    } cases[] = {
        {{K::Damage, "f-2", "f-1", "12"}, "- Combat_Log_Attack " + ann + " <color=#111111FF>12</color>"},
        {{K::DamageCritic, "f-1", "f-2", "30"}, "- Combat_Log_Critic " + bo + " <color=#222222FF>30</color>"},
        {{K::Heal, "f-1", "", "8"}, "- Combat_Log_Heal " + ann + " <color=#333333FF>8</color>"},
        {{K::TakeNewWeapon, "f-2", "", "Kama"}, "- Combat_Log_New_Weapon " + bo + " <color=#444444FF>Kama</color>"},
        {{K::Skill, "f-1", "", "Keen Eye"}, "- Combat_Log_Ability " + ann + " <color=#555555FF>Keen Eye</color>"},
        // A disarm names the fighter who lost the weapon; kinds without extra text leave {1} empty.
        {{K::DisarmamentSuccess, "f-1", "f-2", "ignored"}, "- Combat_Log_Disarm " + ann + " "},
        {{K::MissHit, "f-1", "f-2", ""}, "- Combat_Log_Dodge " + bo + " "},
        // An id that is neither fighter's names the second one.
        {{K::BlockedHit, "", "stranger", ""}, "- Combat_Log_Block " + bo + " "},
        {{K::WhoAttack, "f-1", "", "x"}, ""},
    };
    for (const auto& c : cases) log.FillAction(c.entry);
    // WhoAttack adds an empty line instead of none, which keeps lines and cases in step for the
    // loop below.
    ASSERT_EQ(log.Lines().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(log.Lines()[i].text, cases[i].line) << i;
}

}  // namespace
}  // namespace vashtel
