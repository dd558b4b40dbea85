#include "app/game.h"
#include "backend/models/shared_models.h"
#include "fighters/draggable_slot.h"
#include "fighters/equipped_weapons.h"
#include "fighters/fighter_panels.h"
#include "fighters/inventory.h"
#include "fighters/item_stats.h"
#include "fighters/weapon_comparator.h"
#include "fighters/weapons_panel.h"
#include "foundation/navigation/show_behaviour.h"
#include "game_scenes.h"
#include "log_lines.h"
#include "platform/core/log.h"
#include "platform/scene/content.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "project_root.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// The fighter screen as the game builds it from its templates, over the sample fighter: two worn
// weapons (masteries 6 and 7 under a cap of 31) and seven more in the bag. Everything that passes
// between its panels here goes through the bindings the templates write.
class FighterScreenBindings : public ::testing::Test {
protected:
    void SetUp() override {
        Content::SetOverlay(ProjectRoot() / "tests/fixtures/game");
        ReadyGameScenes();
        LoadGameTexts("English");
        CollectLogLines(problems);
        Engine::LoadScene("FighterLab");
        Frames(10);
    }
    void TearDown() override {
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        Log::SetListener({});
        Engine::Shutdown();
        Content::SetOverlay({});
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Frame(1.0 / 60);
    }
    void Show(const std::string& path) {
        RootShowBehaviour::Instance()->Show(path, false);
        Frames(30);
    }
    // The first object of that name under the screen at the path.
    static Object& In(const std::string& path, const std::string& name = "") {
        Object* object = Engine::ActiveScene().Find("Screens/Root/" + path);
        if (object && !name.empty()) object = object->FindDeep(name);
        if (!object) throw std::runtime_error("no " + path + " " + name);
        return *object;
    }
    template <class C>
    static C& Control(const std::string& path, const std::string& name = "") {
        C* control = In(path, name).GetComponent<C>();
        if (!control) throw std::runtime_error("no control at " + path + " " + name);
        return *control;
    }
    static std::vector<std::string> Ids(const std::string& path, const std::string& name) {
        std::vector<std::string> ids;
        for (IDataModel* row : Control<BaseControlModel<>>(path, name).GetEnumerator())
            ids.push_back(static_cast<UIInventoryDataModel*>(row)->id);
        return ids;
    }
    // A tap on the row of that id in the list, as its cell reports it.
    static void Choose(const std::string& path, const std::string& name, const std::string& id) {
        auto& list = Control<BaseControlModel<>>(path, name);
        for (IDataModel* row : list.GetEnumerator()) {
            if (static_cast<UIInventoryDataModel*>(row)->id == id) return list.SelectItem(row, true);
        }
        throw std::runtime_error(name + " lists no " + id);
    }
    // The ids of the rows whose cells wear the viewed ring.
    static std::vector<std::string> Ringed(const std::string& path, const std::string& name) {
        std::vector<std::string> ids;
        for (IDataModel* row : Control<BaseControlModel<>>(path, name).GetEnumerator()) {
            if (auto* item = static_cast<UIInventoryDataModel*>(row); item->selected()) ids.push_back(item->id);
        }
        return ids;
    }
    static std::string Worn() {
        std::string ids;
        for (const auto& item : SelectedFighterData::Instance().EquippedWeapons) ids += item.id.value_or("") + " ";
        return ids;
    }

    std::vector<std::string> problems;
};

constexpr const char* kWeapons = "Fighter/Weapons";

TEST_F(FighterScreenBindings, TheWeaponsTabHandsItsRequestsToTheStripAndEveryChoiceViewsItsWeapon) {
    Show("Fighter.Weapons");
    auto& tab = Control<UIFighterWeaponsPanelController>(kWeapons);
    Object& weapons = In(kWeapons);
    auto slot = [&](int index) -> DraggableSlotController& {
        return *weapons.FindDeep("Slot" + std::to_string(index))->GetComponent<DraggableSlotController>();
    };

    // A tap in the owned list views the weapon; Equip hands it to the strip, which wears it.
    Choose(kWeapons, "OwnedList", "sai");
    EXPECT_EQ(SelectedFighterData::currentWeaponID, "sai");
    tab.OnEquip();
    EXPECT_EQ(Worn(), "m85qfguw kunai sai ");
    EXPECT_EQ(tab.WeaponToEquip(), "") << "the request was read once, by the strip";

    // With three worn, the next one waits and the slots rock until one is tapped.
    Choose(kWeapons, "OwnedList", "kris");
    tab.OnEquip();
    EXPECT_TRUE(UIEquippedWeaponsController::IsWaiting());
    EXPECT_EQ(Worn(), "m85qfguw kunai sai ");
    EXPECT_TRUE(slot(0).isJiggling && slot(2).isJiggling);
    PointerEvent tap;
    slot(0).OnPointerClick(tap);
    EXPECT_EQ(Worn(), "kris kunai sai ");
    EXPECT_FALSE(UIEquippedWeaponsController::IsWaiting());
    EXPECT_FALSE(slot(1).isJiggling);

    // A tap on a worn weapon with none waiting views it; Unequip takes it off.
    slot(1).OnPointerClick(tap);
    EXPECT_EQ(SelectedFighterData::currentWeaponID, "kunai");
    tab.OnUnequip();
    EXPECT_EQ(Worn(), "kris sai ");

    // The tab's next refresh hands the strip no request, which drops a weapon left waiting.
    Choose(kWeapons, "OwnedList", "tonfa");
    tab.OnEquip();
    EXPECT_EQ(Worn(), "kris sai tonfa ");
    Choose(kWeapons, "OwnedList", "war_fan");
    tab.OnEquip();
    EXPECT_TRUE(UIEquippedWeaponsController::IsWaiting());
    const std::vector<std::string> missing = Ids(kWeapons, "NotOwnedList");
    ASSERT_FALSE(missing.empty());
    Choose(kWeapons, "NotOwnedList", missing.front());
    EXPECT_EQ(SelectedFighterData::currentWeaponID, missing.front());
    EXPECT_FALSE(UIEquippedWeaponsController::IsWaiting());
    EXPECT_FALSE(tab.Owned()) << "a weapon still to find is viewed too";
}

