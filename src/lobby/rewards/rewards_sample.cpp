/*
 * Feeds the reward screens made-up data in place of a finished match. Waking loads the catalogs
 * and tables, then writes a fighter, a house and a combat result into the shared models and hands
 * the result's parts to LastLootbox. The rarity field steers the chest: stepping it rebuilds all
 * of that data before the opening is shown again. The house's level-up screen is shown over
 * whatever the last fill left behind.
 */
#include "lobby/rewards/rewards_sample.h"

#include "backend/catalogs/catalogs.h"
#include "backend/models/shared_models.h"
#include "backend/tables/content_tables.h"
#include "backend/tables/progression_tables.h"
#include "backend/tables/table_cache.h"
#include "foundation/navigation/show_behaviour.h"
#include "lobby/rewards/lootbox_model.h"
#include "platform/core/file_io.h"
#include "platform/scene/content.h"
#include "platform/scene/object.h"

namespace vashtel {
namespace {

template <class T>
void Read(const char* file) {
    // A file that can't be read leaves the cached table as it was, and loading goes on with the
    // next one.
    if (auto text = ReadFileWhole(Content::Path(std::string("tables/") + file)))
        CacheableData<T>::Instance().FromJson(*text);
}

// The first item of each rarity, turn by turn a weapon, a spirit, a skill, an attire and a weapon.
Reward FirstItem(int rarity) {
    Reward item{.type = RewardType::Weapon, .rarity = static_cast<Rarity>(rarity), .amount = 1};
    for (const auto& w : CacheableData<Weapons>::Instance().data)
        if (static_cast<int>(w.Rarity) == rarity && w.Active) item.id = w.ID;
    // Rarities 0, 3 and 4 keep the weapon chosen above; 1 and 2 replace both its type and its id.
    if (rarity == 1) {
        item.type = RewardType::Spirit;
        for (const auto& s : CacheableData<Spirits>::Instance().data)
            if (static_cast<int>(s.Rarity) == rarity) item.id = s.ID;
    } else if (rarity == 2) {
        item.type = RewardType::SkillGral;
        for (const auto& s : CacheableData<Skills>::Instance().data)
            if (static_cast<int>(s.Rarity) == rarity) item.id = s.ID;
    } else if (rarity == 3) {
        // An item owned already, with the coins it was worth.
        item.repeated = true;
    }
    return item;
}

}  // namespace

// Fill comes last because FirstItem searches the weapon, spirit and skill tables, which must be
// loaded by then.
void RewardsSample::Awake() {
    LoadCatalogs(Content::Path("catalogs"));
    Read<Weapons>("Weapons.json");
    Read<Spirits>("Spirits.json");
    Read<Skills>("Skills.json");
    Read<Species>("Species.json");
    Read<Attires>("Attires.json");
    Read<LevelUpRewards>("LevelUpRewards.json");
    Read<DojoLevelUpRewards>("DojoLevelUpRewards.json");
    Fill();
}

void RewardsSample::Fill() {
    auto& fighter = SharedFighter();
    fighter.Name = "Rennick";
    fighter.Level = 3;
    fighter.XP = 40;
    fighter.Stats = {75, 14, 12, 11, 13, 12, 4, 5, 4, 3, 4, 5, 4, 4};
    fighter.Tiers = {3, 4, 2, 2, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0};
    fighter.CharacterData.SpecieIdx = 2;
    auto& house = SharedDojo();
    house.Name = "House Emberleaf";
    house.Level = 4;
    house.ClaimedLevel = 3;
    house.XP = 840;
    house.Banner = {2, 1, 3, 1, 5, 6};

    // The shared fighter and house hold the state before the match, and the result holds the state
    // after it. The screens need both: the fighter goes from level 3 to 4 and the house from 4 to
    // 5.
    auto& result = LastCombatResult::Instance();
    result.hasData = true;
    FighterData after;
    after.Name = fighter.Name;
    after.Level = 4;
    after.XP = 52;
    after.Stats = fighter.Stats;
    // Only three stats rise: the first from 75 to 85, the second from 14 to 16 and the fourth from
    // 11 to 12. The rest stay equal to the shared fighter's.
    after.Stats[0] += 10;
    after.Stats[1] += 2;
    after.Stats[3] += 1;
    after.CharacterData.ClassType = ClassType::Raider;
    after.CharacterData.SpecieIdx = 2;
    after.CharacterData.Color1Idx = 1;
    after.CharacterData.Color2Idx = 2;
    after.CharacterData.EditablePartIdx = 0;
    result.fighter = after;
    // A copy, so raising the level and XP here leaves the shared house at level 4 with 840 XP.
    DojoData rose = house;
    rose.Level = 5;
    rose.XP = 880;
    result.dojo = rose;
    int box = 6 + rarity;
    result.rewards = std::vector<Reward>{{.type = RewardType::XP, .amount = 12},
                                         {.type = RewardType::AttributePoints, .amount = 1},
                                         {.type = RewardType::Gems, .amount = 30},
                                         {.type = RewardType::Lootbox, .amount = box}};
    // The item goes in first and the coins last. Rarity 0 gives the item and 50 coins; rarity 3
    // gives the repeated item, its price of 160 under the same id, and 200 coins.
    std::vector<Reward> contents{FirstItem(rarity)};
    if (contents.front().repeated)
        contents.push_back({.type = RewardType::RepeatedCoins, .id = contents.front().id, .amount = 160});
    contents.push_back({.type = RewardType::Coins, .amount = 50 * (rarity + 1)});
    result.lootbox = contents;
    // The result is complete before it is handed over, and the Raise calls follow, so whatever
    // they trigger reads finished data.
    LastLootbox::Instance().Override(result.rewards, result.lootbox, result.fighter, result.dojo);
    result.Raise();
    fighter.Raise();
    house.Raise();
}

void RewardsSample::OnNextChest() {
    // Wraps from 4 back to 0, keeping the rarity within the five steps.
    rarity = (rarity + 1) % 5;
    Fill();
    // The opening starts afresh each time its node is enabled again.
    if (Object* opening = GetObject().Find("Root/LevelUp/Step3")) opening->SetActive(false);
    if (auto* root = RootShowBehaviour::Instance()) {
        root->Show("LevelUp", false);
        root->Show("LevelUp.Step3", false);
    }
}

void RewardsSample::OnHouseLevelUp() {
    if (auto* root = RootShowBehaviour::Instance()) root->Show("HouseLevelUp", false);
}

void RewardsSample::Describe(Type<RewardsSample>& type) {
    type.Property("rarity", &RewardsSample::rarity)
        .Method("OnNextChest", &RewardsSample::OnNextChest)
        .Method("OnHouseLevelUp", &RewardsSample::OnHouseLevelUp);
}

}  // namespace vashtel
