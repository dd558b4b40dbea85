/*
 * Carries a new fighter from the class choice to the species choice, both written into the shared
 * creation model. Choosing a class opens the species step, starts the request for that class's
 * stat options and raises the model, and the species list refills its cards when it is raised. A
 * tap on an open card reaches the species step through the list's onValueChange, which the step
 * listens to between OnEnable and OnDisable. The step then stores the species index and opens the
 * colours. The index -1 stands for "no species" throughout: in the model, in a locked card and in
 * the checks that stop the player moving on.
 */
#include "fighters/creation/class_and_species.h"

#include "backend/tables/table_cache.h"
#include "figures/menu_figures.h"
#include "platform/core/random.h"
#include "platform/device/localization.h"
#include "platform/scene/object.h"

namespace vashtel {

void UIChooseBuild::Select(ClassType type) {
    Click();
    Model().CharacterData.ClassType = type;
    OnButtonNext();
}

void UIChooseBuild::OnButtonNext() {
    CreateFighterModel& model = Model();
    Show("RecruitmentFighter.ChooseSpecie");
    model.IsClassSelected = true;
    // Options drawn for another class must not stay on offer: with this empty the option list has
    // no cards, until GetStats stores its answer and raises the model again.
    model.statsDatas.reset();
    Spawn(CreateFighterModel::GetStats(4));
    model.Raise();
}

void UIChooseBuild::Describe(Type<UIChooseBuild>& type) {
    using C = UIChooseBuild;
    type.Property("classSelected", &C::classSelected)
        .Property("BulwarkIsSelected", &C::BulwarkIsSelected)
        .Property("RaiderIsSelected", &C::RaiderIsSelected)
        .Property("StrategistIsSelected", &C::StrategistIsSelected)
        .Property("SprinterIsSelected", &C::SprinterIsSelected)
        .Property("BulwarkScale", &C::BulwarkScale)
        .Property("RaiderScale", &C::RaiderScale)
        .Property("StrategistScale", &C::StrategistScale)
        .Property("SprinterScale", &C::SprinterScale)
        .Method("SelectedBulwark", &C::SelectedBulwark)
        .Method("SelectedRaider", &C::SelectedRaider)
        .Method("SelectedStrategist", &C::SelectedStrategist)
        .Method("SelectedSprinter", &C::SelectedSprinter)
        .Method("OnButtonNext", &C::OnButtonNext);
}

void UIChooseSpeciesListController::RefreshItems() {
    CreateFighterModel* creation = model();
    if (!creation) return;
    const ClassType chosen = creation->CharacterData.ClassType;
    std::vector<const Species::Specie*> ofClass;
    for (const auto& row : CacheableData<Species>::Instance().data) {
        if (row.ClassType == chosen) ofClass.push_back(&row);
    }
    // The looks are drawn on the first refill and kept, so a card does not change colours each
    // time the model is raised. The class and species set here are placeholders that the loop
    // below overwrites in each card's copy.
    while (characterDatas.size() < kSlots) {
        vashtel::CharacterData look;
        look.ClassType = ClassType::Bulwark;
        look.SpecieIdx = 0;
        look.Color1Idx = static_cast<float>(Random::Range(0, 100));
        look.Color2Idx = static_cast<float>(Random::Range(0, 100));
        look.EditablePartIdx = static_cast<float>(Random::Range(0, 100));
        characterDatas.push_back(look);
    }
    const auto classIndex = static_cast<std::size_t>(chosen);
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        // Cards take the class's species in table order. With two species of which the second has
        // Creator unset, slot 0 is open, slot 1 is locked by the flag and slot 2 is locked because
        // there is no row.
        const Species::Specie* row = slot < ofClass.size() ? ofClass[slot] : nullptr;
        bool open = row && row->Creator;
        SpecieModel& item = items[slot];
        item.type = chosen;
        item.index = open ? row->Idx : -1;
        item.name = open ? row->Name : "";
        item.background = classIndex < classTypeIcons.size() ? classTypeIcons[classIndex] : "";
        item.characterData = characterDatas[slot];
        item.characterData.ClassType = chosen;
        // A locked slot passes its -1 on to the look, which is where the card's IsLocked reads it.
        item.characterData.SpecieIdx = item.index;
    }
    // The cards may now hold other species, so the earlier selection is dropped. Should the null
    // item reach the species step, its handler ignores it.
    SelectItem(nullptr, false);
}

