#pragma once

#include "backend/models/shared_models.h"
#include "foundation/binding/control.h"

#include <array>
#include <string>

namespace vashtel {

// What both fighter stat panels show of one fighter record: name, power, look, the fourteen stats
// with the tiers of the six primary ones, the weapons and spirit, and the experience. The keys are
// described once and shared by every panel over a fighter record.
template <class Model>
class FighterStatsPanel : public BaseControlModel<Model> {
public:
    std::string Id() const { return fighter().Id.value_or(""); }
    std::string FighterName() const { return fighter().Name.value_or(""); }
    int Power() const { return fighter().Power; }
    int ClassIdx() const { return static_cast<int>(fighter().CharacterData.ClassType); }
    int SpecieIdx() const { return fighter().CharacterData.SpecieIdx; }
    int Color1Idx() const { return static_cast<int>(fighter().CharacterData.Color1Idx); }
    int Color2Idx() const { return static_cast<int>(fighter().CharacterData.Color2Idx); }
    int EditablePartIdx() const { return static_cast<int>(fighter().CharacterData.EditablePartIdx); }
    std::string CharacterType() const;
    template <int S>
    std::string StatValue() const {
        return std::to_string(fighter().Stats[S]);
    }
    template <int S>
    std::string TierIcon() const {
        return TierIconOf(fighter().Tiers[S]);
    }
    template <int Slot>
    std::string WeaponIcon() const {
        return WeaponIconOf(fighter(), Slot);
    }
    std::string Spirit() const { return SpiritIconOf(fighter()); }
    int XP() const { return fighter().XP; }
    int Level() const { return fighter().Level; }
    int NextLevelXP() const;
    std::string CurrentXpProgress() const;
    float XpProgressNormalized() const;

    template <class Self>
    static void DescribePanel(Type<Self>& type);

protected:
    const FighterData& fighter() const { return Model::Instance(); }
    static std::string TierIconOf(int tier);
    static std::string WeaponIconOf(const FighterData& fighter, int slot);
    static std::string SpiritIconOf(const FighterData& fighter);
};

// The active fighter's panel; every key is read from the record when it is asked for.
class UICurrentFighterStatsController : public FighterStatsPanel<CurrentFighterData> {
public:
    std::string ClasssType() const;
    static void Describe(Type<UICurrentFighterStatsController>& type);
};

// The active fighter's name, for the places that show only who fights next.
class FighterDataController : public BaseControlModel<CurrentFighterData> {
public:
    std::string Name() const { return CurrentFighterData::Instance().Name.value_or(""); }
    static void Describe(Type<FighterDataController>& type);
};

// A panel over a fighter record that adds the equipped spirit's boosts, the class as icon and name,
// and the points left for the stat roll: the fighter screens' panel and both combat-log panels.
template <class Model>
class BoostedStatsPanel : public FighterStatsPanel<Model> {
public:
    BoostedStatsPanel() { boosts.fill(0); }

    template <int S>
    bool IsBoosted() const {
        return boosts[S] != 0;
    }
    template <int S>
    std::string BoostedValue() const {
        return "+" + std::to_string(boosts[S]);
    }
    std::string ClassType() const { return classType; }
    std::string ClassTypeString() const { return classTypeString; }
    std::string AttributePoints() const { return std::to_string(this->fighter().AttributePoints); }

    void Raise() override;
    template <class Self>
    static void DescribeBoosted(Type<Self>& type);

    std::array<int, 6> boosts{};
    std::string classType, classTypeString;
};

// The panel of the fighter open in the fighter screens.
class UISelectedFighterStatsController : public BoostedStatsPanel<SelectedFighterData> {
public:
    static void Describe(Type<UISelectedFighterStatsController>& type);
};

// The combat log's stat panels of the fight's first and second fighter.
class UILogF1StatsController : public BoostedStatsPanel<LogFighter1Data> {
public:
    static void Describe(Type<UILogF1StatsController>& type);
};

class UILogF2StatsController : public BoostedStatsPanel<LogFighter2Data> {
public:
    static void Describe(Type<UILogF2StatsController>& type);
};

}  // namespace vashtel
