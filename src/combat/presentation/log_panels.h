#pragma once

#include "backend/models/shared_models.h"
#include "fighters/weapons_panel.h"
#include "foundation/binding/control.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vashtel {

// The loadout of one fighter of the combat log: the three weapon slots and the spirit, each with
// its icon and rarity frame. A slot left empty keeps what it showed; its flag hides it.
template <class Model>
class LogWeaponsPanel : public BaseControlModel<Model> {
public:
    std::string weapon1Image, weapon2Image, weapon3Image;
    std::string weapon1Frame, weapon2Frame, weapon3Frame;
    std::string spiritImage, spiritFrame;

    bool isWeapon1Equipped() const { return Weapons() > 0; }
    bool isWeapon2Equipped() const { return Weapons() > 1; }
    bool isWeapon3Equipped() const { return Weapons() > 2; }
    bool isSpiritEquipped() const { return Model::Instance().HasSpirit(); }
    void Raise() override;

    template <class Self>
    static void DescribeLoadout(Type<Self>& type);

private:
    int Weapons() const { return static_cast<int>(Model::Instance().EquippedWeapons.size()); }
};

class UILogF1WeaponsController : public LogWeaponsPanel<LogFighter1Data> {
public:
    static void Describe(Type<UILogF1WeaponsController>& type);
};

class UILogF2WeaponsController : public LogWeaponsPanel<LogFighter2Data> {
public:
    static void Describe(Type<UILogF2WeaponsController>& type);
};

// The unlocked skills of one fighter of the combat log, in the record's order; `selected` names the
// skill to select (and report) after a rebuild.
template <class Model>
class LogSkillList : public BaseListControlModel<Model> {
public:
    std::string selected;
    std::vector<UIInventoryDataModel*> items;

    void RefreshItems() override;
    std::vector<IDataModel*> GetEnumerator() override;
    bool IsEmpty() const { return Model::Instance().Skills.empty(); }

    template <class Self>
    static void DescribeList(Type<Self>& type);

private:
    // Every item made, by skill id: cells keep their item between a rebuild and their next fill, so
    // an item lives as long as the list.
    std::map<std::string, std::unique_ptr<UIInventoryDataModel>> made_;
};

class UIF1UnlockedSkillListController : public LogSkillList<LogFighter1Data> {
public:
    static void Describe(Type<UIF1UnlockedSkillListController>& type);
};

class UIF2UnlockedSkillListController : public LogSkillList<LogFighter2Data> {
public:
    static void Describe(Type<UIF2UnlockedSkillListController>& type);
};

// A skill cell of both log lists: the skill's icon in its rarity's frame, dimmed when the fighter
// open in the fighter screens lacks it.
class UILogSkillItemController : public BaseItemControlModel<UIInventoryDataModel> {
public:
    bool owned = false;
    std::string Image, Frame;

    bool selected() const { return model() && model()->selected(); }
    void Raise() override;

    static void Describe(Type<UILogSkillItemController>& type);
};

// The description of the skill chosen in its fighter's log list (the scene's list over the same
// fighter): choosing it again closes it, as does a tap on the description.
template <class Model>
class LogSkillDescription : public BaseControlModel<Model> {
public:
    std::string skillID;

    std::string Name() const;
    std::string Description() const;
    bool HasSkillSelected() const { return !skillID.empty(); }
    void OnSkillChangeSelection(ItemDataModel* item);
    void OnDescriptionClicked();

    template <class Self>
    static void DescribeDescription(Type<Self>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The skill last shown, kept when the description closes.
    std::string shown_;
    Connections connections_;
};

class UILogF1SkillsPanelController : public LogSkillDescription<LogFighter1Data> {
public:
    static void Describe(Type<UILogF1SkillsPanelController>& type);
};

class UILogF2SkillsPanelController : public LogSkillDescription<LogFighter2Data> {
public:
    static void Describe(Type<UILogF2SkillsPanelController>& type);
};

// The icons and rarity frames of skills, from the skills catalog and the skill registry.
struct SkillLooks {
    static std::string Icon(const std::string& skillId);
    static std::string Frame(const std::string& skillId);
};

}  // namespace vashtel
