/*
 * Opens the log over a running fight and checks the second fighter's panels: the skill list, the
 * skill description and the loadout. The tests act on the controllers directly, through their
 * handlers or the shared LogFighter2Data, and then compare controller state with what the scene
 * shows. Controller state changes at once, while objects are switched on or off by a later frame,
 * so checks on objects mostly run frames first.
 */
#include "combat_scene_fixture.h"

#include "combat/presentation/log_panels.h"
#include "foundation/binding/list_view_controller.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// The combat scene with its log open, over the fight's two fighters.
class LogPanels : public CombatScene {
protected:
    void SetUp() override {
        Open("quick_win.json");
        Frames(30 * 4);
        Tap("LogButton");
        Frames(3);
    }
    // Hands out the shared data itself, not a copy, so a test can edit the fighter in place. The
    // panels follow such an edit once Raise is called.
    static FighterData& Second() { return LogFighter2Data::Instance(); }
    template <class T>
    static T& Control(const char* name) {
        return *Find(name).GetComponent<T>();
    }
    // The first cell that the second fighter's skill list shows.
    static UILogSkillItemController& FirstCell() {
        auto* list = Find("F2SkillList/List").GetComponent<ListViewController>();
        EXPECT_FALSE(list->itemsList.empty());
        // Casting to a reference throws std::bad_cast if the list builds some other kind of cell,
        // so a wrong template cannot pass unnoticed.
        return dynamic_cast<UILogSkillItemController&>(*list->itemsList.front());
    }
};

TEST_F(LogPanels, SkillsAreListedInTheFightersOrderWithTheirIconsAndFrames) {
    auto& list = Control<UIF2UnlockedSkillListController>("F2SkillList");
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(list.items.size(), Second().Skills.size());
    for (std::size_t i = 0; i < list.items.size(); ++i) EXPECT_EQ(list.items[i]->id, Second().Skills[i]);
    EXPECT_EQ(SkillLooks::Icon("KeenEye"), "icons/skills/KeenEye");
    EXPECT_EQ(SkillLooks::Frame("KeenEye"), "ui/rarity/uncommon/front");
    auto* cell = &FirstCell();
    EXPECT_EQ(cell->Image, SkillLooks::Icon(Second().Skills.front()));
    EXPECT_FALSE(cell->owned) << "the fighter open in the fighter screens lacks the opponent's skill";
}

TEST_F(LogPanels, ASelectedSkillTheFighterLacksLeavesTheListUnselected) {
    auto& list = Control<UIF2UnlockedSkillListController>("F2SkillList");
    int reported = 0;
    Connection counting = list.onValueChange.Connect([&](ItemDataModel*) { ++reported; });
    // The refresh finds no row with this id, so it marks none and reports no change.
    list.selected = "Theft";
    list.RefreshItems();
    EXPECT_EQ(reported, 0);
    EXPECT_TRUE(std::ranges::none_of(list.items, [](const auto& item) { return item->selected(); }));
    // The fighter's second skill is the row at index 1, since the list keeps the fighter's order.
    // One report in total shows that the earlier refresh added none.
    list.selected = Second().Skills[1];
    list.RefreshItems();
    EXPECT_EQ(reported, 1);
    EXPECT_TRUE(list.items[1]->selected());
}

TEST_F(LogPanels, ChoosingTheSameSkillAgainClosesItsDescriptionAndAThirdTimeOpensIt) {
    auto& panel = Control<UILogF2SkillsPanelController>("LogFighter2/SkillDescription");
    UIInventoryDataModel skill;
    skill.id = Second().Skills.front();
    panel.OnSkillChangeSelection(&skill);
    EXPECT_TRUE(panel.HasSkillSelected());
    EXPECT_EQ(panel.Name(), Localization::Get("Skill_" + skill.id));
    Frames(1);
    EXPECT_TRUE(Find("LogFighter2/SkillDescription/Description").IsActiveSelf());
    // The same row toggles the choice: chosen, dropped, chosen again. No frame runs between
    // dropping it and the check on the object, which is still active.
    panel.OnSkillChangeSelection(&skill);
    EXPECT_FALSE(panel.HasSkillSelected());
    EXPECT_TRUE(Find("LogFighter2/SkillDescription/Description").IsActiveSelf()) << "closed without telling the views";
    panel.OnSkillChangeSelection(&skill);
    EXPECT_TRUE(panel.HasSkillSelected());

    // A tap on a cell reaches the description through the list.
    panel.OnDescriptionClicked();
    Frames(2);
    EXPECT_FALSE(Find("LogFighter2/SkillDescription/Description").IsActiveSelf());
    // This cell shows the same skill that was chosen above, so a choice still held would be closed
    // by the tap instead of opened.
    FirstCell().GetObject().GetComponent<Button>()->Click();
    Frames(2);
    EXPECT_TRUE(Find("LogFighter2/SkillDescription/Description").IsActiveSelf());
}

TEST_F(LogPanels, EmptySlotsAreFlaggedAndKeepWhatTheyShowed) {
    auto& loadout = Control<UILogF2WeaponsController>("LogFighter2/Loadout");
    ASSERT_TRUE(loadout.isWeapon2Equipped());
    // Copied by value, so it still holds the old image when the slot is compared after the change.
    const std::string second = loadout.weapon2Image;
    EXPECT_FALSE(second.empty());
    EXPECT_FALSE(loadout.weapon1Frame.empty());
    // One weapon left means slot 1 stays filled while slots 2 and 3 become empty.
    Second().EquippedWeapons.resize(1);
    Second().EquippedSpirit = {};
    // Editing the data does not reach the panel by itself; Raise does, and the flags are right
    // before another frame runs.
    LogFighter2Data::Instance().Raise();
    EXPECT_TRUE(loadout.isWeapon1Equipped());
    EXPECT_FALSE(loadout.isWeapon2Equipped());
    EXPECT_FALSE(loadout.isWeapon3Equipped());
    EXPECT_FALSE(loadout.isSpiritEquipped());
    // An emptied slot is hidden through its flag and its image is not cleared, so the image alone
    // does not tell whether a weapon is worn.
    EXPECT_EQ(loadout.weapon2Image, second);
    Frames(1);
    EXPECT_FALSE(Find("LogFighter2/Weapon2").IsActiveSelf());
}

}  // namespace
}  // namespace vashtel