void UIChooseSpeciesListController::Raise() {
    // The cards are refilled before the base raise, so that whatever reads them in answer to it
    // finds the new class's species.
    RefreshItems();
    BaseListControlModel<CreateFighterModel>::Raise();
}

std::vector<IDataModel*> UIChooseSpeciesListController::GetEnumerator() {
    std::vector<IDataModel*> all;
    all.reserve(items.size());
    // Locked cards are listed too. The pointers lead into the member array, so they hold for as
    // long as the list exists.
    for (auto& item : items) all.push_back(&item);
    return all;
}

Vec2 UIChooseSpecieButton::offset() const {
    if (!model()) return {0, 0};
    // A negative class value becomes a huge index in this cast, so the one upper bound check below
    // covers both ends.
    auto index = static_cast<std::size_t>(model()->type);
    return index < offsets.size() ? offsets[index] : Vec2{0, 0};
}

std::string UIChooseSpecieButton::Name() const {
    // IsLocked is also true without a model, so the line after this one can use model() unchecked.
    if (IsLocked()) return Localization::Get("UI_Coming_Soon");
    return SpeciesName(model()->index);
}

void UIChooseSpecieButton::OnSelectItem() {
    if (IsLocked()) return;
    BaseItemControlModel<detail::SpecieModel>::OnSelectItem();
}

void UIChooseSpecieButton::Describe(Type<UIChooseSpecieButton>& type) {
    using C = UIChooseSpecieButton;
    DescribeItem(type);
    type.Property("offset", &C::offset)
        .Property("IsLocked", &C::IsLocked)
        .Property("IsOpen", &C::IsOpen)
        .Property("Name", &C::Name)
        .Property("selected", &C::selected)
        .Property("background", &C::background)
        .Property("PreviewSpecie", &C::PreviewSpecie)
        .Property("characterData", &C::characterData);
}

void UIChooseSpecie::OnEnable() {
    CreationStep::OnEnable();
    // Until a card is tapped, -1 makes IsSpeciesSelected false, and OnButtonNext does nothing.
    Model().CharacterData.SpecieIdx = -1;
    if (auto* list = GetObject().GetComponentInChildren<UIChooseSpeciesListController>(true)) {
        selection_ = list->onValueChange.Connect([this](ItemDataModel* item) { OnSpecieChangeSelection(item); });
    }
}

void UIChooseSpecie::OnDisable() {
    // The callback holds this step's pointer, so the connection is given up while the step is
    // disabled; OnEnable makes a new one.
    selection_ = {};
    CreationStep::OnDisable();
}

void UIChooseSpecie::OnSpecieChangeSelection(ItemDataModel* item) {
    auto* card = dynamic_cast<detail::SpecieModel*>(item);
    // The cast gives null for a null item or one of another type; a negative index is a locked
    // card.
    if (!card || card->index < 0) return;
    Click();
    // The index must be stored before OnButtonNext, which checks it, and before the colour step is
    // enabled, which reads it to find the species' palettes.
    Model().CharacterData.SpecieIdx = card->index;
    OnButtonNext();
}

void UIChooseSpecie::OnButtonNext() {
    // Moving on needs a species: the step's next button is bound to IsSpeciesSelected, and a call
    // without one is ignored.
    if (!IsSpeciesSelected()) return;
    Show("RecruitmentFighter.ChooseColors");
    Model().IsRaceSelected = true;
    Model().Raise();
}

void UIChooseSpecie::Describe(Type<UIChooseSpecie>& type) {
    type.Property("IsSpeciesSelected", &UIChooseSpecie::IsSpeciesSelected)
        .Method("OnButtonNext", &UIChooseSpecie::OnButtonNext);
}

}  // namespace vashtel
