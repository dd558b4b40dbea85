#pragma once

#include "fighters/creation/wizard_common.h"

#include <array>
#include <string>
#include <vector>

namespace vashtel {

// The first step: four class cards; a tap chooses the class and moves on, asking the server for
// that class's stat options on the way.
class UIChooseBuild : public CreationStep {
public:
    bool classSelected() const { return Model().CharacterData.ClassType != ClassType::None; }
    bool IsSelected(ClassType type) const { return Model().CharacterData.ClassType == type; }
    bool BulwarkIsSelected() const { return IsSelected(ClassType::Bulwark); }
    bool RaiderIsSelected() const { return IsSelected(ClassType::Raider); }
    bool StrategistIsSelected() const { return IsSelected(ClassType::Strategist); }
    bool SprinterIsSelected() const { return IsSelected(ClassType::Sprinter); }
    Vec2 BulwarkScale() const { return ChosenScale(BulwarkIsSelected()); }
    Vec2 RaiderScale() const { return ChosenScale(RaiderIsSelected()); }
    Vec2 StrategistScale() const { return ChosenScale(StrategistIsSelected()); }
    Vec2 SprinterScale() const { return ChosenScale(SprinterIsSelected()); }

    void SelectedBulwark() { Select(ClassType::Bulwark); }
    void SelectedRaider() { Select(ClassType::Raider); }
    void SelectedStrategist() { Select(ClassType::Strategist); }
    void SelectedSprinter() { Select(ClassType::Sprinter); }
    void OnButtonNext();

    static void Describe(Type<UIChooseBuild>& type);

private:
    void Select(ClassType type);
};

namespace detail {
// One species card of the chosen class: a species that can be created, or a locked slot.
struct SpecieModel : ItemDataModel {
    ClassType type = ClassType::None;
    int index = -1;
    std::string name;
    std::string background;
    vashtel::CharacterData characterData;
};
}  // namespace detail

// The three species cards of the chosen class, refilled whenever the creation model changes. Only
// the class's first three species are looked at; one that cannot be created locks its card.
class UIChooseSpeciesListController : public BaseListControlModel<CreateFighterModel> {
public:
    using SpecieModel = detail::SpecieModel;
    static constexpr int kSlots = 3;

    // The picture behind the cards, by class.
    std::vector<std::string> classTypeIcons = {"icons/classes/bulwark", "icons/classes/raider",
                                               "icons/classes/strategist", "icons/classes/sprinter"};
    std::array<SpecieModel, kSlots> items;
    // The looks the cards preview, drawn once per list.
    std::vector<vashtel::CharacterData> characterDatas;

    void RefreshItems() override;
    void Raise() override;
    std::vector<IDataModel*> GetEnumerator() override;

    static void Describe(Type<UIChooseSpeciesListController>&) {}
};

// A species card.
class UIChooseSpecieButton : public BaseItemControlModel<detail::SpecieModel> {
public:
    // Where the figure stands on the card, by class.
    std::vector<Vec2> offsets = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};

    Vec2 offset() const;
    bool IsLocked() const { return !model() || model()->characterData.SpecieIdx == -1; }
    bool IsOpen() const { return !IsLocked(); }
    std::string Name() const;
    bool selected() const { return model() && model()->selected(); }
    std::string background() const { return model() ? model()->background : ""; }
    int PreviewSpecie() const { return model() ? model()->characterData.SpecieIdx : -1; }
    vashtel::CharacterData characterData() const { return model() ? model()->characterData : vashtel::CharacterData{}; }
    // A locked card reports nothing: it has no species to choose.
    void OnSelectItem() override;

    static void Describe(Type<UIChooseSpecieButton>& type);
};

// The second step: the species of the chosen class. Entering it forgets the species chosen before.
class UIChooseSpecie : public CreationStep {
public:
    bool IsSpeciesSelected() const { return Model().CharacterData.SpecieIdx != -1; }
    void OnSpecieChangeSelection(ItemDataModel* item);
    void OnButtonNext();

    static void Describe(Type<UIChooseSpecie>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Connection selection_;
};

}  // namespace vashtel
