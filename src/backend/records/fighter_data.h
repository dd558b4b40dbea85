#pragma once

#include "backend/records/enums.h"
#include "backend/records/league_desc.h"
#include "backend/records/nullable.h"
#include "platform/core/record.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vashtel {

// One value per stat, indexed by Stat.
using StatArray = std::array<int, StatCount>;

// An owned weapon or spirit: its table id and its upgrade level.
struct LeveledItem {
    NullableString id;
    int lvl = 0;

    bool IsEmpty() const { return !id || id->empty(); }
    static constexpr auto Fields() {
        return std::tuple{Field("id", &LeveledItem::id), Field("lvl", &LeveledItem::lvl)};
    }
};

// A fighter's counters for one server day.
struct DailyRewards {
    std::string date = "1971-09-15";
    int leagueTickets = 0;
    NullableString energyDateTime;
    int energy = 0;
    int boughtTickets = 0;
    int adsTickets = 0;
    int boughtEnergy = 0;
    int adsEnergy = 0;

    static constexpr auto Fields() {
        return std::tuple{Field("date", &DailyRewards::date),
                          Field("leagueTickets", &DailyRewards::leagueTickets),
                          Field("energyDateTime", &DailyRewards::energyDateTime),
                          Field("energy", &DailyRewards::energy),
                          Field("boughtTickets", &DailyRewards::boughtTickets),
                          Field("adsTickets", &DailyRewards::adsTickets),
                          Field("boughtEnergy", &DailyRewards::boughtEnergy),
                          Field("adsEnergy", &DailyRewards::adsEnergy)};
    }
};

// A fighter's look. The colour and part indices are floats in the record although creation sends whole numbers.
struct CharacterData {
    vashtel::ClassType ClassType = vashtel::ClassType::None;
    int SpecieIdx = 0;
    float Color1Idx = -1;
    float Color2Idx = -1;
    float EditablePartIdx = -1;
    NullableString EquippedSkin;

    static constexpr auto Fields() {
        return std::tuple{Field("ClassType", &CharacterData::ClassType),
                          Field("SpecieIdx", &CharacterData::SpecieIdx),
                          Field("Color1Idx", &CharacterData::Color1Idx),
                          Field("Color2Idx", &CharacterData::Color2Idx),
                          Field("EditablePartIdx", &CharacterData::EditablePartIdx),
                          Field("EquippedSkin", &CharacterData::EquippedSkin)};
    }
};

// A bonus on one stat, as a spirit gives it.
struct BoostedStat {
    vashtel::Stat Stat = vashtel::Stat::HP;
    int Value = 0;

    static constexpr auto Fields() {
        return std::tuple{Field("Stat", &BoostedStat::Stat), Field("Value", &BoostedStat::Value)};
    }
};

// The player's house.
struct DojoData {
    NullableString Name;
    std::string NextNameChangeTime = "1971-09-15T10:11:39Z";
    std::vector<int> Banner;
    int XP = 0;
    int Level = 0;
    int ClaimedLevel = 0;
    int Coins = 0;
    int Gems = 0;
    int Metals = 0;
    int Prisms = 0;
    // Set on the device; it travels with the record all the same.
    int CurrentFighterSelectedIdx = 0;

    static constexpr auto Fields() {
        return std::tuple{Field("Name", &DojoData::Name),
                          Field("NextNameChangeTime", &DojoData::NextNameChangeTime),
                          Field("Banner", &DojoData::Banner),
                          Field("XP", &DojoData::XP),
                          Field("Level", &DojoData::Level),
                          Field("ClaimedLevel", &DojoData::ClaimedLevel),
                          Field("Coins", &DojoData::Coins),
                          Field("Gems", &DojoData::Gems),
                          Field("Metals", &DojoData::Metals),
                          Field("Prisms", &DojoData::Prisms),
                          Field("CurrentFighterSelectedIdx", &DojoData::CurrentFighterSelectedIdx)};
    }
};

// A fighter as the server keeps it.
struct FighterData {
    NullableString Id;
    int Idx = 0;
    NullableString Name;
    vashtel::CharacterData CharacterData;
    int Power = 0;
    StatArray Stats{};
    std::vector<BoostedStat> BoostedStats;
    StatArray Tiers{};
    int XP = 0;
    int Level = 1;
    int AttributePoints = 0;
    vashtel::Stat LastAttribute = vashtel::Stat::None;
    std::vector<LeveledItem> Weapons;
    std::vector<LeveledItem> EquippedWeapons;
    std::vector<LeveledItem> Spirits;
    // A blank item (no id) means no spirit.
    LeveledItem EquippedSpirit;
    std::vector<std::string> Skills;
    std::vector<std::string> Wardrobe;
    vashtel::DailyRewards DailyRewards;
    // The house, set on the device and shared with the other fighters of the player; it travels with
    // the fighter so that a combat record names it.
    std::shared_ptr<DojoData> Dojo;

    // Device-only, never part of the JSON: the owning player and the league position from the rankings.
    NullableString userID;
    std::shared_ptr<LeagueDesc> league;

    // The player's fighters; position k holds the fighter of slot k.
    static inline std::vector<std::shared_ptr<FighterData>> fighters;

    static constexpr int DominioBase = 20;
    static constexpr int DominioMax = 86;
    static constexpr int NivelMax = 100;
    static constexpr float K = 0.017f;

    int StatValue(vashtel::Stat stat) const { return Stats[static_cast<int>(stat)]; }
    bool HasSpirit() const { return !EquippedSpirit.IsEmpty(); }
    // The weapon mastery cap at the fighter's level, in float arithmetic and without a clamp.
    int GetMastery() const;
    // Takes every JSON field of the source, its house link always and its league only when it has one.
    void Override(const FighterData& source);

    static constexpr auto Fields() {
        return std::tuple{Field("Id", &FighterData::Id),
                          Field("Idx", &FighterData::Idx),
                          Field("Name", &FighterData::Name),
                          Field("CharacterData", &FighterData::CharacterData),
                          Field("Power", &FighterData::Power),
                          Field("Stats", &FighterData::Stats),
                          Field("BoostedStats", &FighterData::BoostedStats),
                          Field("Tiers", &FighterData::Tiers),
                          Field("XP", &FighterData::XP),
                          Field("Level", &FighterData::Level),
                          Field("AttributePoints", &FighterData::AttributePoints),
                          Field("LastAttribute", &FighterData::LastAttribute),
                          Field("Weapons", &FighterData::Weapons),
                          Field("EquippedWeapons", &FighterData::EquippedWeapons),
                          Field("Spirits", &FighterData::Spirits),
                          Field("EquippedSpirit", &FighterData::EquippedSpirit),
                          Field("Skills", &FighterData::Skills),
                          Field("Wardrobe", &FighterData::Wardrobe),
                          Field("DailyRewards", &FighterData::DailyRewards),
                          Field("Dojo", &FighterData::Dojo)};
    }
};

}  // namespace vashtel
