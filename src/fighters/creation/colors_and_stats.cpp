/*
 * Lets the player set the look of the chosen species and then pick one of the server's stat
 * options. The colour step takes its slider limits from the species' skeleton file and again from
 * the built figure, and draws a random look when it meets a different species. The stats list
 * turns the options in the shared model into cards, matching the chosen one by seed. Picking a
 * card copies its option into the model and opens the name step. Both steps work on the shared
 * model, so a change reaches other views through Raise.
 */
#include "fighters/creation/colors_and_stats.h"

#include "backend/catalogs/catalogs.h"
#include "figures/character_look.h"
#include "figures/menu_figures.h"
#include "foundation/navigation/show_behaviour.h"
#include "platform/core/random.h"
#include "platform/device/localization.h"
#include "platform/scene/content.h"
#include "platform/scene/object.h"

#include <fmt/format.h>

#include <cmath>

namespace vashtel {

void UIChooseColor::OnEnable() {
    CreationStep::OnEnable();
    Model().IsColorsSelected = false;
    // The species' own file says how many colours and parts it has, so the step works before its
    // figure is built; the figure confirms the sizes when it is.
    int species = CurrentSpecie();
    // Without a species there is no file to read, so the limits and the look stay as they are.
    if (species < 0) return;
    try {
        SpeciesLook look = SpeciesLook::FromSkeletonJson(
            nlohmann::json::parse(Content::ReadText(fmt::format("skeletons/{}.json", SkeletonName(species)))));
        TakeSizes(look.custom1Colors.size(), look.custom2Colors.size(), look.overlaySkins.size());
    } catch (const std::exception& error) {
        // A missing or malformed file does not stop the step: it goes on with the limits it had,
        // which start at 1, and the figure brings its own sizes once it is built.
        Log::Warning("No look for species {}: {}", species, error.what());
    }
    // Coming back with the same species keeps the colours the player set. Another species draws
    // anew, since the old indices may lie beyond its palettes; drawnFor_ starts at -1, so the
    // first species draws as well.
    if (drawnFor_ != species) DrawRandom();
    Raise();
}

void UIChooseColor::TakeSizes(std::size_t colors1, std::size_t colors2, std::size_t parts) {
    // Turns a count into the last index: 5 entries give 4, and 1 entry gives 0. An empty list
    // needs its own case, because 0 - 1 on an unsigned count would wrap to a huge limit.
    auto top = [](std::size_t count) { return count > 0 ? static_cast<float>(count - 1) : 0.0f; };
    MaxPrimaryColor = top(colors1);
    MaxSecondaryColor = top(colors2);
    MaxCustomizable = top(parts);
}

void UIChooseColor::OnIntanciatedCharacter(const CharacterLookController& figure) {
    TakeSizes(figure.look.custom1Colors.size(), figure.look.custom2Colors.size(), figure.look.overlaySkins.size());
    // A figure is rebuilt whenever the look changes; only the first one of a species draws.
    if (drawnFor_ != CurrentSpecie()) DrawRandom();
    Raise();
}

void UIChooseColor::DrawRandom() {
    // The added 1 brings the last index into the draw: a limit of 4 asks for Range(0, 5), which
    // yields 0 to 4.
    auto draw = [](float max) { return static_cast<float>(Random::Range(0, static_cast<int>(std::trunc(max)) + 1)); };
    vashtel::CharacterData& look = Model().CharacterData;
    look.Color1Idx = draw(MaxPrimaryColor);
    look.Color2Idx = draw(MaxSecondaryColor);
    look.EditablePartIdx = draw(MaxCustomizable);
    // Remembering the species here keeps a rebuilt figure from drawing over the player's later
    // changes.
    drawnFor_ = look.SpecieIdx;
}

void UIChooseColor::OnRandomClick() {
    // Draws without looking at drawnFor_, so the button works again and again on one species.
    DrawRandom();
    Raise();
}

void UIChooseColor::OnNextClicked() {
    Click();
    Model().IsColorsSelected = true;
    Show("RecruitmentFighter.ChooseStats");
    Model().Raise();
}

void UIChooseColor::Set(float& field, float value) {
    // The field is a reference into the shared model, which lets the three sliders share this
    // setter. The value is kept as given, fraction included; it is cut when shown and when
    // CreateFighter sends it.
    field = value;
    Raise();
}

// Cuts the fraction before adding one, so the text agrees with the index that is sent: 2.7 shows
// "3", the third entry, and goes out as index 2.
std::string UIChooseColor::OneBased(float value) { return fmt::format("{}", static_cast<int>(std::trunc(value)) + 1); }

void UIChooseColor::Describe(Type<UIChooseColor>& type) {
    using C = UIChooseColor;
    // The slider values have a getter and a setter of the same name, so the casts below are needed
    // to pick each overload.
    type.Property("MaxPrimaryColor", &C::MaxPrimaryColor)
        .Property("MaxSecondaryColor", &C::MaxSecondaryColor)
        .Property("MaxCustomizable", &C::MaxCustomizable)
        .Property("PrimaryColorValue", static_cast<float (C::*)() const>(&C::PrimaryColorValue),
                  static_cast<void (C::*)(float)>(&C::PrimaryColorValue))
        .Property("SecondaryColorValue", static_cast<float (C::*)() const>(&C::SecondaryColorValue),
                  static_cast<void (C::*)(float)>(&C::SecondaryColorValue))
        .Property("CustomizableValue", static_cast<float (C::*)() const>(&C::CustomizableValue),
                  static_cast<void (C::*)(float)>(&C::CustomizableValue))
        .Property("PrimaryColorToString", &C::PrimaryColorToString)
        .Property("SecondaryColorToString", &C::SecondaryColorToString)
        .Property("CustomizableToString", &C::CustomizableToString)
        .Property("CurrentSpecie", &C::CurrentSpecie)
        .Property("characterData", &C::characterData)
        .Method("OnRandomClick", &C::OnRandomClick)
        .Method("OnNextClicked", &C::OnNextClicked);
}

std::vector<IDataModel*> UIStatsListController::GetEnumerator() {
    const auto& offered = CreateFighterModel::Instance().statsDatas;
    // No answer counts as zero options, which gives an empty list. Option objects left over from a
    // longer answer are kept but not listed.
    std::size_t count = offered ? offered->size() : 0;
    // Cards keep pointing at their options, so an option object lives as long as the list.
    while (options_.size() < count) options_.push_back(std::make_unique<StatsOption>());
    std::vector<IDataModel*> all;
    for (std::size_t i = 0; i < count; ++i) {
        StatsOption& option = *options_[i];
        // The seed tells one option from another. This must be read before the next line
        // overwrites the card's data.
        bool fresh = option.data.seed != (*offered)[i].seed;
        option.data = (*offered)[i];
        const auto& chosen = CreateFighterModel::Instance().stats;
        bool isChosen = chosen && chosen->seed == option.data.seed;
        // The mark is written when the card took a new option or the mark is out of date. If the
        // chosen seed is 11 and the card goes from 11 to 42, isChosen turns false and the card
        // loses its mark.
        if (fresh || option.selected() != isChosen) option.selected(isChosen);
        all.push_back(&option);
    }
    return all;
}

std::string ArchetypeName(const StatsData& option) {
    // The option does not carry its archetype: it is worked out from the tiers, and its name
    // completes the translation key.
    return Localization::Get(fmt::format("Archetype_{}", BuildStatsTypeName(GetArchetypeFromTiers(option.Tiers))));
}

std::string UIStatsComponent::BuildType() const { return model() ? ArchetypeName(model()->data) : ""; }

std::string UIStatsComponent::classIcon() const {
    const auto& icons = CharacterManager::Instance().Data().typeIcons;
    auto index = static_cast<std::size_t>(CreateFighterModel::Instance().CharacterData.ClassType);
    // A class without an entry in the catalog shows no icon.
    return index < icons.size() ? icons[index] : "";
}

std::string UIStatsComponent::TierImage(Stat stat) const {
    if (!model()) return "";
    // The catalog lists the plates from tier D, the lowest a stat can have.
    const auto& icons = CharacterManager::Instance().Data().tiersIcons;
    int tier = model()->data.Tiers[static_cast<std::size_t>(stat)];
    // Tier 1 is plate 0. A tier of 0 would wrap to a huge index here, and the next line turns both
    // that and a tier beyond the catalog into no image.
    auto index = static_cast<std::size_t>(tier - 1);
    return tier >= 1 && index < icons.size() ? icons[index] : "";
}

std::string UIStatsComponent::TierText(Stat stat) const {
    if (!model()) return "";
    return std::string(EnumName(static_cast<Tiers>(model()->data.Tiers[static_cast<std::size_t>(stat)])));
}

void UIStatsComponent::Describe(Type<UIStatsComponent>& type) {
    using C = UIStatsComponent;
    DescribeItem(type);
    type.Property("BuildType", &C::BuildType)
        .Property("classIcon", &C::classIcon)
        .Property("HPImage", &C::HPImage)
        .Property("STRImage", &C::STRImage)
        .Property("TOUImage", &C::TOUImage)
        .Property("AGIImage", &C::AGIImage)
        .Property("ACCImage", &C::ACCImage)
        .Property("SPEImage", &C::SPEImage)
        .Property("HPText", &C::HPText)
        .Property("STRText", &C::STRText)
        .Property("TOUText", &C::TOUText)
        .Property("AGIText", &C::AGIText)
        .Property("ACCText", &C::ACCText)
        .Property("SPEText", &C::SPEText)
        .Property("selected", &C::selected)
        .Property("scale", &C::scale);
}

void UIChooseStats::OnEnable() {
    // With no option stored, statsSelected is false and the list marks no card, so the player has
    // to pick again after coming back.
    Model().stats.reset();
    CreationStep::OnEnable();
    if (auto* list = GetObject().GetComponentInChildren<UIStatsListController>(true)) {
        selection_ = list->onValueChange.Connect([this](ItemDataModel* item) { OnStatsSelectinChanged(item); });
    }
}

void UIChooseStats::OnDisable() {
    // Ends the list's calls into this step while it is disabled.
    selection_ = {};
    CreationStep::OnDisable();
}

std::string UIChooseStats::SelectedArchetype() const { return Model().stats ? ArchetypeName(*Model().stats) : ""; }

void UIChooseStats::OnReroll() {
    Click();
    // Unlike a class choice, a reroll does not empty statsDatas, so the old cards stay until the
    // answer replaces them. GetStats also clears the fighter's name when the answer comes.
    Spawn(CreateFighterModel::GetStats(4));
    Model().Raise();
}

void UIChooseStats::OnStatsSelectinChanged(ItemDataModel* item) {
    auto* option = dynamic_cast<StatsOption*>(item);
    if (option) {
        // Stored as a copy, because the list reuses its option objects and a later draw overwrites
        // their data.
        Model().stats = option->data;
    } else {
        Model().stats.reset();
    }
    Raise();
    // Runs for a cleared selection too, but stops there at the statsSelected check, so only a real
    // pick opens the name step.
    OnButtonNext();
}

void UIChooseStats::OnButtonNext() {
    // The name step needs an option: without one the step stays.
    if (!statsSelected()) return;
    Show("ChooseName");
}

void UIChooseStats::OnDetailedStats() {
    Click();
    Show("RecruitmentFighter.ChooseStats.DetailedStats");
}

void UIChooseStats::OnCloseDetails() {
    if (RootShowBehaviour* root = RootShowBehaviour::Instance())
        root->Hide("RecruitmentFighter.ChooseStats.DetailedStats");
}

void UIChooseStats::Describe(Type<UIChooseStats>& type) {
    using C = UIChooseStats;
    // Here the binding "selected" is the archetype's text, empty while nothing is picked; on an
    // option card the same name is a bool.
    type.Property("statsSelected", &C::statsSelected)
        .Property("selected", &C::SelectedArchetype)
        .Method("OnReroll", &C::OnReroll)
        .Method("OnButtonNext", &C::OnButtonNext)
        .Method("OnDetailedStats", &C::OnDetailedStats)
        .Method("OnCloseDetails", &C::OnCloseDetails);
}

}  // namespace vashtel
