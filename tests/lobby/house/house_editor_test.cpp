/*
 * Calls the house editor's handlers directly, without a screen, and checks when a change can be
 * saved, what the rename cooldown shows and what an undo restores. Each editor test starts from
 * the same stored house, which the fixture's undo copies into the shared model. A test then edits
 * the model or the stored house and calls Raise, after which the editor's public fields hold the
 * new result. The name check for a new house is static and needs no fixture.
 */
#include "lobby/house/house_editor.h"

#include "backend/gateway/cloud_functions.h"
#include "backend/models/shared_models.h"
#include "platform/core/date_time.h"
#include "platform/device/localization.h"
#include "platform/scene/object.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

using namespace std::chrono_literals;

// The house editor over a stored house, with the server's clock held still.
class HouseEditor : public ::testing::Test {
protected:
    Object object;
    // Members are initialised in the order they are declared, so the object has to stand above the
    // editor it owns.
    UIEditHouseController& editor = object.AddComponent<UIEditHouseController>();
    CreateFighterModel& model = CreateFighterModel::Instance();
    DateTime now = *ParseIso8601("2026-12-29T10:00:00Z");

    void SetUp() override {
        Localization::LoadTable("en", R"({"name": "English", "texts": {
            "UI_Dojo_TimeToChange": "Name change in {0}", "Time_days": "{0} d {1} h",
            "Time_hours": "{0} h {1} min", "Time_minutes": "{0} min {1} s"}})",
                                "test");
        Localization::SetLanguage("en");
        // The lambda captures the fixture and reads `now` at each call, so TearDown has to take it
        // out before the fixture is destroyed.
        WallClock::SetSource([this] { return now; });
        CloudFunctions::serverTimeOffset = {};
        DojoData& house = CurrentDojoData::Instance();
        house.Name = "Iron Fist";
        house.Banner = {1, 2, 3, 0, 4, 5};
        // Long before the held clock, so no cooldown runs unless a test sets one.
        house.NextNameChangeTime = "1971-09-15T10:11:39Z";
        // Comes after the house is filled, because it brings the shared model in line with these
        // values.
        editor.Undo();
    }
    void TearDown() override { WallClock::SetSource(nullptr); }
};

TEST_F(HouseEditor, SavingNeedsANewNameOfThreeToFourteenCharactersOrAMovedSlider) {
    struct Case {
        const char* name;
        bool canSave;
    };
    // The names have 2, 3, 14 and 15 characters, one on each side of both limits. The last has a
    // good length but is the name already stored.
    const Case cases[] = {
        {"Al", false}, {"Ali", true}, {"Fourteen chars", true}, {"Fifteen chars!!", false}, {"Iron Fist", false}};
    for (const auto& c : cases) {
        model.dojoName = c.name;
        editor.Raise();
        EXPECT_EQ(editor.canSave, c.canSave) << c.name;
    }

    // The house's own name with one slider moved, and then moved back.
    model.dojoName = "Iron Fist";
    editor.PatternValue(7);
    EXPECT_TRUE(editor.canSave);
    // 3 is the value stored in the third banner entry, so nothing differs from the house any more.
    editor.PatternValue(3);
    EXPECT_FALSE(editor.canSave);
}

TEST_F(HouseEditor, TheNameWaitsOutItsCooldownWithTheTimeLeftShown) {
    // 27 hours are 1 day and 3 hours, so the text with days is chosen; the 95 minutes below are
    // under a day and use the one with hours.
    CurrentDojoData::Instance().NextNameChangeTime = FormatDate(now + 27h, "yyyy-MM-ddTHH:mm:ssZ");
    editor.Raise();
    EXPECT_TRUE(editor.cantChangeName);
    EXPECT_EQ(editor.timeToChangeName, "Name change in 1 d 3 h");

    CurrentDojoData::Instance().NextNameChangeTime = FormatDate(now + 95min, "yyyy-MM-ddTHH:mm:ssZ");
    editor.Raise();
    EXPECT_EQ(editor.timeToChangeName, "Name change in 1 h 35 min");

    CurrentDojoData::Instance().NextNameChangeTime = FormatDate(now - 1h, "yyyy-MM-ddTHH:mm:ssZ");
    editor.Raise();
    EXPECT_FALSE(editor.cantChangeName);
    // Once the moment has passed the time left is empty, but the sentence around it stays.
    EXPECT_EQ(editor.timeToChangeName, "Name change in ");
}

TEST_F(HouseEditor, UndoPutsTheHouseBackIntoTheSameList) {
    const std::vector<float>* list = &model.banner;
    model.dojoName = "Someone Else";
    model.banner[0] = 9;
    editor.Undo();
    EXPECT_EQ(model.dojoName, "Iron Fist");
    EXPECT_EQ(model.banner, (std::vector<float>{1, 2, 3, 0, 4, 5}));
    EXPECT_EQ(&model.banner, list);
}

TEST(HouseName, AtCreationTakesBasicLettersDigitsAndSpacesOnly) {
    struct Case {
        const char* name;
        bool good;
    };
    // The accented capital is two UTF-8 bytes outside the basic letters. Its literal is split
    // because the c that follows is a hex digit and would be read as part of the escape. A tab
    // passes as a space.
    const Case cases[] = {{"Tiger Gate", true},
                          {"Gate 99", true},
                          {"Tab\tGate", true},
                          {"Tiger_Gate", false},
                          {"\xC3\x89"
                           "clair",
                           false},
                          {"", false}};
    for (const auto& c : cases) EXPECT_EQ(UICreateHouse::IsGoodHouseName(c.name), c.good) << c.name;
}

}  // namespace
}  // namespace vashtel
