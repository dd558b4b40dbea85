#pragma once

#include "backend/models/shared_models.h"
#include "foundation/binding/control.h"
#include "foundation/navigation/show_behaviour.h"

#include <optional>
#include <string>

namespace vashtel {

// The steps of a fighter's level-up read the last combat's answer: the current fighter still holds
// the values from before the fight, the answer's fighter those after it.
class LevelUpStepController : public BaseControlModel<LastCombatResult> {
public:
    // Step 1 and step 2 go on to the chest when the answer brought one, else to the summary.
    virtual void OnNextStep();
    static bool HasLootbox();
    static void Describe(Type<LevelUpStepController>& type);

    // The fighter after the fight, as its menu figure takes it.
    CharacterData characterData() const;

protected:
    static const CombatResultResponse& Result() { return LastCombatResult::Instance(); }
};

// The announcement: the fighter, the experience bar filling to the new level and the stats it raised.
class LevelUpStep1Controller : public LevelUpStepController {
public:
    std::string fighterName() const;
    std::string FighterLevel() const;
    std::string FighterPrevLevel() const;
    // Finishes the experience bar's fill at once.
    void OnSkip();
    static void Describe(Type<LevelUpStep1Controller>& type);

protected:
    void Start() override;
};

// A step with the same way on as the announcement and nothing of its own.
class LevelUpStep2Controller : public LevelUpStepController {
public:
    static void Describe(Type<LevelUpStep2Controller>&) {}
};

// The chest that came with the level; its continue goes on to the summary.
class LevelUpStep3Controller : public LevelUpStepController {
public:
    void OnNextStep() override;
    static void Describe(Type<LevelUpStep3Controller>&) {}
};

// The summary: what the level brought and what the chest held.
class LevelUpStep4Controller : public LevelUpStepController {
public:
    std::string attributePoints = "0";
    std::string hardCoins = "0";
    bool isCoins = false;
    std::string coins = "0";
    bool isMetals = false;
    std::string metals = "0";
    bool isPrisms = false;
    std::string prisms = "0";
    std::optional<Reward> lootboxReward;

    std::string FighterName() const;
    std::string FighterLevel() const;
    std::string FighterPrevLevel() const;
    bool isRepeated() const { return isMetals || isPrisms || isCoins; }
    bool isWeapon() const { return ItemIs({RewardType::Weapon}); }
    bool isSpirit() const { return ItemIs({RewardType::Spirit}); }
    bool isSkill() const { return ItemIs({RewardType::SkillClass, RewardType::SkillGral}); }
    std::string skillName() const;
    std::string skillDesc() const;
    // What the chest gave: the item (its picture is the reward panel's), or the payment for a duplicate.
    bool hasItem() const { return lootboxReward.has_value() || isRepeated(); }
    std::string repeatedAmount() const;

    void OnNextStep() override;
    void Raise() override;
    static void Describe(Type<LevelUpStep4Controller>& type);

private:
    bool ItemIs(std::initializer_list<RewardType> types) const;
};

// A reward travels through bindings as its JSON text; an empty text is no reward.
template <>
struct ValueTraits<std::optional<Reward>> {
    static constexpr ValueKind kind = ValueKind::String;
    static Value To(const std::optional<Reward>& reward);
    static bool From(const Value& value, std::optional<Reward>& out);
    static bool Parse(std::string_view text, std::optional<Reward>& out);
};

// Up to two rewards with their pictures and rarity frames.
class UILevelUpRewardController : public BaseControlModelNoDataModel {
public:
    std::optional<Reward> reward1, reward2;
    std::optional<Reward> Reward1() const { return reward1; }
    std::optional<Reward> Reward2() const { return reward2; }
    void SetReward1(std::optional<Reward> reward) {
        reward1 = std::move(reward);
        Raise();
    }
    void SetReward2(std::optional<Reward> reward) {
        reward2 = std::move(reward);
        Raise();
    }
    bool isActiveReward1() const { return reward1.has_value(); }
    bool isActiveReward2() const { return reward2.has_value(); }
    std::string iconReward1() const;
    std::string iconReward2() const;
    std::string frameReward1() const;
    std::string frameReward2() const;
    // The card behind a rarity frame, for a reward shown on its own card.
    std::string backReward1() const;
    std::string backReward2() const;
    bool hasFrameReward1() const { return !frameReward1().empty(); }
    bool hasFrameReward2() const { return !frameReward2().empty(); }
    static void Describe(Type<UILevelUpRewardController>& type);
};

// The fourteen stats of the fighter after the fight.
class UILevelUpStatsController : public BaseControlModel<LastCombatResult> {
public:
    std::string Stat(int index) const;
    template <int I>
    std::string StatAt() const {
        return Stat(I);
    }
    static void Describe(Type<UILevelUpStatsController>& type);
};

// The step indicator: steps 1, 3 and 4 light as they show.
class UIStepTrackController : public BaseControlModel<BaseShowBehaviour::showBehaviourDataModel> {
public:
    bool IsStep1() const { return Active("LevelUp.Step1"); }
    bool IsStep3() const { return Active("LevelUp.Step3"); }
    bool IsStep4() const { return Active("LevelUp.Step4"); }
    static void Describe(Type<UIStepTrackController>& type);

private:
    static bool Active(const std::string& path);
};

}  // namespace vashtel
