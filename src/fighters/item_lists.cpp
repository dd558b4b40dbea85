/*
 * Rebuilds the lists of skills, spirits, skins and stat explanations. Each `RefreshItems` restarts
 * its row pool with `Begin`, walks a table, a fixed set of keys or the fighter's own records, and
 * fills reused rows; the selecting lists then settle which row is chosen. Spirits and skins each
 * use one template for both halves of their table, with `OwnedRows` picking the half. The
 * selecting lists read the shared `SelectedFighterData`, whose `currentSpiritID` also ties the
 * spirit lists and the spirit explanations to the same spirit.
 */
#include "fighters/item_lists.h"

#include "backend/catalogs/catalogs.h"
#include "backend/models/table_lookups.h"
#include "backend/tables/table_cache.h"
#include "fighters/bound_key.h"
#include "fighters/item_kinds.h"
#include "fighters/item_stats.h"
#include "fighters/notifications.h"
#include "platform/core/log.h"
#include "platform/device/localization.h"

#include <algorithm>

namespace vashtel {

using namespace fighter_screens;

namespace {
// The returned reference is to one static string that the next call overwrites, so copy it to keep
// it across a change of fighter. A fighter without an id gives an empty string.
const std::string& FighterId() {
    static std::string id;
    id = SelectedFighterData::Instance().Id.value_or("");
    return id;
}

// An id the table lacks ranks as 0.
int SkillRarity(const std::string& id) {
    const Skills::Skill* skill = CacheableData<Skills>::Instance().GetById(id);
    return skill ? static_cast<int>(skill->Rarity) : 0;
}

// `Selected` and `SetSelected` are inherited, so their pointers name the base class; the casts
// turn them into members of `Self` and fix which signature is meant.
template <class Self>
void DescribeSelected(Type<Self>& type) {
    type.Property("selected", static_cast<std::string (Self::*)() const>(&Self::Selected),
                  static_cast<void (Self::*)(std::string)>(&Self::SetSelected));
    DescribeSelection(type);
}
}  // namespace

void UIAllSkillListController::RefreshItems() {
    const auto& fighter = SelectedFighterData::Instance();
    // These hold pointers to pool rows. The pool allocates each row separately, so adding more
    // rows does not move the earlier ones.
    std::vector<UIInventoryDataModel*> unlocked, locked;
    rows.Begin();
    for (const Skills::Skill& skill : CacheableData<Skills>::Instance().data) {
        if (!skill.Active) continue;
        if (skill.ClassType != ClassType::All && skill.ClassType != fighter.CharacterData.ClassType) continue;
        auto& row = rows.Add();
        row.id = skill.ID;
        row.notification = NotificationsController::Instance().GetSkillNotification(FighterId(), skill.ID);
        if (Contains(fighter.Skills, skill.ID)) {
            unlocked.push_back(&row);
            // With nothing selected, the first learnt skill in table order is taken. This happens
            // before the sort, so it need not be the top row.
            if (selected.empty()) selected = skill.ID;
        } else {
            locked.push_back(&row);
        }
    }
    auto byRarity = [](const auto* a, const auto* b) { return SkillRarity(a->id) < SkillRarity(b->id); };
    // `std::sort` does not keep the order of equal elements, so skills of the same rarity have no
    // promised order among themselves.
    std::sort(unlocked.begin(), unlocked.end(), byRarity);
    std::sort(locked.begin(), locked.end(), byRarity);
    // Only the display order is replaced here; the pool still owns the rows and reuses them after
    // the next `Begin`.
    rows.items = unlocked;
    rows.items.insert(rows.items.end(), locked.begin(), locked.end());
    SelectRow(selected);
}

void UIAllSkillListController::Describe(Type<UIAllSkillListController>& type) {
    using C = UIAllSkillListController;
    BoundKey(type, "selected", &C::Selected, &C::StoreSelected);
    DescribeSelection(type);
}

void UIUnlockedSkillListController::RefreshItems() {
    rows.Begin();
    // Only the id is filled in, since the skill cell looks up icon, frame and ownership from it.
    for (const std::string& id : SelectedFighterData::Instance().Skills) rows.Add().id = id;
    SelectRow(selected);
}

void UIUnlockedSkillListController::Describe(Type<UIUnlockedSkillListController>& type) {
    using C = UIUnlockedSkillListController;
    BoundKey(type, "selected", &C::Selected, &C::StoreSelected);
    type.Property("isEmpty", &C::IsEmpty);
    DescribeSelection(type);
}

template <bool OwnedRows>
void SpiritList<OwnedRows>::RefreshItems() {
    // The list follows the spirit the tab views.
    SpiritKind::ViewDefault();
    // The shared id overrides the list's own selection, and an empty one leaves that selection
    // alone.
    if (!SelectedFighterData::currentSpiritID.empty()) selected = SelectedFighterData::currentSpiritID;
    const auto& fighter = SelectedFighterData::Instance();
    const auto& catalog = SpiritsManager::Instance().Data();
    rows.Begin();
    for (const Spirits::Spirit& spirit : CacheableData<Spirits>::Instance().data) {
        const LeveledItem* owned = Owned(fighter.Spirits, spirit.ID);
        // Keeps a spirit only when its ownership matches the list, so `owned` cannot be null in
        // the `OwnedRows` branch below.
        if (!spirit.Active || (owned != nullptr) != OwnedRows) continue;
        auto& row = rows.Add();
        row.id = spirit.ID;
        row.owned = OwnedRows;
        row.rarity = static_cast<int>(spirit.Rarity);
        const SpiritsItem* item = catalog.GetSpiritById(spirit.ID);
        row.image = item ? item->spiritIcon : "";
        row.frame = FrameOf(catalog.frames, row.rarity);
        if constexpr (OwnedRows) {
            row.level = owned->lvl;
            row.equipped = fighter.HasSpirit() && fighter.EquippedSpirit.id == spirit.ID;
            row.notification = NotificationsController::Instance().GetSpiritNotification(FighterId(), spirit.ID);
        }
        // Reached with an empty selection only when no shared id was set; the first row kept then
        // becomes the choice.
        if (selected.empty()) SetSelected(spirit.ID);
    }
    SelectRow(selected);
}

void UIOwnedSpiritsListController::Describe(Type<UIOwnedSpiritsListController>& type) {
    DescribeSelected(type);
    type.Property("isEmpty", &UIOwnedSpiritsListController::IsEmpty);
}
void UINotOwnedSpiritsListController::Describe(Type<UINotOwnedSpiritsListController>& type) { DescribeSelected(type); }

template <bool OwnedRows>
void SkinList<OwnedRows>::RefreshItems() {
    rows.Begin();
    // An exception ends the rebuild with a warning. Rows added up to then stay in the list, and
    // the selection step is skipped.
    try {
        const auto& fighter = SelectedFighterData::Instance();
        const auto& look = fighter.CharacterData;
        const Species::Specie* species = Species::GetByIdx(look.SpecieIdx);
        const FightersScriptableData* looks = species ? SpeciesLooks(species->FileName) : nullptr;
        // Skins wear the kit's rarity frames; the base skin, which no catalog draws, the wardrobe's icon.
        const auto& frames = WeaponManager::Instance().Data().frames;
        // An unknown species leaves `looks` null, so its skins get an empty image while the base
        // skin still gets its fixed icon.
        auto iconOf = [&](const std::string& id) {
            const auto* skin = looks ? looks->GetSkinById(id) : nullptr;
            return skin ? skin->icon : std::string(id == "Base" ? "icons/rewards/attirebasic" : "");
        };
        const std::string equipped = WornSkin(look);
        if constexpr (OwnedRows) {
            // The base skin is in no attire table, so it is added by hand, ahead of the others and
            // with rarity 0.
            auto& base = rows.Add();
            base.id = "Base";
            base.owned = true;
            base.equipped = equipped == "Base";
            base.image = iconOf("Base");
            base.frame = FrameOf(frames, 0);
        }
        for (const Attires::Attire* attire : Attires::GetAttiresBySpecie(look.SpecieIdx)) {
            // One test serves both lists: the owned list skips attires outside the wardrobe, the
            // other skips those inside it.
            if (Contains(fighter.Wardrobe, attire->ID) != OwnedRows) continue;
            auto& row = rows.Add();
            row.id = attire->ID;
            row.owned = OwnedRows;
            row.rarity = static_cast<int>(attire->Rarity);
            row.image = iconOf(attire->ID);
            row.frame = FrameOf(frames, row.rarity);
            if constexpr (OwnedRows) {
                row.equipped = equipped == attire->ID;
                row.notification = NotificationsController::Instance().GetWardrobeNotification(FighterId(), attire->ID);
            }
        }
        if constexpr (OwnedRows) {
            // The worn skin is chosen; with no skin worn, or one the species lacks, the base one.
            auto* worn = rows.Find(equipped);
            // `front` is the base row added above, so there is a row to fall back on even with an
            // empty wardrobe.
            SelectItem(worn ? worn : rows.items.front(), true);
        } else {
            SelectRow(selected);
        }
    } catch (const std::exception& failure) {
        Log::Warning("The wardrobe list stopped: {}", failure.what());
    }
}

// An absent id and an empty one both mean "Base", the same id the owned list gives its base row,
// so the two compare equal.
std::string WornSkin(const CharacterData& look) {
    return look.EquippedSkin && !look.EquippedSkin->empty() ? *look.EquippedSkin : "Base";
}

void UIOwnedSkinsListController::Describe(Type<UIOwnedSkinsListController>& type) { DescribeSelected(type); }
// Asks the attire table and the wardrobe instead of the rows, so the answer does not wait for a
// rebuild. A species without attires counts as empty too.
bool UINotOwnedSkinsListController::IsEmpty() const {
    const auto& fighter = SelectedFighterData::Instance();
    for (const Attires::Attire* attire : Attires::GetAttiresBySpecie(fighter.CharacterData.SpecieIdx)) {
        if (!Contains(fighter.Wardrobe, attire->ID)) return false;
    }
    return true;
}

void UINotOwnedSkinsListController::Describe(Type<UINotOwnedSkinsListController>& type) {
    DescribeSelected(type);
    type.Property("isEmpty", &UINotOwnedSkinsListController::IsEmpty);
}

// The template bodies are in this source file, so both variants are instantiated here for the
// classes the header derives from them.
template class SpiritList<true>;
template class SpiritList<false>;
template class SkinList<true>;
template class SkinList<false>;

// One key gives three texts: "Weapon_Stats_" with "Block" reads `Weapon_Stats_Block`,
// `Weapon_Stats_Block_Expanded` and `Weapon_Stats_Block_Description`. They are resolved now, so a
// change of language shows only after a rebuild.
void StatDescriptionList::Add(const std::string& prefix, const std::string& key, const std::string& image) {
    auto& row = rows.Add();
    row.Name = Localization::Get(prefix + key);
    row.Expanded = Localization::Get(prefix + key + "_Expanded");
    row.Description = Localization::Get(prefix + key + "_Description");
    row.Image = image;
}

void UIFighterStatsDescriptionListController::RefreshItems() {
    rows.Begin();
    const auto& icons = CharacterManager::Instance().Data().stats;
    // The loop casts the counter to `Stat`, so the primary stats have to stay the first six
    // values, 0 to 5, and the icons have to follow the same order.
    int count = OnlyPrimary ? 6 : StatCount;
    for (int stat = 0; stat < count; ++stat)
        Add("Stats_Info_", std::string(EnumName(static_cast<Stat>(stat), "None")), fighter_screens::At(icons, stat));
}

void UIFighterStatsDescriptionListController::Describe(Type<UIFighterStatsDescriptionListController>& type) {
    type.Property("OnlyPrimary", &UIFighterStatsDescriptionListController::OnlyPrimary);
}

void UISpiritStatsDescriptionListController::RefreshItems() {
    rows.Begin();
    const auto& catalog = SpiritsManager::Instance().Data();
    // These three rows are added whichever spirit is viewed, and even when none is.
    for (const char* key : {"Damage", "NumAttacks", "Initiative"}) {
        auto it = catalog.statsIcons.find(key);
        Add("Spirits_Stats_", key, it == catalog.statsIcons.end() ? "" : it->second);
    }
    const Spirits::Spirit* spirit = CacheableData<Spirits>::Instance().GetById(SelectedFighterData::currentSpiritID);
    // The rarity doubles as the index of the level to read: rarity 2 reads `Levels[2]`. An unknown
    // spirit, or a rarity beyond its levels, ends the list after the three fixed rows.
    int start = spirit ? static_cast<int>(spirit->Rarity) : -1;
    if (!spirit || start < 0 || start >= static_cast<int>(spirit->Levels.size())) return;
    const auto& level = spirit->Levels[start];
    const auto& icons = CharacterManager::Instance().Data().stats;
    for (int boost : {level.BoostA, level.BoostB}) {
        // A negative boost means no stat. With `BoostA` 3 and `BoostB` -1, the list ends up with
        // four rows.
        if (boost >= 0)
            Add("Stats_Info_", std::string(EnumName(static_cast<Stat>(boost), "None")),
                fighter_screens::At(icons, boost));
    }
}

void UISpiritStatsDescriptionListController::Describe(Type<UISpiritStatsDescriptionListController>& type) {
    using C = UISpiritStatsDescriptionListController;
    // The key can be written, but `Ignore` drops the value; the spirit shown comes from
    // `currentSpiritID`.
    type.Property("spiritID", &C::SpiritID, &C::Ignore);
}

void UIWeaponStatsDescriptionListController::RefreshItems() {
    rows.Begin();
    const auto& icons = WeaponManager::Instance().Data().statsIcons;
    // The texts name two stats shorter than the catalog's icons do.
    static constexpr std::pair<const char*, const char*> kStats[] = {
        {"Durability", "Durability"}, {"Damage", "Damage"},     {"Critical", "CritPercentage"},
        {"Disarm", "Disarmament"},    {"Handling", "Handling"}, {"Block", "Block"},
        {"Weight", "Weight"}};
    for (const auto& [key, icon] : kStats) {
        // The text key and the icon key are separate: "Disarm" names the texts while "Disarmament"
        // finds the icon. A missing icon leaves the image empty but keeps the row.
        auto it = icons.find(icon);
        Add("Weapon_Stats_", key, it == icons.end() ? "" : it->second);
    }
}

void UIWeaponStatsDescriptionListController::Describe(Type<UIWeaponStatsDescriptionListController>&) {}

}  // namespace vashtel
