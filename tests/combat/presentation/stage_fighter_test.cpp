#include "combat/presentation/stage_fighter.h"
#include "backend/catalogs/catalogs.h"
#include "combat/engine/combat_tables.h"
#include "project_root.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// A fighter on the stage with the given weapons and skills, and the HUD slot changes it reports.
struct Fighter {
    Fighter(const CombatTables& tables, std::vector<std::string> weapons, std::vector<std::string> skills = {}) {
        FighterData data;
        data.Id = std::string("f");
        data.Stats[0] = 100;
        for (const std::string& id : weapons) data.EquippedWeapons.push_back({id, 1});
        data.Skills = std::move(skills);
        connection = stage.OnWeaponSlot.Connect(
            [this](int slot, UIWeaponsStatesEnum state) { slots.emplace_back(slot, static_cast<int>(state)); });
        stage.InitCharacter(data, tables);
        slots.clear();
    }
    // Draws and lets the draw animation reach its event.
    void Draw() {
        stage.TakeNewWeapon();
        for (int frame = 0; frame < 60; ++frame) stage.Update(1.0f / 60);
    }
    std::string Held() const { return stage.currentWeapon.id.value_or(""); }

    CharacterBehaviour stage;
    std::vector<std::pair<int, int>> slots;
    Connection connection;
};

constexpr int kUsed = 0, kUsing = 1;

class StageWeapons : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tables_ = new CombatTables(CombatTables::Load(ProjectRoot() / "tests" / "fixtures" / "tables"));
        for (const auto& weapon : tables_->weapons.data) {
            if (weapon.ID != CombatTables::kKnucklesId && ids_.size() < 3) ids_.push_back(weapon.ID);
        }
    }
    static void TearDownTestSuite() { delete tables_; }
    static CombatTables* tables_;
    static std::vector<std::string> ids_;
};
CombatTables* StageWeapons::tables_ = nullptr;
std::vector<std::string> StageWeapons::ids_;

TEST_F(StageWeapons, BreakDisarmAndRecyclingWalkTheSlotsInOrder) {
    ASSERT_EQ(ids_.size(), 3u);
    Fighter fighter(*tables_, ids_, {"Recycling"});
    fighter.Draw();
    EXPECT_EQ(fighter.Held(), ids_[0]);
    fighter.stage.UnequipWeapon(true);
    fighter.Draw();
    EXPECT_EQ(fighter.Held(), ids_[1]);
    fighter.stage.UnequipWeapon(false);
    EXPECT_FALSE(fighter.stage.HoldsWeapon());
    // The disarmed weapon comes back ahead of the last one and is drawn once, into its own slot.
    fighter.stage.AddRecycledWeapon();
    EXPECT_FALSE(fighter.stage.HoldsWeapon());
    fighter.Draw();
    EXPECT_EQ(fighter.Held(), ids_[1]);
    EXPECT_EQ(fighter.stage.equippedWeapons.size(), 2u);
    const std::vector<std::pair<int, int>> slots = {{0, kUsing}, {0, kUsed}, {1, kUsing},
                                                    {1, kUsed},  {1, 2},     {1, kUsing}};
    EXPECT_EQ(fighter.slots, slots);

    // Without the skill nothing is remembered; a broken weapon never is.
    Fighter plain(*tables_, ids_);
    plain.Draw();
    plain.stage.UnequipWeapon(false);
    EXPECT_FALSE(plain.stage.firstDisarmedWeapon);
    Fighter breaker(*tables_, ids_, {"Recycling"});
    breaker.Draw();
    breaker.stage.UnequipWeapon(true);
    EXPECT_FALSE(breaker.stage.firstDisarmedWeapon);
}

TEST_F(StageWeapons, ATheftMovesTheWeaponAtOnce) {
    Fighter thief(*tables_, {});
    Fighter victim(*tables_, {ids_[0]});
    victim.Draw();
    victim.slots.clear();
    thief.stage.AddStolenWeapon(victim.stage.currentWeapon);
    victim.stage.RemoveEquipedWeapon();
    EXPECT_EQ(thief.Held(), ids_[0]);
    EXPECT_EQ(thief.stage.totalWeapons, 1);
    EXPECT_EQ(thief.slots, (std::vector<std::pair<int, int>>{{0, kUsing}}));
    EXPECT_FALSE(victim.stage.HoldsWeapon());
    EXPECT_TRUE(victim.stage.equippedWeapons.empty());
    EXPECT_EQ(victim.slots, (std::vector<std::pair<int, int>>{{0, kUsed}}));
}

// The blow and block sounds follow the materials and families of the weapons that meet.
TEST(StageSounds, BlowsAndBlocksSoundAsTheirWeaponsAreMade) {
    auto catalog = std::make_shared<WeaponsScriptableData>();
    using A = WeaponAnimationType;
    using M = WeaponMaterialType;
    catalog->weaponItems = {{.weaponID = "knife", .animationType = A::Knife, .materialType = M::Metal},
                            {.weaponID = "sword", .animationType = A::Blade, .materialType = M::Metal},
                            {.weaponID = "plain", .animationType = A::None, .materialType = M::Metal},
                            {.weaponID = "staff", .animationType = A::Staff, .materialType = M::Wood},
                            {.weaponID = "cestus", .animationType = A::Blade, .materialType = M::Knuckles}};
    WeaponManager::Instance().SetAsset(catalog);
    using S = SoundType;
    struct Case {
        const char* held;  // empty: bare hands
        S impact, critical, blockedByWood;
    } cases[] = {{"", S::ImpactKnuckles, S::CriticalKnuckles, S::BlockKnucklesWithKnuckles},
                 {"knife", S::KnifeImpact, S::CriticalKnife, S::BlockWoodWithMetal},
                 {"sword", S::BladeImpact, S::CriticalMetalBlade, S::BlockWoodWithMetal},
                 {"plain", S::ImpactMetal, S::CriticalMetal, S::BlockWoodWithMetal},
                 {"staff", S::ImpactWood, S::CriticalWood, S::BlockWoodWithWood},
                 {"cestus", S::ImpactKnuckles, S::ImpactKnuckles, S::BlockWoodWithKnuckles}};
    for (const Case& c : cases) {
        CharacterBehaviour fighter;
        if (*c.held) fighter.currentWeapon = {c.held, 1};
        EXPECT_EQ(fighter.GetImpactSound(false), c.impact) << c.held;
        EXPECT_EQ(fighter.GetImpactSound(true), c.critical) << c.held;
        EXPECT_EQ(fighter.GetBlockSound(M::Wood), c.blockedByWood) << c.held;
        EXPECT_EQ(fighter.GetBlockSound(M::None), S::BlockKnucklesWithKnuckles) << c.held;
    }
    WeaponManager::Instance().SetAsset(nullptr);
}

}  // namespace
}  // namespace vashtel
