#pragma once

#include "fighters/creation/archetypes.h"
#include "fighters/creation/wizard_common.h"

#include <memory>
#include <string>
#include <vector>

namespace vashtel {

class CharacterLookController;

// The third step: the two colours and the editable part of the chosen species, by slider or at
// random. The sliders reach every entry of the species' palettes and parts.
class UIChooseColor : public CreationStep {
public:
    float MaxPrimaryColor = 1;
    float MaxSecondaryColor = 1;
    float MaxCustomizable = 1;

    float PrimaryColorValue() const { return Model().CharacterData.Color1Idx; }
    void PrimaryColorValue(float value) { Set(Model().CharacterData.Color1Idx, value); }
    float SecondaryColorValue() const { return Model().CharacterData.Color2Idx; }
    void SecondaryColorValue(float value) { Set(Model().CharacterData.Color2Idx, value); }
    float CustomizableValue() const { return Model().CharacterData.EditablePartIdx; }
    void CustomizableValue(float value) { Set(Model().CharacterData.EditablePartIdx, value); }
    std::string PrimaryColorToString() const { return OneBased(PrimaryColorValue()); }
    std::string SecondaryColorToString() const { return OneBased(SecondaryColorValue()); }
    std::string CustomizableToString() const { return OneBased(CustomizableValue()); }
    int CurrentSpecie() const { return Model().CharacterData.SpecieIdx; }
    vashtel::CharacterData characterData() const { return Model().CharacterData; }

    // The menu figure has built its look: the sliders take the sizes of its palettes and parts, and
    // a species met for the first time gets a random look.
    void OnIntanciatedCharacter(const CharacterLookController& look);
    void OnRandomClick();
    void OnNextClicked();

    static void Describe(Type<UIChooseColor>& type);

protected:
    void OnEnable() override;

private:
    void Set(float& field, float value);
    void TakeSizes(std::size_t colors1, std::size_t colors2, std::size_t parts);
    void DrawRandom();
    static std::string OneBased(float value);

    int drawnFor_ = -1;
};

// A stat option as a card of the option list.
struct StatsOption : ItemDataModel {
    StatsData data;
};

// The server's stat options for the chosen class, as cards; an answer not come yet, or a failed
// one, gives no cards.
class UIStatsListController : public BaseListControlModel<CreateFighterModel> {
public:
    std::vector<IDataModel*> GetEnumerator() override;
    static void Describe(Type<UIStatsListController>&) {}

private:
    std::vector<std::unique_ptr<StatsOption>> options_;
};

// A stat option's card: its archetype, the class, and the tiers of the six primary stats.
class UIStatsComponent : public BaseItemControlModel<StatsOption> {
public:
    std::string BuildType() const;
    std::string classIcon() const;
    std::string TierImage(Stat stat) const;
    std::string TierText(Stat stat) const;
    std::string HPImage() const { return TierImage(Stat::HP); }
    std::string STRImage() const { return TierImage(Stat::STR); }
    std::string TOUImage() const { return TierImage(Stat::TOU); }
    std::string AGIImage() const { return TierImage(Stat::AGI); }
    std::string ACCImage() const { return TierImage(Stat::ACC); }
    std::string SPEImage() const { return TierImage(Stat::SPE); }
    std::string HPText() const { return TierText(Stat::HP); }
    std::string STRText() const { return TierText(Stat::STR); }
    std::string TOUText() const { return TierText(Stat::TOU); }
    std::string AGIText() const { return TierText(Stat::AGI); }
    std::string ACCText() const { return TierText(Stat::ACC); }
    std::string SPEText() const { return TierText(Stat::SPE); }
    bool selected() const { return model() && model()->selected(); }
    Vec2 scale() const { return ChosenScale(selected()); }

    static void Describe(Type<UIStatsComponent>& type);
};

// The fourth step: one of the offered stat options, a new draw, and the detail of an option.
// Entering it forgets the option chosen before.
class UIChooseStats : public CreationStep {
public:
    bool statsSelected() const { return Model().stats.has_value(); }
    std::string SelectedArchetype() const;
    void OnReroll();
    void OnStatsSelectinChanged(ItemDataModel* item);
    void OnButtonNext();
    void OnDetailedStats();
    void OnCloseDetails();

    static void Describe(Type<UIChooseStats>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Connection selection_;
};

// The translated archetype of a stat option.
std::string ArchetypeName(const StatsData& option);

}  // namespace vashtel
