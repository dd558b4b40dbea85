/*
 * Parses the skeleton files of the game's figures and checks that the animations, events, skins
 * and attachments asked of them exist, and that events which depend on each other come in the
 * right order. Each test loads a skeleton by name, looks up animations in it and compares the
 * times of their events. An ASSERT ends the whole test at the first failure and is used where
 * later code relies on the result, while an EXPECT lets the run go on and collect further
 * failures.
 */
#include "platform/animation/skeleton_data.h"
#include "platform/scene/content.h"
#include "project_root.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace vashtel {
namespace {

// The game's own skeletons, read from the source content: every figure carries the animations and
// events that the stage, the menus and the playback wait for.
std::shared_ptr<SkeletonData> Load(const std::string& name) {
    // The root is set on every call, so each test can run alone or in any order.
    Content::SetRoot(ProjectRoot() / "content");
    // The name may hold a subfolder: "spirits/golem" becomes "skeletons/spirits/golem.json".
    std::string path = "skeletons/" + name + ".json";
    return SkeletonData::Parse(Content::ReadText(path), path);
}

// These names are also file names, so an entry must match its JSON file exactly, hyphen included.
const std::vector<std::string> kSpecies = {"bull",      "gorilla", "crocodile", "human", "robot",
                                           "albatross", "gecko",   "red-panda", "nimix"};
const std::vector<std::string> kSpirits = {"goblin", "golem", "harpy", "jinn", "oni", "tengu", "troll"};

// Joins each weapon family with each strike, "fist" and "Attack1st" giving "fistAttack1st". Seven
// families and four strikes make 28 names, and every species must have them all.
std::vector<std::string> Strikes() {
    std::vector<std::string> names;
    for (const char* family : {"twoHandSword", "fist", "knife", "pointySword", "spear", "staff", "sword"}) {
        for (const char* strike : {"Attack1st", "Attack2nd", "Attack3rd", "CriticAttack"})
            names.push_back(std::string(family) + strike);
    }
    return names;
}

// The times of an animation's events of one name.
std::vector<float> Times(const Animation& animation, const std::string& event) {
    // The times keep the order of the animation's event list, and the result is empty when the
    // event does not occur. Callers therefore check the size before they read the first element.
    std::vector<float> times;
    for (const SkeletonEvent& key : animation.events) {
        if (key.name == event) times.push_back(key.time);
    }
    return times;
}

// Fails when two events of one animation share a time, even under different names, since a filter
// that lets one event through per time would lose the second. It covers all animations of the
// skeleton, not just those a test asks for by name.
void ExpectEventsApart(const SkeletonData& data, const std::string& figure) {
    for (const Animation& animation : data.animations) {
        std::set<float> times;
        for (const SkeletonEvent& key : animation.events) {
            // insert reports false for a time already in the set. Times are compared exactly, so
            // two events that differ by the smallest fraction still pass.
            EXPECT_TRUE(times.insert(key.time).second)
                << figure << " " << animation.name << ": two events at " << key.time << " (the second is dropped)";
            // An event may lie exactly on the end of the animation but not after it, where a
            // single pass would not reach it.
            EXPECT_LE(key.time, animation.duration) << figure << " " << animation.name << " " << key.name;
        }
    }
}

TEST(CastAnimations, EverySpeciesStrikesWithChargeContactAndEnd) {
    for (const std::string& species : kSpecies) {
        auto data = Load(species);
        for (const std::string& name : Strikes()) {
            const Animation* strike = data->FindAnimation(name);
            // The pointer is dereferenced on the next line, so a missing strike has to end the
            // test here.
            ASSERT_NE(strike, nullptr) << species << " lacks " << name;
            auto charge = Times(*strike, "charge"), hit = Times(*strike, "hit"), end = Times(*strike, "attackEnd");
            // Exactly one of each event is required: none would make the [0] reads below invalid,
            // and a second "hit" would mean two blows in one strike.
            ASSERT_EQ(charge.size(), 1u) << species << " " << name;
            ASSERT_EQ(hit.size(), 1u) << species << " " << name;
            ASSERT_EQ(end.size(), 1u) << species << " " << name;
            // A dodge starts on the charge, so it comes before the blow lands, and the end after it.
            EXPECT_LT(charge[0], hit[0]) << species << " " << name;
            EXPECT_LT(hit[0], end[0]) << species << " " << name;
        }
        ExpectEventsApart(*data, species);
    }
}

TEST(CastAnimations, EverySpeciesHasTheStageMenuSkillAndPortraitMoves) {
    struct Need {
        const char* animation;
        const char* event;  // one it must fire, or none
    };
    // A null event asks only that the animation exists. Event names are compared exactly, case
    // included, so "Apply" and "apply" would be different events.
    const std::vector<Need> needs = {{"blockPose", nullptr},
                                     {"blockRecoil", nullptr},
                                     {"dodge", nullptr},
                                     {"looseWeapon", nullptr},
                                     {"newWeapon", "newWeapon"},
                                     {"receiveDamage", nullptr},
                                     {"receiveCriticalDamage", nullptr},
                                     {"receiveSpiritualDamage", nullptr},
                                     {"summonSpirit", nullptr},
                                     {"defeatEntry", nullptr},
                                     {"defeatPose", nullptr},
                                     {"victoryEntry", nullptr},
                                     {"victoryPose", nullptr},
                                     {"jumpIn", nullptr},
                                     {"jumpOut", nullptr},
                                     {"runNoWeapon", "runStep"},
                                     {"runWeapon", "runStep"},
                                     {"runWeapon2Hands", "runStep"},
                                     {"walkNoWeapon", "walkStep"},
                                     {"walkWeapon", "walkStep"},
                                     {"walkWeapon2Hands", "walkStep"},
                                     {"idleNoWeapon", nullptr},
                                     {"idleWeapon", nullptr},
                                     {"idleWeapon2Hands", nullptr},
                                     {"blink", nullptr},
                                     {"taunt", nullptr},
                                     {"skillBeverage", "Apply"},
                                     {"skillPlea", "Apply"},
                                     {"skillTheft", "Apply"},
                                     {"skillPerfectLunge", "PerfectLunge"},
                                     {"skillTreacherousBlow", "TreacherousBlow"},
                                     {"skillBrutalOnslaught", "BrutalOnslaught"},
                                     {"skillPowerUp", nullptr},
                                     {"skillCast", nullptr},
                                     {"portraitIdle", nullptr},
                                     {"portraitHurt", nullptr},
                                     {"portraitVictory", nullptr},
                                     {"portraitDefeat", nullptr},
                                     {"fistFast", "hit"},
                                     {"fistStrong", "hit"},
                                     {"bladeFast", "hit"},
                                     {"bladeStrong", "hit"},
                                     {"knifeFast", "hit"},
                                     {"knifeStrong", "hit"},
                                     {"spearFrontFast", "hit"},
                                     {"spearFrontStrong", "hit"},
                                     {"staffFast", "hit"},
                                     {"staffStrong", "hit"},
                                     {"block", nullptr},
                                     {"damaged", nullptr},
                                     {"defeatIdle", nullptr},
                                     {"victoryIdle", nullptr},
                                     {"jumpOff", nullptr},
                                     {"run", "runStep"}};
    for (const std::string& species : kSpecies) {
        auto data = Load(species);
        for (const Need& need : needs) {
            const Animation* animation = data->FindAnimation(need.animation);
            // This guards the dereference in the event check below, and also the one after the
            // loop, because walkNoWeapon is in the list.
            ASSERT_NE(animation, nullptr) << species << " lacks " << need.animation;
            // One or more events are enough here, unlike the strikes, which need exactly one of
            // each.
            if (need.event) EXPECT_FALSE(Times(*animation, need.event).empty()) << species << " " << need.animation;
        }
        // Both feet land once in every pass of a gait.
        EXPECT_EQ(Times(*data->FindAnimation("walkNoWeapon"), "walkStep").size(), 2u) << species;
    }
}

TEST(CastAnimations, FaceSwapsNameAttachmentsEverySpeciesHas) {
    // What an animation keys on a face slot must be in the species' base skin, or the face goes blank.
    for (const std::string& species : kSpecies) {
        auto data = Load(species);
        const Skin& base = *data->FindSkin("Base");
        for (const Animation& animation : data->animations) {
            // Every attachment timeline is walked, not only those of the face, so a swap on any
            // other slot is held to the same rule.
            for (const AttachmentTimeline& timeline : animation.attachments) {
                // The timeline stores the slot as an index, which serves both to find the slot's
                // data and to search the skin.
                const SlotData& slot = data->slots[timeline.slot];
                // Three kinds of key need no entry in the skin: an empty name, which shows
                // nothing, the attachment the slot already has at setup, and "mouth-idle" on a
                // slot that is empty at setup. On a slot with a different setup attachment,
                // "mouth-idle" must be in the skin like any other name.
                for (const auto& key : timeline.keys) {
                    // An idle mouth is absent where the snout carries the resting mouth.
                    if (key.name.empty() || (key.name == slot.attachment) ||
                        (key.name == "mouth-idle" && slot.attachment.empty()))
                        continue;
                    EXPECT_NE(base.Find(timeline.slot, key.name), nullptr)
                        << species << " " << animation.name << " shows '" << key.name << "' in " << slot.name;
                }
            }
        }
    }
}

TEST(CastAnimations, SpiritsAndTheMentorHaveTheirMoves) {
    for (const std::string& spirit : kSpirits) {
        auto data = Load("spirits/" + spirit);
        // Attack is dereferenced right after this loop, so a missing move ends the test.
        for (const char* name : {"Summon", "Idle", "Walk", "Attack", "Dismiss"})
            ASSERT_NE(data->FindAnimation(name), nullptr) << spirit << " lacks " << name;
        // The first "Attack" is the animation and the second an event inside it, which must fire
        // exactly once per attack.
        EXPECT_EQ(Times(*data->FindAnimation("Attack"), "Attack").size(), 1u) << spirit;
        ExpectEventsApart(*data, spirit);
    }
    // The heavy melee spirits shake the stage as they stomp and step.
    for (const char* heavy : {"golem", "oni", "troll"}) {
        // The heavy spirits are also in kSpirits, so the loop above has already asserted their
        // Attack and Walk. A heavy spirit missing from that list would be dereferenced here
        // without that check.
        auto data = Load(std::string("spirits/") + heavy);
        EXPECT_FALSE(Times(*data->FindAnimation("Attack"), "Stomp").empty()) << heavy;
        // Left and right steps are separate events and are checked one by one, so a walk that
        // fires only one of them fails.
        EXPECT_FALSE(Times(*data->FindAnimation("Walk"), "StepLeft").empty()) << heavy;
        EXPECT_FALSE(Times(*data->FindAnimation("Walk"), "StepRight").empty()) << heavy;
    }
    // The mentor's animations are only tested for null and never dereferenced, so EXPECT is enough
    // and several missing ones show up in one run.
    auto mentor = Load("mentor");
    for (const char* name : {"idle", "blink", "talk", "nod", "bow"})
        EXPECT_NE(mentor->FindAnimation(name), nullptr) << "the mentor lacks " << name;
    ExpectEventsApart(*mentor, "mentor");
}

TEST(CastAnimations, TheChestHasItsSkinsMovesAndMoments) {
    auto chest = Load("chest");
    // The skins are only looked up here, so one missing skin does not stop the checks that follow.
    for (const char* skin : {"Box", "Icon_Anvil", "Icon_Fragment", "Icon_Ability1", "Icon_Ability2",
                             "Icon_CombatReward", "Icon_GeneralReward", "Icon_Skin", "Icon_Pickaxe", "Icon_Default"})
        EXPECT_NE(chest->FindSkin(skin), nullptr) << "the chest lacks the skin " << skin;
    // Upgrade and Open_Chest are dereferenced below, which is why these lookups must succeed
    // before the test goes on.
    for (const char* name : {"Chest_Appear", "Idle", "Upgrade", "Open_Chest", "Track01-Shake"})
        ASSERT_NE(chest->FindAnimation(name), nullptr) << "the chest lacks " << name;
    // An upgrade changes the lights before its tier rises; the opening bursts before the reward shows.
    const Animation& upgrade = *chest->FindAnimation("Upgrade");
    // With exactly one event of each name, reading [0] is valid and the order below is
    // unambiguous.
    ASSERT_EQ(Times(upgrade, "ChangeLights").size(), 1u);
    ASSERT_EQ(Times(upgrade, "Upgrade").size(), 1u);
    // The comparison is strict, so a change of lights at the same moment as the upgrade fails too.
    EXPECT_LT(Times(upgrade, "ChangeLights")[0], Times(upgrade, "Upgrade")[0]);
    const Animation& open = *chest->FindAnimation("Open_Chest");
    ASSERT_EQ(Times(open, "Explosion").size(), 1u);
    ASSERT_EQ(Times(open, "AppearReward").size(), 1u);
    EXPECT_LT(Times(open, "Explosion")[0], Times(open, "AppearReward")[0]);
    // The background change must occur at least once, but its place among the other moments is
    // left free.
    EXPECT_FALSE(Times(open, "ChangeBG").empty());
    ExpectEventsApart(*chest, "chest");
}

}  // namespace
}  // namespace vashtel