// Each side of the comparator hands its stat panel the weapon and the level it shows.
TEST_F(FighterScreenBindings, EachComparatorSideHandsItsNumbersItsWeaponAndLevel) {
    Show("Fighter.Weapons");
    Show("Fighter.Weapons.Compare");
    Choose(kWeapons, "OwnedChoice1", "m85qfrok");
    auto& stats1 = Control<UIWeaponComparatorStatsController>(kWeapons, "Side1Stats");
    EXPECT_EQ(stats1.ItemID(), "m85qfrok");
    EXPECT_EQ(stats1.LevelInt(), 2) << "owned at level 3";
    auto& compare = Control<UIWeaponsComparatorPanelController>(kWeapons, "WeaponCompare");
    compare.OnRightButtonClick<0>();
    EXPECT_EQ(stats1.LevelInt(), 3);
    EXPECT_EQ(ComparatorWeapon2Data::currentWeaponID, "m85qfguw") << "the other side keeps its default";
}

// The wardrobe views one skin across its two lists: one still to find is previewed on the figure but
// cannot be worn, and the skin the fighter wears changes only by Wear.
TEST_F(FighterScreenBindings, TheWardrobeViewsOneSkinAcrossItsListsAndWearsOnlyAnOwnedOne) {
    constexpr const char* kWardrobe = "Fighter/Wardrobe";
    Show("Fighter.Wardrobe");
    auto& tab = Control<UIFighterWardrobePanelController>(kWardrobe);
    auto& look = SelectedFighterData::Instance().CharacterData;
    using Names = std::vector<std::string>;
    EXPECT_EQ(Ringed(kWardrobe, "OwnedList"), Names{"Base"});
    EXPECT_EQ(Ids(kWardrobe, "NotOwnedList"), Names{"redpanda_festival"});

    Choose(kWardrobe, "NotOwnedList", "redpanda_festival");
    EXPECT_EQ(tab.SkinID(), "redpanda_festival");
    EXPECT_EQ(tab.PreviewSkin(), "redpanda_festival");
    EXPECT_EQ(look.EquippedSkin, "Base");
    EXPECT_FALSE(tab.CanEquip());
    EXPECT_TRUE(Ringed(kWardrobe, "OwnedList").empty()) << "the other list lets its ring go";
    EXPECT_EQ(Ringed(kWardrobe, "NotOwnedList"), Names{"redpanda_festival"});

    Choose(kWardrobe, "OwnedList", "redpanda_monk");
    EXPECT_TRUE(Ringed(kWardrobe, "NotOwnedList").empty());
    EXPECT_EQ(Ringed(kWardrobe, "OwnedList"), Names{"redpanda_monk"});
    ASSERT_TRUE(tab.CanEquip());
    tab.OnEquip();
    EXPECT_EQ(look.EquippedSkin, "redpanda_monk");
    EXPECT_EQ(Ringed(kWardrobe, "OwnedList"), Names{"redpanda_monk"}) << "the worn skin stays the viewed one";
    EXPECT_TRUE(tab.CanRemove());
}

// The details tab's learnt skills open the skills tab on the one tapped.
TEST_F(FighterScreenBindings, ALearntSkillTappedOnTheDetailsTabOpensTheSkillsTabOnIt) {
    auto& learnt = *In("Fighter/Details", "Skills").FindDeep("List")->GetComponent<BaseControlModel<>>();
    for (IDataModel* row : learnt.GetEnumerator()) {
        if (static_cast<UIInventoryDataModel*>(row)->id == "KeenEye") learnt.SelectItem(row, true);
    }
    Frames(30);
    EXPECT_EQ(UIFighterDetailsPanelController::RequestedSkill, "KeenEye");
    EXPECT_EQ(Control<UIFighterSkillsPanelController>("Fighter/Skills").skillID, "KeenEye");
}

}  // namespace
}  // namespace vashtel
