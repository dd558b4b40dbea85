#pragma once

#include "backend/tables/spirits.h"
#include "backend/tables/table_cache.h"
#include "backend/tables/weapons.h"
#include "foundation/binding/control.h"
#include "lobby/rewards/lootbox_model.h"

#include <optional>
#include <string>

namespace vashtel {

// What the five reward panels share: their entrance, and the price paid for an item that the
// fighter owned already. Each shows the first entry of the chest of its own kind.
class UIRewardPanelBase : public BaseControlModel<LastLootbox> {
public:
    // Paths below the panel of the part that pops in and of its sparkle.
    std::string reward = "Reward";
    std::string showingRewardParticles = "Sparkle";

    bool IsRepeat = false;
    std::string RepeatAmount;
    std::string RepeatIcon;

    // The shown item's rarity as its frame, studs and colour draw it.
    std::string RarityBack() const;
    std::string RarityFront() const;
    Color RarityColor() const;
    Color RarityLight() const;
    int Studs() const { return rarity_ + 1; }

    static void Describe(Type<UIRewardPanelBase>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The shown entry's duplicate price: coins first, else the panel's own second currency.
    void TakeDuplicate(const Reward& entry, std::optional<RewardType> second);

    int rarity_ = 0;
};

// A weapon from a chest: its name, family, rarity and the level it comes at.
class UIRewardWeaponPanelController : public UIRewardPanelBase {
public:
    std::string weaponID;
    std::string Image;
    // Weapons lean, blade up to the right; the opening turns the picture by the same angle.
    float Rotation = -45;

    std::string Name() const;
    std::string Level() const;
    std::string Rarity() const;
    std::string Family() const;
    std::string FamilyIcon() const;
    void Raise() override;
    static void Describe(Type<UIRewardWeaponPanelController>& type);

private:
    const Weapons::Weapon* Row() const;
};

// A spirit from a chest: its name, rarity and the level it comes at.
class UIRewardSpiritsPanelController : public UIRewardPanelBase {
public:
    std::string spiritID;

    std::string Name() const;
    std::string Level() const;
    std::string Rarity() const;
    std::string Image() const;
    void Raise() override;
    static void Describe(Type<UIRewardSpiritsPanelController>& type);
};

// A skill from a chest: its name, description, class and rarity.
class UIRewardSkillPanelController : public UIRewardPanelBase {
public:
    std::string skillID;

    std::string Image() const;
    std::string Frame() const;
    std::string Name() const;
    std::string Description() const;
    std::string Rarity() const;
    std::string ClassType() const;
    void Raise() override;
    static void Describe(Type<UIRewardSkillPanelController>& type);
};

// An attire from a chest, worn by the fighter that received it.
class UIRewardAttirePanelController : public UIRewardPanelBase {
public:
    CharacterData characterData;
    // The attire's own picture, shown while the figure wears it.
    std::string Image() const;
    std::string Name() const;
    std::string Rarity() const;
    void Raise() override;
    static void Describe(Type<UIRewardAttirePanelController>& type);
};

// Currency from a chest: its picture, how much came and the rarity the chest reached for it.
class UIRewardResourcesPanelController : public UIRewardPanelBase {
public:
    std::string Amount;
    std::string Icon;
    std::string Rarity() const;
    void Raise() override;
    static void Describe(Type<UIRewardResourcesPanelController>& type);
};

// A skill's name and description without the entrance.
class UIRewardSkillsController : public BaseControlModel<LastLootbox> {
public:
    std::string skillID;
    std::string Name() const;
    std::string Description() const;
    void Raise() override;
    static void Describe(Type<UIRewardSkillsController>& type);
};

// The numbers of the weapon received, at the level the fighter now owns it.
class UIRewardWeaponStatsController : public BaseControlModel<LastLootbox> {
public:
    std::string weaponID;
    std::optional<Weapons::Weapon::Level> stats;

    std::string Damage() const { return Of(&Weapons::Weapon::Level::Damage); }
    std::string CritPercentage() const { return Of(&Weapons::Weapon::Level::CritPercentage); }
    std::string Disarmament() const { return Of(&Weapons::Weapon::Level::Disarmament); }
    std::string Weight() const { return Of(&Weapons::Weapon::Level::Weight); }
    std::string Handling() const { return Of(&Weapons::Weapon::Level::Handling); }
    std::string Block() const { return Of(&Weapons::Weapon::Level::Block); }
    std::string Durability() const { return Of(&Weapons::Weapon::Level::Durability); }
    void Raise() override;
    static void Describe(Type<UIRewardWeaponStatsController>& type);

private:
    std::string Of(int Weapons::Weapon::Level::* field) const { return stats ? std::to_string((*stats).*field) : "-"; }
};

// The numbers and boosts of the spirit received, at the level the fighter now owns it.
class UIRewardSpiritStatsController : public BaseControlModel<LastLootbox> {
public:
    std::string spiritID;
    std::optional<Spirits::Spirit::Level> stats;
    std::string BoostAIcon, BoostBIcon;

    std::string Damage() const { return Of(&Spirits::Spirit::Level::Damage); }
    std::string Initiative() const { return Of(&Spirits::Spirit::Level::Initiative); }
    std::string NumAttacks() const { return Of(&Spirits::Spirit::Level::NumAttacks); }
    bool isBoostA() const { return stats && stats->BoostA != -1; }
    bool isBoostB() const { return stats && stats->BoostB != -1; }
    std::string BoostAName() const { return BoostName(stats ? stats->BoostA : -1); }
    std::string BoostBName() const { return BoostName(stats ? stats->BoostB : -1); }
    std::string BoostAValue() const { return stats ? "+" + std::to_string(stats->BoostValueA) : "-"; }
    std::string BoostBValue() const { return stats ? "+" + std::to_string(stats->BoostValueB) : "-"; }
    void Raise() override;
    static void Describe(Type<UIRewardSpiritStatsController>& type);

private:
    std::string Of(int Spirits::Spirit::Level::* field) const { return stats ? std::to_string((*stats).*field) : "-"; }
    std::string BoostName(int stat) const;
};

}  // namespace vashtel
