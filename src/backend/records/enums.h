/*
 * Numbers the choices that the records share and turns their members into text and back through
 * one name table per enumeration. EnumName subtracts the table's first from a member's number to
 * get an index, and ParseEnum adds it to the position of a matching name, so each undoes the other
 * for a named member. The compiler does not compare the order of a table with the order of its
 * enumeration, so adding, moving or removing a member means making the same change in both lists.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace vashtel {

// The names that tables, catalogs and text keys give an enumeration's members, one table for each
// enumeration: the member numbered `first` is named first, and the rest follow in order. A None that
// stands before the first member has no name.
template <class E>
struct EnumNames;

// The name of a member; `otherwise` for one the table does not name.
template <class E>
constexpr std::string_view EnumName(E value, std::string_view otherwise = {}) {
    // Each None here that has a table lands on -1: Stat::None is -1 with first 0, and Tiers::None
    // is 0 with first 1. Tiers::S is 5 and gives index 4.
    int index = static_cast<int>(value) - EnumNames<E>::first;
    const auto& names = EnumNames<E>::names;
    // The range test must come before the indexing, because an enum can hold a number that no
    // member has. Stat::_last, 14 against 14 names, also falls through to otherwise. A name from
    // the table lives as long as the program, but otherwise is handed back as a view, so its text
    // must outlive the result.
    return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)] : otherwise;
}

// The member of that name, if one has it.
template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    const auto& names = EnumNames<E>::names;
    // The whole text must match, case included: "hp" does not find HP. For "B" in the Tiers table
    // i is 2, and adding first gives 3, which is Tiers::B.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<E>(static_cast<int>(i) + EnumNames<E>::first);
    // The text "None" ends here too, since no table lists it, so the caller has to choose what an
    // unknown name becomes.
    return std::nullopt;
}

// The fighter stats; the first six can be upgraded. They index FighterData::Stats and Tiers.
enum class Stat : int { None = -1, HP, STR, TOU, AGI, ACC, SPE, MHT, COU, ANT, GRP, POW, IND, MIT, INI, _last };
// Counting starts at HP = 0, so _last equals the number of stats before it, 14. A new stat belongs
// before _last; StatArray and the name table then grow with it.
inline constexpr int StatCount = static_cast<int>(Stat::_last);

template <>
struct EnumNames<Stat> {
    static constexpr int first = 0;
    // The size follows StatCount, so a surplus name does not compile, but a forgotten one leaves
    // an empty view at the end, which ParseEnum would match for an empty text.
    static constexpr std::array<std::string_view, StatCount> names = {"HP",  "STR", "TOU", "AGI", "ACC", "SPE", "MHT",
                                                                      "COU", "ANT", "GRP", "POW", "IND", "MIT", "INI"};
};

// How good a fighter's stat is, from D to S.
enum class Tiers : int { None, D, C, B, A, S };

template <>
struct EnumNames<Tiers> {
    // None takes 0 here, so the names start at 1. A zero-filled tier array therefore reads as None
    // for each stat.
    static constexpr int first = 1;
    static constexpr std::array<std::string_view, 5> names = {"D", "C", "B", "A", "S"};
};

// All has a name like the four members before it, so ParseEnum accepts it and a loop over the
// table meets it as a fifth entry.
enum class ClassType : int { None = -1, Bulwark, Raider, Strategist, Sprinter, All };

template <>
struct EnumNames<ClassType> {
    static constexpr int first = 0;
    static constexpr std::array<std::string_view, 5> names = {"Bulwark", "Raider", "Strategist", "Sprinter", "All"};
};

// The numbers rise with rarity, from Common 0 to Legendary 4, so comparing two members compares
// how rare they are.
enum class Rarity : int { None = -1, Common, Uncommon, Rare, Epic, Legendary };

template <>
struct EnumNames<Rarity> {
    static constexpr int first = 0;
    static constexpr std::array<std::string_view, 5> names = {"Common", "Uncommon", "Rare", "Epic", "Legendary"};
};

// Weapon families.
enum class Family : int { None = -1, Knife, Special, Sword, Blunt, Polearm, Axe, Greatsword, Sabre };

template <>
struct EnumNames<Family> {
    static constexpr int first = 0;
    static constexpr std::array<std::string_view, 8> names = {"Knife",   "Special", "Sword",      "Blunt",
                                                              "Polearm", "Axe",     "Greatsword", "Sabre"};
};

// There is no name table for this one, so calling EnumName or ParseEnum with it does not compile.
// It has no None either: a zero value means QuickMatch.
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
    // These three are members of their own, unequal to Metals, Prisms and Coins, so a case for
    // Metals does not catch RepeatedMetals.
    RepeatedMetals,
    RepeatedPrisms,
    RepeatedCoins,
};

template <>
struct EnumNames<RewardType> {
    static constexpr int first = 0;
    // The size is written by hand and must rise with the enumeration. A member added without a
    // name here still compiles, and EnumName then returns otherwise for it.
    static constexpr std::array<std::string_view, 28> names = {"XP",
                                                               "Coins",
                                                               "Metals",
                                                               "Prisms",
                                                               "Weapon",
                                                               "Spirit",
                                                               "SkillClass",
                                                               "SkillGral",
                                                               "BannerShield",
                                                               "BannerForm",
                                                               "BannerPattern",
                                                               "AttireBasic",
                                                               "AttirePremium",
                                                               "PoseBasic",
                                                               "PosePremium",
                                                               "WSkinBasic",
                                                               "WSkinPremium",
                                                               "Lootbox",
                                                               "Gems",
                                                               "NewSlot",
                                                               "Duplicador",
                                                               "Reputation",
                                                               "AttributePoints",
                                                               "Energy",
                                                               "LeagueTicket",
                                                               "RepeatedMetals",
                                                               "RepeatedPrisms",
                                                               "RepeatedCoins"};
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
    // The rarity variants do not sit at a fixed distance from their plain box: CombatChest is 4
    // with its variants at 12 to 15, while Blacksmith is 0 with 16 to 19. A variant cannot be
    // reached by adding a rarity to the plain number.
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

// The lootboxes' names, as the tables key them.
template <>
struct EnumNames<Lootbox> {
    static constexpr int first = 0;
    static constexpr std::array<std::string_view, 25> names = {"Blacksmith",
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
};

// What gems or an advert can refill; the numbers start at 1 because the server expects them so.
enum class BuyableItem : int { None = 1, Energy, LeagueTicket };

}  // namespace vashtel
