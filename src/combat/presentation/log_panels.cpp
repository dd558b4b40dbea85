/*
 * Fills the combat log's panels for the two fighters: the loadout, the list of unlocked skills,
 * and the description of the chosen skill. The panel templates read the fighter from
 * Model::Instance(), so one body serves both sides. A pick in a skill list reaches the description
 * of the same fighter through the list's onValueChange, and Raise then refreshes the views. Skill
 * cells and descriptions share no state; the cells take their pictures from one catalog that is
 * read on first use.
 */
#include "combat/presentation/log_panels.h"

#include "backend/catalogs/catalogs.h"
#include "backend/catalogs/rarity_frames.h"
#include "combat/presentation/combat_scene_controller.h"
#include "combat/presentation/combat_stage.h"
#include "fighters/bound_key.h"
#include "foundation/audio/audio_manager.h"
#include "platform/core/log.h"
#include "platform/device/localization.h"
#include "platform/scene/content.h"
#include "platform/scene/object.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

namespace vashtel {

namespace {

// The tables the fight is played with: the stage's own, which every combat scene has.
const CombatTables* PlaybackTables() {
    // Null without a manager or a stage; the loadout then shows its icons with empty frames.
    auto* manager = GameManager::Instance();
    return manager && manager->Stage() ? &manager->Stage()->Tables() : nullptr;
}

// Icons and rarities are keyed by skill id, frames by the rarity's name as the JSON spells it. A
// skill's frame therefore takes two steps: id to rarity, then rarity to frame.
struct SkillCatalog {
    std::map<std::string, std::string> icons, frames;
    std::map<std::string, Rarity> rarities;
};

// Both files are read on the first call and kept until the program ends, so a later change to them
// is not seen.
const SkillCatalog& Skills() {
    static const SkillCatalog catalog = [] {
        SkillCatalog made;
        // With exceptions off, text that does not parse gives a discarded value, which is not an
        // object; the maps then stay empty and the lookups return empty strings.
        auto looks = nlohmann::json::parse(Content::ReadText("catalogs/skills.json"), nullptr, false);
        if (looks.is_object()) {
            // The copy needs a name: items() only refers to its object, and a temporary would be
            // gone before the loop read it.
            const nlohmann::json frames = looks.value("frames", nlohmann::json::object());
            for (const auto& [rarity, frame] : frames.items()) made.frames[rarity] = frame.get<std::string>();
            const nlohmann::json skills = looks.value("skills", nlohmann::json::array());
            // A skill listed twice keeps its last icon.
            for (const auto& skill : skills) made.icons[skill.value("skillEnum", "")] = skill.value("Icon", "");
        }
        auto registry = nlohmann::json::parse(Content::ReadText("catalogs/skill_registry.json"), nullptr, false);
        if (registry.is_array()) {
            // An entry without a rarity counts as 0, which still puts the skill in the map and so
            // makes it known to Frame.
            for (const auto& skill : registry)
                made.rarities[skill.value("skill", "")] = static_cast<Rarity>(skill.value("rarity", 0));
        }
        return made;
    }();
    return catalog;
}

}  // namespace

std::string SkillLooks::Icon(const std::string& skillId) {
    auto found = Skills().icons.find(skillId);
    return found == Skills().icons.end() ? std::string() : found->second;
}

// Needs the skill in the registry; being in skills.json alone gives an empty frame, which
// UILogSkillItemController::Raise takes as an unknown skill.
std::string SkillLooks::Frame(const std::string& skillId) {
    auto found = Skills().rarities.find(skillId);
    return found == Skills().rarities.end() ? std::string() : RarityFrame(Skills().frames, found->second);
}

// Takes each icon from the item catalogs but each rarity from the tables of the fight, so an item
// known to only one of them gets only its icon or only its frame.
template <class Model>
void LogWeaponsPanel<Model>::Raise() {
    this->CheckInstance();
    const FighterData& fighter = Model::Instance();
    const CombatTables* tables = PlaybackTables();
    const auto& catalog = WeaponManager::Instance().Data();
    std::string* images[] = {&weapon1Image, &weapon2Image, &weapon3Image};
    std::string* frames[] = {&weapon1Frame, &weapon2Frame, &weapon3Frame};
    // With two weapons only slots 0 and 1 are written; with five, the last two are ignored, as
    // there are three pairs of fields.
    for (int slot = 0; slot < std::min(3, Weapons()); ++slot) {
        // A weapon without an id is looked up as an empty string instead of being skipped, so its
        // slot is still rewritten.
        const std::string id = fighter.EquippedWeapons[static_cast<std::size_t>(slot)].id.value_or("");
        const WeaponItem* item = catalog.GetWeaponById(id);
        *images[slot] = item ? item->weaponIcon : std::string();
        const auto* row = tables ? tables->weapons.GetById(id) : nullptr;
        *frames[slot] = row ? RarityFrame(catalog.frames, row->Rarity) : std::string();
    }
    // The id is dereferenced without a test of its own and relies on HasSpirit being true only
    // when it is set.
    if (fighter.HasSpirit()) {
        const std::string& id = *fighter.EquippedSpirit.id;
        const SpiritsItem* item = SpiritsManager::Instance().Data().GetSpiritById(id);
        spiritImage = item ? item->spiritIcon : std::string();
        const auto* row = tables ? tables->spirits.GetById(id) : nullptr;
        spiritFrame = row ? RarityFrame(SpiritsManager::Instance().Data().frames, row->Rarity) : std::string();
    }
    // Comes last, so that the refresh finds the new strings.
    BaseControlModel<Model>::Raise();
}

// Registers the shared members for the concrete controller. The casts turn pointers to members of
// the template base into pointers to members of Self, the type being described.
template <class Model>
template <class Self>
void LogWeaponsPanel<Model>::DescribeLoadout(Type<Self>& type) {
    using P = LogWeaponsPanel<Model>;
    BoundKey(type, "isWeapon1Equipped", &P::isWeapon1Equipped);
    BoundKey(type, "isWeapon2Equipped", &P::isWeapon2Equipped);
    BoundKey(type, "isWeapon3Equipped", &P::isWeapon3Equipped);
    BoundKey(type, "isSpiritEquipped", &P::isSpiritEquipped);
    type.Property("weapon1Image", static_cast<std::string Self::*>(&P::weapon1Image))
        .Property("weapon2Image", static_cast<std::string Self::*>(&P::weapon2Image))
        .Property("weapon3Image", static_cast<std::string Self::*>(&P::weapon3Image))
        .Property("weapon1Frame", static_cast<std::string Self::*>(&P::weapon1Frame))
        .Property("weapon2Frame", static_cast<std::string Self::*>(&P::weapon2Frame))
        .Property("weapon3Frame", static_cast<std::string Self::*>(&P::weapon3Frame))
        .Property("spiritImage", static_cast<std::string Self::*>(&P::spiritImage))
        .Property("spiritFrame", static_cast<std::string Self::*>(&P::spiritFrame));
}

void UILogF1WeaponsController::Describe(Type<UILogF1WeaponsController>& type) { DescribeLoadout(type); }
void UILogF2WeaponsController::Describe(Type<UILogF2WeaponsController>& type) { DescribeLoadout(type); }

// Rebuilds the order of the list but reuses the items. If the skills go from A, B to B, A's item
// leaves `items` yet stays in made_, so a cell still holding it does not dangle.
template <class Model>
void LogSkillList<Model>::RefreshItems() {
    items.clear();
    for (const std::string& id : Model::Instance().Skills) {
        // For a new id the map inserts a null pointer, which the next lines fill; a known id gives
        // back its earlier item.
        auto& item = made_[id];
        if (!item) {
            item = std::make_unique<UIInventoryDataModel>();
            item->id = id;
        }
        // A rebuilt list starts with nothing chosen, as a list of new items would.
        if (item->selected()) item->selected(false);
        items.push_back(item.get());
    }
    // Selection waits until the list is complete, because it is reported to listeners. Only the
    // first match is selected; a name that matches nothing leaves the list without a choice.
    for (UIInventoryDataModel* item : items) {
        if (item->id == selected) {
            this->SelectItem(item, true);
            break;
        }
    }
}

// The vector is the caller's own, but the pointers in it still belong to made_.
template <class Model>
std::vector<IDataModel*> LogSkillList<Model>::GetEnumerator() {
    return {items.begin(), items.end()};
}

template <class Model>
template <class Self>
void LogSkillList<Model>::DescribeList(Type<Self>& type) {
    type.Property("selected", static_cast<std::string Self::*>(&LogSkillList<Model>::selected));
    type.Property("isEmpty", static_cast<bool (Self::*)() const>(&LogSkillList<Model>::IsEmpty));
}

void UIF1UnlockedSkillListController::Describe(Type<UIF1UnlockedSkillListController>& type) { DescribeList(type); }
void UIF2UnlockedSkillListController::Describe(Type<UIF2UnlockedSkillListController>& type) { DescribeList(type); }

// Refreshes the cell only when it has an item and that item's skill has a frame.
void UILogSkillItemController::Raise() {
    UIInventoryDataModel* item = model();
    if (!item) return;
    // A skill that the catalogs lack ends the refresh, as an unknown row would.
    const std::string icon = SkillLooks::Icon(item->id);
    const std::string frame = SkillLooks::Frame(item->id);
    // Tested before any field is written, so a cell that stops here keeps its earlier image, frame
    // and owned flag together.
    if (frame.empty()) return;
    // A missing icon alone does not stop the refresh: the earlier image stays while the frame and
    // the flag change.
    if (!icon.empty()) Image = icon;
    Frame = frame;
    const auto& mine = SharedSelected().Skills;
    owned = std::ranges::find(mine, item->id) != mine.end();
    BaseItemControlModel<UIInventoryDataModel>::Raise();
}

void UILogSkillItemController::Describe(Type<UILogSkillItemController>& type) {
    using C = UILogSkillItemController;
    DescribeItem(type);
    type.Property("selected", &C::selected)
        .Property("owned", &C::owned)
        .Property("Image", &C::Image)
        .Property("Frame", &C::Frame);
}

// Built from shown_ and not skillID, so the text survives the closing. For an id "Dash" the keys
// are "Skill_Dash" here and "Skill_Dash_Desc" in Description.
template <class Model>
std::string LogSkillDescription<Model>::Name() const {
    return shown_.empty() ? std::string() : Localization::Get("Skill_" + shown_);
}

template <class Model>
std::string LogSkillDescription<Model>::Description() const {
    return shown_.empty() ? std::string() : Localization::Get("Skill_" + shown_ + "_Desc");
}

// Opens the description of a newly picked skill or closes the open one. Picking A, then B, then B
// again sets skillID to A, B and empty, while shown_ ends as B.
template <class Model>
void LogSkillDescription<Model>::OnSkillChangeSelection(ItemDataModel* item) {
    auto* skill = dynamic_cast<UIInventoryDataModel*>(item);
    if (!skill) return;
    if (skill->id != skillID) {
        skillID = skill->id;
        shown_ = skillID;
        this->Raise();
    } else {
        // The same skill again closes its description, without telling the views.
        skillID.clear();
    }
}

template <class Model>
void LogSkillDescription<Model>::OnEnable() {
    BaseControlModel<Model>::OnEnable();
    // Enabling twice must not leave two handlers: the second would see the skill just opened as a
    // repeat and close it.
    connections_.Clear();
    // The search starts at the top object because the list need not lie under this panel. The
    // Model argument keeps it to the same fighter's list; if none is found, only taps on the
    // description are handled.
    if (auto* skills = this->GetObject().Top().template GetComponentInChildren<LogSkillList<Model>>(true)) {
        connections_ += skills->onValueChange.Connect([this](ItemDataModel* item) { OnSkillChangeSelection(item); });
    }
}

// The handler captures this panel, so it is dropped while the panel is disabled.
template <class Model>
void LogSkillDescription<Model>::OnDisable() {
    connections_.Clear();
    BaseControlModel<Model>::OnDisable();
}

// Unlike a repeated pick, a tap does refresh the views. With skillID empty, the next pick of the
// same skill opens it again.
template <class Model>
void LogSkillDescription<Model>::OnDescriptionClicked() {
    skillID.clear();
    this->Raise();
}

template <class Model>
template <class Self>
void LogSkillDescription<Model>::DescribeDescription(Type<Self>& type) {
    using D = LogSkillDescription<Model>;
    BoundKey(type, "Name", &D::Name);
    BoundKey(type, "Description", &D::Description);
    BoundKey(type, "HasSkillSelected", &D::HasSkillSelected);
    type.Property("skillID", static_cast<std::string Self::*>(&D::skillID))
        .Method("OnDescriptionClicked", static_cast<void (Self::*)()>(&D::OnDescriptionClicked));
}

void UILogF1SkillsPanelController::Describe(Type<UILogF1SkillsPanelController>& type) { DescribeDescription(type); }
void UILogF2SkillsPanelController::Describe(Type<UILogF2SkillsPanelController>& type) { DescribeDescription(type); }

// The template members are defined in this source file, so other files can link only against the
// models instantiated here; a further model needs its own three lines.
template class LogWeaponsPanel<LogFighter1Data>;
template class LogWeaponsPanel<LogFighter2Data>;
template class LogSkillList<LogFighter1Data>;
template class LogSkillList<LogFighter2Data>;
template class LogSkillDescription<LogFighter1Data>;
template class LogSkillDescription<LogFighter2Data>;

}  // namespace vashtel
