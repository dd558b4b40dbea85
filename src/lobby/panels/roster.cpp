/*
 * Shows the house's four fighter slots and acts on the one that is chosen. The list turns the
 * fighters, the house level and the slot table into cells whose id is a fighter id, "Locked" or
 * "Unlocked"; the item controllers and the panel both read their state from that id. Choosing a
 * cell opens recruitment or the fighter's own panel, and deleting one asks first and then calls
 * the backend. The two marker words share a field with real ids, so they have to be tested before
 * an id is looked up.
 */
#include "lobby/panels/roster.h"

#include "backend/catalogs/catalogs.h"
#include "backend/gateway/cloud_functions.h"
#include "backend/models/scene_manager.h"
#include "backend/tables/statics.h"
#include "backend/tables/table_cache.h"
#include "fighters/notifications.h"
#include "figures/menu_figures.h"
#include "foundation/overlays/message_box.h"
#include "lobby/leagues/ui_calls.h"
#include "platform/core/text_format.h"
#include "platform/device/localization.h"
#include "platform/scene/object.h"

namespace vashtel {

namespace {

const std::vector<Statics::Slot>& Slots() { return CacheableData<Statics>::Instance().Slots; }

// Returns null for an index outside the table, which includes the -1 that OnDeleteItem passes when
// the house has no fighters. Callers turn null into an empty text, a zero or false.
const Statics::Slot* SlotRow(int index) {
    const auto& slots = Slots();
    return index >= 0 && index < static_cast<int>(slots.size()) ? &slots[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

void UIRosterListController::selected(std::string id) {
    selected_ = std::move(id);
    Raise();
}

void UIRosterListController::RefreshItems() {
    items_.Clear();
    const auto& fighters = FighterData::fighters;
    int level = SharedDojo().Level;
    // Rows count wherever they stand in the table, so the open slots are simply those the level reaches.
    int unlocked = 0;
    for (const auto& row : Slots()) unlocked += row.level <= level ? 1 : 0;
    for (int slot = 0; slot < 4; ++slot) {
        // The fighter list can be shorter than four and can hold null entries; both count as a
        // slot without a fighter.
        bool hasFighter = slot < static_cast<int>(fighters.size()) && fighters[static_cast<std::size_t>(slot)];
        UIRosterDataModel& cell = items_.Add();
        cell.slot = slot;
        // With slot levels 1, 5, 10 and 20 and a house of level 7, unlocked is 2, so slots 0 and 1
        // are open and slots 2 and 3 are locked. This test comes first, so a slot above the house
        // level reads "Locked" even when a fighter stands in it.
        if (ByHouseLevel() && slot >= unlocked) {
            cell.id = "Locked";
        } else if (hasFighter) {
            cell.id = fighters[static_cast<std::size_t>(slot)]->Id.value_or("");
        } else {
            cell.id = ByHouseLevel() ? "Unlocked" : "Locked";
        }
    }
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // The empty test matters because a fighter without an id gives its cell an empty id, which
        // would otherwise match when nothing is selected.
        bool chosen = !selected_.empty() && items_[i].id == selected_;
        if (items_[i].selected() != chosen) items_[i].selected(chosen);
    }
}

void UIRosterListController::Describe(Type<UIRosterListController>& type) {
    type.Property("selected", &UIRosterListController::selected, &UIRosterListController::selected);
}

std::string UIRosterPanelController::amount() const {
    return FormatText("{0}/4", static_cast<int>(FighterData::fighters.size()));
}

std::string UIRosterPanelController::fighterID() const { return SharedFighter().Id.value_or(""); }

// Listens to the list below this panel and then preselects the current fighter. The callback holds
// a handle and tests it, so a choice that arrives after the panel is gone does nothing.
void UIRosterPanelController::OnEnable() {
    if (auto* list = GetObject().GetComponentInChildren<UIRosterListController>(true)) {
        Handle<UIRosterPanelController> self(this);
        list_ = list->onValueChange.Connect([self](ItemDataModel* item) {
            if (self) self->OnRosterSelectionChange(item);
        });
        list->selected(fighterID());
    }
    BaseControlModelNoDataModel::OnEnable();
}

void UIRosterPanelController::OnDisable() {
    // Every enable connects again, so the connection is dropped here and a disabled panel no
    // longer reacts to choices.
    list_.Disconnect();
    BaseControlModelNoDataModel::OnDisable();
}

void UIRosterPanelController::OnClose() {
    if (auto* root = RootShowBehaviour::Instance()) root->Back();
    ui::Play(SoundType::ButtonBackClick);
}

// Both a null item and an item of another model type fail the cast and are ignored. An id that
// matches no fighter also ends without any effect.
void UIRosterPanelController::OnRosterSelectionChange(ItemDataModel* item) {
    auto* slot = dynamic_cast<UIRosterDataModel*>(item);
    if (!slot || slot->id == "Locked") return;
    if (slot->id == "Unlocked") {
        SceneManager::LoadGameScene(Scenes::SC_Recruitment);
        return;
    }
    for (const auto& fighter : FighterData::fighters) {
        if (!fighter || fighter->Id.value_or("") != slot->id) continue;
        // The chosen fighter is put into the shared selection and announced before the panel is
        // shown, so the panel finds the new fighter there when it opens.
        SharedSelected().Override(*fighter);
        SharedSelected().Raise();
        ui::Show("Fighter", true);
        return;
    }
}

void UIRosterPanelController::Describe(Type<UIRosterPanelController>& type) {
    using C = UIRosterPanelController;
    type.Property("amount", &C::amount).Property("fighterID", &C::fighterID).Method("OnClose", &C::OnClose);
}

// Searches the shared list anew on each call, so the answer follows changes to the roster. It is
// null without a model and for an id that no fighter has. The pointer belongs to the list, so use
// it at once and do not store it.
const FighterData* UIRosterItemController::Fighter() const {
    if (!model()) return nullptr;
    for (const auto& fighter : FighterData::fighters) {
        if (fighter && fighter->Id.value_or("") == model()->id) return fighter.get();
    }
    return nullptr;
}

bool UIRosterItemController::afordable() const {
    const Statics::Slot* row = model() ? SlotRow(model()->slot) : nullptr;
    // A slot without a table row is never affordable; having exactly the price is enough.
    return row && SharedDojo().Gems >= row->price;
}

std::string UIRosterItemController::Price() const {
    const Statics::Slot* row = model() ? SlotRow(model()->slot) : nullptr;
    return row ? std::to_string(row->price) : "";
}

std::string UIRosterItemController::LevelToUnlock() const {
    const Statics::Slot* row = model() ? SlotRow(model()->slot) : nullptr;
    return row ? std::to_string(row->level) : "";
}

std::string UIRosterItemController::Name() const { return Fighter() ? Fighter()->Name.value_or("") : ""; }
std::string UIRosterItemController::Level() const { return Fighter() ? std::to_string(Fighter()->Level) : ""; }

// The fighter in play cannot be released: its index is compared with the position of this cell.
bool UIRosterItemController::canBeDeleted() const { return model() && model()->slot != SharedFighter().Idx; }

// Copies the icon, look and offset of the fighter into fields before the base Raise, so that
// whatever reads them in response gets the new values.
void UIRosterItemController::Raise() {
    // An empty slot keeps the figure it showed last.
    if (const FighterData* fighter = Fighter()) {
        const auto& icons = CharacterManager::Instance().Data().typeIcons;
        int index = static_cast<int>(fighter->CharacterData.ClassType);
        // A class number outside the icon table gives no icon: with four icons, class 3 takes the
        // last and class 4 leaves the text empty.
        classIcon_ = index >= 0 && index < static_cast<int>(icons.size()) ? icons[static_cast<std::size_t>(index)] : "";
        characterData = fighter->CharacterData;
        offset = ByClass(offsets, &fighter->CharacterData);
    }
    BaseItemControlModel<UIRosterDataModel>::Raise();
}

bool UIRosterItemController::fighterNotification() const {
    // IsCreated is false without a model, so it has to stay on the left of the dereference.
    return IsCreated() && NotificationsController::Instance().GetFighterNotification(model()->id);
}

void UIRosterItemController::OnSelectItem() {
    ui::Play(SoundType::ButtonClick);
    BaseItemControlModel<UIRosterDataModel>::OnSelectItem();
}

void UIRosterItemController::OnDeleteItem() {
    ui::Play(SoundType::TrashButton);
    if (!model() || !canBeDeleted() || !IsCreated()) return;
    // What a release gives back depends on how many fighters the house keeps.
    const Statics::Slot* row = SlotRow(static_cast<int>(FighterData::fighters.size()) - 1);
    std::string body =
        FormatText(Localization::CurrentCulture(), Localization::Get("UI_ReleaseTovrin"), row ? row->release : 0);
    // The slot number is copied for the callback, since this cell may be rebuilt or gone by the
    // time the player accepts.
    int slot = model()->slot;
    MessageBox::ShowAcceptCancelBodyRaw("MSG_Warning", body, "UI_General_Accept",
                                        [slot] { Spawn(CloudFunctions::WeleaseFightewByIdx(slot)); },
                                        "UI_General_Cancel", {});
}

void UIRosterItemController::Describe(Type<UIRosterItemController>& type) {
    using C = UIRosterItemController;
    DescribeItem(type);
    type.Property("IsLocked", &C::IsLocked)
        .Property("IsUnlocked", &C::IsUnlocked)
        .Property("IsCreated", &C::IsCreated)
        .Property("afordable", &C::afordable)
        .Property("Price", &C::Price)
        .Property("LevelToUnlock", &C::LevelToUnlock)
        .Property("Name", &C::Name)
        .Property("Level", &C::Level)
        .Property("selected", &C::selected)
        .Property("canBeDeleted", &C::canBeDeleted)
        .Property("classIcon", &C::classIcon)
        .Property("fighterNotification", &C::fighterNotification)
        .Property("characterData", &C::characterData)
        .Property("offset", &C::offset)
        .Method("OnDeleteItem", &C::OnDeleteItem);
}

}  // namespace vashtel
