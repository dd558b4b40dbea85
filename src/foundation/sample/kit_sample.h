#pragma once

#include "foundation/binding/control.h"
#include "foundation/navigation/show_behaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace vashtel {

// The controls of the kit's sample scene, which shows every piece of the kit at work: a bound
// list of 250 items, a slider bound both ways, screens stacked on one another, a popup and the
// message box. The tests and the pictures of the kit load it.
struct KitItem : ItemDataModel {
    std::string name;
    int power = 0;
};

// The sample's items and its volume, shared by its controls.
struct KitSampleModel : BaseSingeltonizableData {
    static constexpr int kItems = 250;
    std::vector<std::unique_ptr<KitItem>> items;
    float volume = 0.6f;
    KitSampleModel();
};

class KitSampleControl : public BaseControlModel<KitSampleModel> {
public:
    float Volume() const;
    void SetVolume(float volume);
    std::string VolumeText() const;
    bool FighterShown() const;

    void OnOpenFighter();
    void OnOpenVault();
    void OnCloseVault();
    void OnBack();
    void OnAsk();

    int answers = 0;
    static void Describe(Type<KitSampleControl>& type);
};

// The list of the sample's items, which names the one chosen.
class KitInventory : public BaseListControlModel<KitSampleModel> {
public:
    std::vector<IDataModel*> GetEnumerator() override;
    void SelectItem(IDataModel* item, bool click) override;
    std::string Chosen() const;
    static void Describe(Type<KitInventory>& type);
};

class KitItemCell : public BaseItemControlModel<KitItem> {
public:
    std::string Name() const { return model() ? model()->name : ""; }
    std::string Power() const { return model() ? std::to_string(model()->power) : ""; }
    bool Selected() const { return model() && model()->selected(); }
    static void Describe(Type<KitItemCell>& type);
};

// The fighter screen's tab bar, which follows navigation: a tab is chosen while its panel is shown.
class KitTabsControl : public BaseControlModel<BaseShowBehaviour::showBehaviourDataModel> {
public:
    bool DetailsChosen() const { return Chosen("Fighter.Details"); }
    bool WeaponsChosen() const { return Chosen("Fighter.Weapons"); }
    Color DetailsLabel() const { return LabelColor(DetailsChosen()); }
    Color WeaponsLabel() const { return LabelColor(WeaponsChosen()); }
    void OnDetails();
    void OnWeapons();
    static void Describe(Type<KitTabsControl>& type);

private:
    static bool Chosen(const char* path);
    static Color LabelColor(bool chosen);
};

// Registers the sample's controls for content.
void RegisterKitSampleTypes();

}  // namespace vashtel
