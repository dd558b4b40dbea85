/*
 * Feeds a sample scene with generated items and a volume, and turns its buttons into navigation
 * calls and a question box. The controls read the model through model() and fall back to neutral
 * values while there is none. The Describe methods publish getters, setters and actions by name,
 * which is how content reaches them. Navigation goes through the RootShowBehaviour instance, and
 * without one the actions do nothing and the shown-state queries answer false.
 */
#include "foundation/sample/kit_sample.h"

#include "foundation/navigation/show_behaviour.h"
#include "foundation/overlays/message_box.h"

#include <cmath>

namespace vashtel {

KitSampleModel::KitSampleModel() {
    static const char* const kNames[] = {"Katana", "Bo staff", "Kama", "Tonfa", "Nunchaku", "Sai", "Naginata"};
    for (int i = 0; i < kItems; ++i) {
        auto item = std::make_unique<KitItem>();
        item->name = std::string(kNames[i % 7]) + " " + std::to_string(i + 1);
        // Gives a fixed spread from 100 to 999: index 0 has 100, index 24 has 988, and index 25
        // wraps to 125, since 925 % 900 is 25. As 37 and 900 share no factor, no two of the 250
        // items have the same power.
        item->power = 100 + (i * 37) % 900;
        items.push_back(std::move(item));
    }
}

float KitSampleControl::Volume() const { return model() ? model()->volume : 0; }

void KitSampleControl::SetVolume(float volume) {
    if (!model()) return;
    model()->volume = volume;
    // Raised after the write, so whatever reads Volume in response gets the new value.
    model()->Raise();
}

// Rounds to the nearest percent: 0.6 gives "60 %", and 0.556 gives "56 %" where a plain cast would
// give 55.
std::string KitSampleControl::VolumeText() const { return std::to_string(int(std::lround(Volume() * 100))) + " %"; }

void KitInventory::SelectItem(IDataModel* item, bool click) {
    BaseListControlModel<KitSampleModel>::SelectItem(item, click);
    // Chosen depends on the selection the base call has just changed, so the raise has to follow
    // it.
    Raise();
}

void KitInventory::Describe(Type<KitInventory>& type) { type.Property("Chosen", &KitInventory::Chosen); }

// Takes the first selected item in model order. No model gives an empty text, while a model
// without a selection gives the placeholder.
std::string KitInventory::Chosen() const {
    if (!model()) return "";
    for (const auto& item : model()->items) {
        if (item->selected()) return item->name;
    }
    return "Nothing chosen";
}

bool KitSampleControl::FighterShown() const {
    RootShowBehaviour* root = RootShowBehaviour::Instance();
    return root && root->IsActive("Fighter");
}

void KitSampleControl::OnOpenFighter() {
    if (RootShowBehaviour* root = RootShowBehaviour::Instance()) root->Show("Fighter", true);
}

void KitSampleControl::OnOpenVault() {
    if (RootShowBehaviour* root = RootShowBehaviour::Instance()) root->Show("Kit.Vault", false);
}

void KitSampleControl::OnCloseVault() {
    if (RootShowBehaviour* root = RootShowBehaviour::Instance()) root->Hide("Kit.Vault");
}

void KitSampleControl::OnBack() {
    if (RootShowBehaviour* root = RootShowBehaviour::Instance()) root->Back();
}

void KitSampleControl::OnAsk() {
    // Only the accept action counts an answer; the cancel button is given an empty action.
    MessageBox::ShowAcceptCancelBodyRaw("MSG_Warning", "Release Katana 1 from the roster? It cannot be undone.",
                                        "UI_General_Accept", [this] { ++answers; }, "UI_General_Cancel", {});
}

void KitSampleControl::Describe(Type<KitSampleControl>& type) {
    type.Property("Volume", &KitSampleControl::Volume, &KitSampleControl::SetVolume)
        .Property("VolumeText", &KitSampleControl::VolumeText)
        .Property("FighterShown", &KitSampleControl::FighterShown)
        .Method("OnOpenFighter", &KitSampleControl::OnOpenFighter)
        .Method("OnOpenVault", &KitSampleControl::OnOpenVault)
        .Method("OnCloseVault", &KitSampleControl::OnCloseVault)
        .Method("OnBack", &KitSampleControl::OnBack)
        .Method("OnAsk", &KitSampleControl::OnAsk);
}

// The pointers are borrowed: the model keeps ownership through its unique_ptrs, so they hold only
// as long as its items do.
std::vector<IDataModel*> KitInventory::GetEnumerator() {
    std::vector<IDataModel*> all;
    if (!model()) return all;
    for (const auto& item : model()->items) all.push_back(item.get());
    return all;
}

void KitItemCell::Describe(Type<KitItemCell>& type) {
    // The cast on OnSelectItem picks the overload without parameters, as the bare name would be
    // ambiguous.
    type.Property("Name", &KitItemCell::Name)
        .Property("Power", &KitItemCell::Power)
        .Property("Selected", &KitItemCell::Selected)
        .Method("OnSelectItem", static_cast<void (KitItemCell::*)()>(&KitItemCell::OnSelectItem));
}

bool KitTabsControl::Chosen(const char* path) {
    RootShowBehaviour* root = RootShowBehaviour::Instance();
    return root && root->IsActive(path);
}

Color KitTabsControl::LabelColor(bool chosen) {
    // Dividing by 255.0f keeps the fractions, so 0xC4 (196) becomes about 0.77; integer division
    // would give 0.
    return chosen ? Color{1, 1, 1, 1} : Color{0xC4 / 255.0f, 0xB5 / 255.0f, 0xF0 / 255.0f, 1};
}

void KitTabsControl::OnDetails() {
    if (RootShowBehaviour* root = RootShowBehaviour::Instance()) root->Show("Fighter.Details", false);
}

void KitTabsControl::OnWeapons() {
    if (RootShowBehaviour* root = RootShowBehaviour::Instance()) root->Show("Fighter.Weapons", false);
}

void KitTabsControl::Describe(Type<KitTabsControl>& type) {
    type.Property("DetailsChosen", &KitTabsControl::DetailsChosen)
        .Property("WeaponsChosen", &KitTabsControl::WeaponsChosen)
        .Property("DetailsLabel", &KitTabsControl::DetailsLabel)
        .Property("WeaponsLabel", &KitTabsControl::WeaponsLabel)
        .Method("OnDetails", &KitTabsControl::OnDetails)
        .Method("OnWeapons", &KitTabsControl::OnWeapons);
}

void RegisterKitSampleTypes() {
    Types::Register<Component>("Component");
    // Registered ahead of the four controls, which name it as their base.
    Types::Register<BaseControlModel<>, Component>("BaseControlModel");
    Types::Register<KitSampleControl, BaseControlModel<>>("KitSampleControl");
    Types::Register<KitInventory, BaseControlModel<>>("KitInventory");
    Types::Register<KitItemCell, BaseControlModel<>>("KitItemCell");
    Types::Register<KitTabsControl, BaseControlModel<>>("KitTabsControl");
}

}  // namespace vashtel
