#pragma once

#include <array>
#include <string_view>

namespace vashtel {

// The fighter stats; the first six can be upgraded. They index FighterData::Stats and Tiers.
enum class Stat : int { None = -1, HP, STR, TOU, AGI, ACC, SPE, MHT, COU, ANT, GRP, POW, IND, MIT, INI, _last };
inline constexpr int StatCount = static_cast<int>(Stat::_last);

// How good a fighter's stat is, from D to S.
enum class Tiers : int { None, D, C, B, A, S };

enum class ClassType : int { None = -1, Bulwark, Raider, Strategist, Sprinter, All };

enum class Rarity : int { None = -1, Common, Uncommon, Rare, Epic, Legendary };

// Weapon families.
enum class Family : int { None = -1, Knife, Special, Sword, Blunt, Polearm, Axe, Greatsword, Sabre };

enum class GameMode : int { QuickMatch, FriendlyMatch, LeagueMatch };

// What a reward grants.
enum class RewardType : int {
    None = -1,
    XP,
    Coins,
    Metals,
    Prisms,
    Weapon,
    Spirit,
    SkillClass,
    SkillGral,
    BannerShield,
    BannerForm,
    BannerPattern,
    AttireBasic,
    AttirePremium,
    PoseBasic,
    PosePremium,
    WSkinBasic,
    WSkinPremium,
    Lootbox,
    Gems,
    NewSlot,
    Duplicador,
    Reputation,
    AttributePoints,
    Energy,
    LeagueTicket,
    RepeatedMetals,
    RepeatedPrisms,
    RepeatedCoins,
};

// The lootboxes that house levels and leagues name.
enum class Lootbox : int {
    None = -1,
    Blacksmith,
    Nexus,
    TomeGen,
    TomeClass,
    CombatChest,
    TovrinBox,
    TovrinBoxCommon,
    TovrinBoxUncommon,
    TovrinBoxRare,
    TovrinBoxEpic,
    TovrinBoxLegendary,
    EstilistChest,
    CombatChestUncommon,
    CombatChestRare,
    CombatChestEpic,
    CombatChestLegendary,
    BlacksmithUncommon,
    BlacksmithRare,
    BlacksmithEpic,
    BlacksmithLegendary,
    MinerBox,
    NexusUncommon,
    NexusRare,
    NexusEpic,
    NexusLegendary,
};

// The lootboxes' names in the order of their numbers, as the tables key them.
inline constexpr std::array<std::string_view, 25> kLootboxNames = {"Blacksmith",
                                                                   "Nexus",
                                                                   "TomeGen",
                                                                   "TomeClass",
                                                                   "CombatChest",
                                                                   "TovrinBox",
                                                                   "TovrinBoxCommon",
                                                                   "TovrinBoxUncommon",
                                                                   "TovrinBoxRare",
                                                                   "TovrinBoxEpic",
                                                                   "TovrinBoxLegendary",
                                                                   "EstilistChest",
                                                                   "CombatChestUncommon",
                                                                   "CombatChestRare",
                                                                   "CombatChestEpic",
                                                                   "CombatChestLegendary",
                                                                   "BlacksmithUncommon",
                                                                   "BlacksmithRare",
                                                                   "BlacksmithEpic",
                                                                   "BlacksmithLegendary",
                                                                   "MinerBox",
                                                                   "NexusUncommon",
                                                                   "NexusRare",
                                                                   "NexusEpic",
                                                                   "NexusLegendary"};

// What gems or an advert can refill; the numbers start at 1 because the server expects them so.
enum class BuyableItem : int { None = 1, Energy, LeagueTicket };

}  // namespace vashtel
