#pragma once

#include "backend/models/shared_models.h"
#include "backend/tables/content_tables.h"
#include "fighters/inventory.h"
#include "fighters/notifications.h"
#include "figures/menu_figures.h"
#include "foundation/binding/control.h"
#include "foundation/navigation/show_behaviour.h"
#include "platform/core/random.h"
#include "platform/core/signal.h"

#include <array>
#include <optional>
#include <string>

namespace vashtel {

// The button of the main screen that opens the fighter screen on the current fighter.
class UIFighterScreenOpener : public BaseControlModelNoDataModel {
public:
    void OnCurrentRosterSelection();
    static void Describe(Type<UIFighterScreenOpener>& type);
};

// The frame of the fighter screen: which tab is shown, the tabs' buttons, and what the screen
// does when it closes (the equipment goes to the server, and the viewed fighter is let go).
class UIFighterMainPanelController : public BaseControlModel<BaseShowBehaviour::ShowBehaviourDataModel> {
public:
    template <int Tab>
    bool IsPanelSelected() const;
    template <int Tab>
    void OnTabClick();
    void OnConfig();
    void GoBack();
    static void Describe(Type<UIFighterMainPanelController>& type);

protected:
    void OnDisable() override;
};

// The new-item badges of the fighter screen's tabs, for the fighter it shows.
class UIFighterPanelLeftButtonsController : public BaseControlModel<NotificationsController> {
public:
    bool FighterNotification() const { return false; }
    bool WeaponsNotification() const { return Marks().GetWeaponsNotification(Fighter()); }
    bool SpiritsNotification() const { return Marks().GetSpiritsNotification(Fighter()); }
    bool SkillsNotification() const { return Marks().GetSkillsNotification(Fighter()); }
    bool WardrobeNotification() const { return Marks().GetWardrobeNotification(Fighter()); }
    static void Describe(Type<UIFighterPanelLeftButtonsController>& type);

private:
    static const NotificationsController& Marks() { return NotificationsController::Instance(); }
    static std::string Fighter() { return SelectedFighterData::Instance().Id.value_or(""); }
};

// The header over the fighter screen: the fighter's name, level and experience.
class UISelectedFighterInfoController : public BaseControlModel<SelectedFighterData> {
public:
    std::string FighterName() const { return fighter().Name.value_or(""); }
    std::string FighterLevel() const { return std::to_string(fighter().Level); }
    // At the last level the bar is full and shows the experience alone.
    float FighterXpProgress() const;
    std::string CurrentXp() const;
    // The fighter's look, for a figure in the header, and where that figure stands for its class.
    const CharacterData& Look() const { return fighter().CharacterData; }
    Vec2 Offset() const;
    static void Describe(Type<UISelectedFighterInfoController>& type);

    // Set per screen, by class.
    std::array<Vec2, 4> offsets{};

private:
    static const SelectedData& fighter() { return SelectedFighterData::Instance(); }
};

// The details tab: the fighter's stats and loadout, the ways into its weapons, spirit and skills,
// and the button that makes it the active fighter.
class UIFighterDetailsPanelController : public BaseControlModel<SelectedFighterData> {
public:
    // The viewed fighter's look, for its figure.
    const CharacterData& Look() const { return SelectedFighterData::Instance().CharacterData; }
    bool CanSelectFighter() const;
    void OnSelectedFighter();
    template <int Slot>
    void OnWeaponClick();
    void OnSpiritClick();
    void OnStastClick();
    // Bound to the learnt skills' selection: opens the skills tab on the chosen one.
    void OnSkillChangeValue(UIInventoryDataModel* item);
    void OnSkills();
    static void Describe(Type<UIFighterDetailsPanelController>& type);

    // Where the next tab opens; the tabs take them when they are shown.
    static inline std::optional<std::string> RequestedWeapon, RequestedSpirit, RequestedSkill;

protected:
    void OnEnable() override;
};

// The buttons that spend an attribute point on one of the six primary stats.
class UIFighterUpgradeStatsController : public BaseControlModel<SelectedFighterData> {
public:
    bool CanUpgrade() const { return fighter().AttributePoints > 0; }
    template <int S>
    bool CanUpgradeStat() const;
    template <int S>
    void OnUpgradeStat();
    static void Describe(Type<UIFighterUpgradeStatsController>& type);

private:
    static const SelectedData& fighter() { return SelectedFighterData::Instance(); }
};

// The skills tab: one skill with its picture, rarity, class and what it does.
class UIFighterSkillsPanelController : public BaseControlModel<SelectedFighterData> {
public:
    std::string SkillID() const { return skillID; }
    void SetSkillID(std::string id);
    std::string Frame() const;
    std::string Image() const;
    std::string Name() const;
    std::string Description() const;
    std::string RarityText() const;
    std::string ClassTypeText() const;
    std::string ClassIcon() const;
    bool Owned() const;
    // Bound to the skill list's selection.
    void OnSkillChangeSelection(UIInventoryDataModel* item);
    void Raise() override;
    static void Describe(Type<UIFighterSkillsPanelController>& type);

    std::string skillID;
    const Skills::Skill* skillDesc = nullptr;

protected:
    void OnEnable() override;
};

// The wardrobe tab: the fighter in the skin the player points at, which it wears only once equipped.
class UIFighterWardrobePanelController : public BaseControlModel<SelectedFighterData> {
public:
    std::string SkinID() const { return skinID; }
    bool Owned() const { return owned; }
    bool NotOwned() const { return !owned; }
    bool Equipped() const { return equipped; }
    bool NonEquipped() const { return !equipped; }
    bool CanEquip() const { return !equipped && owned; }
    // The base skin is what a fighter wears under every other, so it cannot be taken off.
    bool CanRemove() const { return equipped && owned && skinID != "Base"; }
    bool CanRandom() const { return !fighter().Wardrobe.empty(); }
    std::string Name() const { return name; }
    std::string OwnedSkins() const { return ownedSkins; }
    // The skin the preview wears.
    std::string PreviewSkin() const { return characterData ? characterData->EquippedSkin.value_or("") : ""; }
    std::string SkinIcon() const { return skinIcon; }
    // The look the figure previews: the fighter's own, in the skin pointed at.
    const CharacterData& Look() const { return characterData ? *characterData : fighter().CharacterData; }

    // Bound to the skin lists' selection: previews the chosen skin.
    void OnSkinChangeSelection(UIInventoryDataModel* item);
    void OnEquip();
    void OnUnequip();
    void OnRandom();
    // Another skin than the worn one; none when the fighter has no other.
    static std::optional<std::string> RandomOtherSkin(const FighterData& fighter, RandomSource& random);
    void Raise() override;
    static void Describe(Type<UIFighterWardrobePanelController>& type);

    std::string skinID;
    std::optional<CharacterData> characterData;
    bool owned = false, equipped = false;
    std::string name, ownedSkins, skinIcon;

protected:
    void OnEnable() override;

private:
    static SingletonDataModel<SelectedData>::Model& fighter() { return SelectedFighterData::Instance(); }
};

// The close buttons of the stat explanations, in the fighter screen and in the creation steps.
class UIFighterDetailsStatsController : public BaseControlModel<SelectedFighterData> {
public:
    void OnClose();
    static void Describe(Type<UIFighterDetailsStatsController>& type);
};
class UICreationDetailsStatsController : public BaseControlModel<SelectedFighterData> {
public:
    void OnClose();
    static void Describe(Type<UICreationDetailsStatsController>& type);
};

}  // namespace vashtel
