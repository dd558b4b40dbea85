/*
 * Checks which tutorial is chosen for a highest level, a combat result, an ads setting and a
 * record of what was done before, and then how that record is stored. The choice is driven by a
 * table whose rows each build a fresh record from text, so no row depends on another. The storage
 * test works on a real preferences file in the temp folder, because only a second store on the
 * same file can show what reached the disk.
 */
#include "lobby/tutorial/tutorial_choice.h"

#include "backend/records/responses.h"
#include "platform/device/preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace vashtel {
namespace {

CombatResultResponse Result(int level, int xp, int energy, bool hasData = true) {
    CombatResultResponse result;
    result.hasData = hasData;
    // The fighter is filled even when hasData is false, so the row without data tests the flag and
    // not a missing fighter.
    result.fighter.emplace();
    result.fighter->Level = level;
    result.fighter->XP = xp;
    result.fighter->DailyRewards.energy = energy;
    return result;
}

TEST(TutorialChoice, FollowsTheTableInOrder) {
    // t4 and level4 differ only in XP, 11 against 30. The UsedAP row has no weapon entry in its
    // record and still expects nothing, so at 30 XP the weapon tutorial no longer comes up.
    const CombatResultResponse t4 = Result(4, 11, 10);
    const CombatResultResponse level4 = Result(4, 30, 10);
    const CombatResultResponse level5 = Result(5, 40, 10);
    const CombatResultResponse level6 = Result(6, 60, 10);
    // Energy 4 and 5 stand on either side of the limit for the energy tutorial.
    const CombatResultResponse tired = Result(3, 20, 4);
    const CombatResultResponse rested = Result(3, 20, 5);
    const CombatResultResponse noData = Result(3, 20, 0, false);
    struct Case {
        const char* name;
        int highest;
        const CombatResultResponse* result;
        bool ads;
        const char* record;
        const char* chosen;  // nullptr: nothing
    };
    const Case cases[] = {
        {"new player", 1, nullptr, true, "", "Tutorial_T1"},
        {"second visit", 1, nullptr, true, "Tutorial_T1|", "Tutorial_T2"},
        {"third visit", 1, &tired, true, "Tutorial_T1|Tutorial_T2|", "Tutorial_T3"},
        {"a level 2 fighter skips the first three", 2, nullptr, true, "", nullptr},
        {"xp 11 at level 4 gets the weapon tutorial first", 4, &t4, true, "Tutorial_T1|Tutorial_T2|Tutorial_T3|",
         "Tutorial_T4"},
        {"an equipped weapon stands for it", 4, &t4, true, "EquipedWeapon|", "Tutorial_T5"},
        {"spent points stand for the attribute tutorial", 4, &level4, true, "UsedAP|", nullptr},
        {"league with ads", 5, &level5, true, "", "Tutorial_T7"},
        {"league without ads", 5, &level5, false, "", "Tutorial_T7b"},
        {"one league tutorial done counts for both", 5, &level5, true, "Tutorial_T7b|", nullptr},
        {"spirit tutorial", 6, &level6, true, "", "Tutorial_T6"},
        {"an equipped spirit stands for it", 6, &level6, true, "EquipedSpirit|", nullptr},
        {"energy 4 without ads", 3, &tired, false, "", "Tutorial_T8b"},
        {"energy 5 is not low", 3, &rested, true, "", nullptr},
        {"no data, no energy tutorial", 3, &noData, true, "", nullptr},
        {"energy done in the other build", 3, &tired, true, "Tutorial_T8b|", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chosen = ChooseTutorial({c.highest, c.result, c.ads}, TutorialRecord(c.record));
        // A null char pointer cannot be compared as text, so the rows that expect nothing are
        // checked against nullopt.
        if (c.chosen)
            EXPECT_EQ(chosen, c.chosen);
        else
            EXPECT_EQ(chosen, std::nullopt);
    }
}

// A restart reads the preferences from their file again, so what a lesson added must be there without
// waiting for anything else to save them.
TEST(TutorialRecord, AppendsOnceAndIsStoredUntilFlushed) {
    const auto file = std::filesystem::temp_directory_path() / "tutorial_record_test.json";
    // A file left by an aborted run could already hold Tutorial_T1, and the first Add would then
    // return false.
    std::filesystem::remove(file);
    Preferences store(file);
    TutorialRecord record = TutorialRecord::Load(&store);
    EXPECT_TRUE(record.Add("Tutorial_T1"));
    EXPECT_TRUE(record.Add(kEquipedWeapon));
    EXPECT_FALSE(record.Add(kEquipedWeapon));
    EXPECT_EQ(record.Text(), "Tutorial_T1|EquipedWeapon|");
    EXPECT_EQ(TutorialRecord::Load(&store).Text(), "Tutorial_T1|EquipedWeapon|");
    Preferences restarted(file);
    EXPECT_EQ(TutorialRecord::Load(&restarted).Text(), "Tutorial_T1|EquipedWeapon|");

    // Flush empties the stored record only. The record object loaded earlier keeps its entries, as
    // the Contains check below shows.
    TutorialRecord::Flush(store);
    EXPECT_EQ(TutorialRecord::Load(&store).Text(), "");
    // The temporary store lives until the end of the full expression, so the raw pointer stays
    // valid through Load and Text.
    EXPECT_EQ(TutorialRecord::Load(std::make_unique<Preferences>(file).get()).Text(), "");
    EXPECT_TRUE(record.Contains("Tutorial_T1"));
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace vashtel
