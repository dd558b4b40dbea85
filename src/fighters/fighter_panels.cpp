/*
 * Drives the fighter screen: its opening, its tabs, and the panels for details, stats, skills and
 * wardrobe. The opener copies a fighter into the shared selected record, and the panels read that
 * record and write choices such as the skin back to it, raising it afterwards. The details tab
 * passes a wish to another tab through static request fields set before that tab is shown. When
 * the main panel is disabled, it starts sending the choices and then clears the selected id.
 */
#include "fighters/fighter_panels.h"

#include "backend/catalogs/catalogs.h"
#include "backend/gateway/equipment_indices.h"
#include "backend/models/table_lookups.h"
#include "backend/startup/equipment_sync.h"
#include "backend/tables/table_cache.h"
#include "fighters/item_kinds.h"
#include "fighters/item_lists.h"
#include "fighters/skill_catalog.h"
#include "platform/device/localization.h"

#include <fmt/format.h>

namespace vashtel {

using namespace fighter_screens;

namespace {
// Indexed by the template argument of IsPanelSelected and OnTabClick, so the order here has to
// match the numbers in the main panel's Describe: 0 is details, 5 is stats.
const char* const kTabs[] = {"Fighter.Details", "Fighter.Weapons",  "Fighter.Spirits",
                             "Fighter.Skills",  "Fighter.Wardrobe", "Fighter.Stats"};
}  // namespace

void UIFighterScreenOpener::OnCurrentRosterSelection() {
    Play(SoundType::ButtonClick);
    const FighterData& current = CurrentFighterData::Instance();
    auto& selected = SelectedFighterData::Instance();
    const FighterData* source = &current;
    // The roster's own entry for the current fighter is preferred as the source; with no match the
    // current record itself is copied. Entries without an id are passed over, so two missing ids
    // don't count as a match.
    for (const auto& fighter : FighterData::fighters) {
        if (fighter && fighter->Id && fighter->Id == current.Id) source = fighter.get();
    }
    // Filled before the screen is shown, so its panels find the right fighter when they open.
    selected.Override(*source);
    if (RootShowBehaviour* root = RootShowBehaviour::Instance()) root->Show("Fighter", true);
}

void UIFighterScreenOpener::Describe(Type<UIFighterScreenOpener>& type) {
    type.Method("OnCurrentRosterSelection", &UIFighterScreenOpener::OnCurrentRosterSelection);
}

template <int Tab>
bool UIFighterMainPanelController::IsPanelSelected() const {
    RootShowBehaviour* root = RootShowBehaviour::Instance();
    return root && root->IsActive(kTabs[Tab]);
}

template <int Tab>
void UIFighterMainPanelController::OnTabClick() {
    Play(SoundType::ButtonClick);
    Show(kTabs[Tab]);
}

void UIFighterMainPanelController::OnConfig() {
    Play(SoundType::ButtonClick);
    Show("Settings");
}

void UIFighterMainPanelController::GoBack() {
    if (RootShowBehaviour* root = RootShowBehaviour::Instance()) root->Back();
    Play(SoundType::ButtonBackClick);
}

void UIFighterMainPanelController::OnDisable() {
    BaseControlModel<BaseShowBehaviour::ShowBehaviourDataModel>::OnDisable();
    // The choices made on the device go to the server once the screen closes.
    [[maybe_unused]] auto sending = CloudFunctionsBehaviour::CheckDataToSend();
    // Comes after the sending has been started, while the selected record still had its id.
    SelectedFighterData::Instance().Id.reset();
}

void UIFighterMainPanelController::Describe(Type<UIFighterMainPanelController>& type) {
    using C = UIFighterMainPanelController;
    // The numbers are positions in kTabs; a tab's property and its click method must use the same
    // one.
    type.Property("IsDetailsPanelSelected", &C::IsPanelSelected<0>)
        .Property("IsWeaponsPanelSelected", &C::IsPanelSelected<1>)
        .Property("IsSpiritsPanelSelected", &C::IsPanelSelected<2>)
        .Property("IsSkillsPanelSelected", &C::IsPanelSelected<3>)
        .Property("IsWardrobePanelSelected", &C::IsPanelSelected<4>)
        .Property("IsStatsPanelSelected", &C::IsPanelSelected<5>)
        .Method("OnDetailsClick", &C::OnTabClick<0>)
        .Method("OnWeaponsClick", &C::OnTabClick<1>)
        .Method("OnSpiritsClick", &C::OnTabClick<2>)
        .Method("OnSkillsClick", &C::OnTabClick<3>)
        .Method("OnWardrobeClick", &C::OnTabClick<4>)
        .Method("OnStatsClick", &C::OnTabClick<5>)
        .Method("OnConfig", &C::OnConfig)
        .Method("GoBack", &C::GoBack);
}

void UIFighterPanelLeftButtonsController::Describe(Type<UIFighterPanelLeftButtonsController>& type) {
    using C = UIFighterPanelLeftButtonsController;
    type.Property("fighterNotification", &C::FighterNotification)
        .Property("weaponsNotification", &C::WeaponsNotification)
        .Property("spiritsNotification", &C::SpiritsNotification)
        .Property("skillsNotification", &C::SkillsNotification)
        .Property("wardrobeNotification", &C::WardrobeNotification);
}

// When the next level's threshold isn't above the present one there is no further level to fill
// towards, and the gauge shows full. The clamp keeps XP outside the level's range from overrunning
// the gauge.
float UISelectedFighterInfoController::FighterXpProgress() const {
    int start = LevelUpRewards::GetFighterLevelXP(fighter()), next = LevelUpRewards::GetFighterNextLevelXP(fighter());
    return next > start ? std::clamp(LevelUpRewards::GetFighterLevelProgress(fighter()), 0.0f, 1.0f) : 1.0f;
}

// Shows for example 150/300 on the way to a level, and the bare XP when no higher threshold
// follows.
std::string UISelectedFighterInfoController::CurrentXp() const {
    int next = LevelUpRewards::GetFighterNextLevelXP(fighter());
    if (next <= LevelUpRewards::GetFighterLevelXP(fighter())) return std::to_string(fighter().XP);
    return fmt::format("{}/{}", fighter().XP, next);
}

// The unsigned cast turns a negative class value into a huge one, so the single comparison covers
// both ends; a class without an entry gets no offset.
Vec2 UISelectedFighterInfoController::Offset() const {
    auto classType = static_cast<std::size_t>(fighter().CharacterData.ClassType);
    return classType < offsets.size() ? offsets[classType] : Vec2{0, 0};
}

void UISelectedFighterInfoController::Describe(Type<UISelectedFighterInfoController>& type) {
    using C = UISelectedFighterInfoController;
    type.Property("characterData", &C::Look)
        .Property("offset", &C::Offset)
        .Property("FighterName", &C::FighterName)
        .Property("FighterLevel", &C::FighterLevel)
        .Property("FighterXpProgress", &C::FighterXpProgress)
        .Property("CurrentXp", &C::CurrentXp);
}

// Both ids are optional, and two unset ones compare equal, so the fighter can't be selected then
// either.
bool UIFighterDetailsPanelController::CanSelectFighter() const {
    return CurrentFighterData::Instance().Id != SelectedFighterData::Instance().Id;
}

// Makes the viewed fighter the current one and returns to the main screen. The local index, the
// current record and both opponent lists are updated before navigation, because the main panel
// clears the selected id when it is disabled.
void UIFighterDetailsPanelController::OnSelectedFighter() {
    Play(SoundType::ButtonClick);
    const SelectedData& viewed = SelectedFighterData::Instance();
    EquipmentIndices::LocalSelectedFighterIdx = viewed.Idx;
    CurrentFighterData::Instance().Override(viewed);
    Raise();
    OpponetsListData::SelectResponse(viewed.Idx);
    OpponetsLeagueListData::SelectResponse(viewed.Idx);
    if (RootShowBehaviour* root = RootShowBehaviour::Instance()) {
        // Clears the root's screens before the main screen is shown, which is itself shown without
        // the screen stack.
        root->Clear(std::nullopt);
        root->Show("MainScreen", false);
    }
}

template <int Slot>
void UIFighterDetailsPanelController::OnWeaponClick() {
    Play(SoundType::ButtonClick);
    const auto& equipped = SelectedFighterData::Instance().EquippedWeapons;
    // An earlier request is dropped first, so tapping an empty slot doesn't open the tab on the
    // weapon asked for last time.
    RequestedWeapon.reset();
    // The slot may lie past the end of the loadout or hold no id; either way no request is made
    // and the tab still opens.
    if (Slot < static_cast<int>(equipped.size()) && equipped[Slot].id) RequestedWeapon = *equipped[Slot].id;
    // The weapons tab opens on the slot's weapon.
    if (RequestedWeapon) SelectedFighterData::currentWeaponID = *RequestedWeapon;
    Raise();
    Show("Fighter.Weapons");
}

// Works as OnWeaponClick does, for the single spirit: without one, the tab opens with no request.
void UIFighterDetailsPanelController::OnSpiritClick() {
    Play(SoundType::ButtonClick);
    const auto& fighter = SelectedFighterData::Instance();
    RequestedSpirit.reset();
    if (fighter.HasSpirit()) RequestedSpirit = *fighter.EquippedSpirit.id;
    if (RequestedSpirit) SelectedFighterData::currentSpiritID = *RequestedSpirit;
    Raise();
    Show("Fighter.Spirits");
}

void UIFighterDetailsPanelController::OnStastClick() {
    Play(SoundType::ButtonClick);
    Show("Fighter.Details.Stats");
}

void UIFighterDetailsPanelController::OnSkillChangeValue(UIInventoryDataModel* item) {
    if (!item) return;
    // Set before Show, because the skills panel reads the request while it is being enabled.
    RequestedSkill = item->id;
    Raise();
    Show("Fighter.Skills");
}

void UIFighterDetailsPanelController::OnSkills() {
    Play(SoundType::ButtonClick);
    // Opens the tab with no particular skill, so the panel stays on the one it showed before or,
    // if it has none, picks one in Raise.
    RequestedSkill.reset();
    Show("Fighter.Skills");
}

// The requests are static and outlive the panel. Dropping them whenever the details tab opens
// keeps an old wish from steering a later visit to another tab.
void UIFighterDetailsPanelController::OnEnable() {
    RequestedWeapon.reset();
    RequestedSpirit.reset();
    RequestedSkill.reset();
    BaseControlModel<SelectedFighterData>::OnEnable();
}

void UIFighterDetailsPanelController::Describe(Type<UIFighterDetailsPanelController>& type) {
    using C = UIFighterDetailsPanelController;
    type.Property("characterData", &C::Look)
        .Property("canSelectFighter", &C::CanSelectFighter)
        .Method("OnSelectedFighter", &C::OnSelectedFighter)
        .Method("OnWeapon1Click", &C::OnWeaponClick<0>)
        .Method("OnWeapon2Click", &C::OnWeaponClick<1>)
        .Method("OnWeapon3Click", &C::OnWeaponClick<2>)
        .Method("OnSpiritClick", &C::OnSpiritClick)
        .Method("OnStastClick", &C::OnStastClick)
        .Method("OnSkillChangeValue", &C::OnSkillChangeValue)
        .Method("OnSkills", &C::OnSkills);
}

// S is both an index into Stats and a value of Stat. The stat recorded in LastAttribute is closed
// to another upgrade, and the limit itself is excluded: a strength of 98 can still rise, one of 99
// can't, and for HP the bound is 700.
template <int S>
bool UIFighterUpgradeStatsController::CanUpgradeStat() const {
    int limit = S == static_cast<int>(Stat::HP) ? 700 : 99;
    return static_cast<int>(fighter().LastAttribute) != S && fighter().Stats[S] < limit;
}

template <int S>
void UIFighterUpgradeStatsController::OnUpgradeStat() {
    Play(SoundType::ButtonClick);
    // The chosen stat is stored before the upgrade panel opens; the path passed to Show doesn't
    // carry it.
    LastUpgradeStatResult::stat = S;
    Show("Fighter.Details.UpgradeStats");
}

void UIFighterUpgradeStatsController::Describe(Type<UIFighterUpgradeStatsController>& type) {
    using C = UIFighterUpgradeStatsController;
    // The numbers follow the order of Stats, so a change of that order has to be repeated here for
    // the properties and the methods alike.
    type.Property("canUpgrade", &C::CanUpgrade)
        .Property("canUpgradeHp", &C::CanUpgradeStat<0>)
        .Property("canUpgradeStr", &C::CanUpgradeStat<1>)
        .Property("canUpgradeTou", &C::CanUpgradeStat<2>)
        .Property("canUpgradeAgi", &C::CanUpgradeStat<3>)
        .Property("canUpgradeAcc", &C::CanUpgradeStat<4>)
        .Property("canUpgradeSpe", &C::CanUpgradeStat<5>)
        .Method("OnUpgradeHp", &C::OnUpgradeStat<0>)
        .Method("OnUpgradeStr", &C::OnUpgradeStat<1>)
        .Method("OnUpgradeTou", &C::OnUpgradeStat<2>)
        .Method("OnUpgradeAgi", &C::OnUpgradeStat<3>)
        .Method("OnUpgradeAcc", &C::OnUpgradeStat<4>)
        .Method("OnUpgradeSpe", &C::OnUpgradeStat<5>);
}

void UIFighterSkillsPanelController::SetSkillID(std::string id) {
    // Raise follows because skillDesc is looked up only there; without it the frame, rarity and
    // class would still be those of the previous skill.
    skillID = std::move(id);
    Raise();
}

std::string UIFighterSkillsPanelController::Frame() const {
    // An id without a table row leaves skillDesc null, and the texts and icons drawn from it come
    // out empty.
    return skillDesc ? FrameOf(SkillsScriptableData::Instance().frames, static_cast<int>(skillDesc->Rarity)) : "";
}

std::string UIFighterSkillsPanelController::Image() const { return SkillsScriptableData::Instance().IconOf(skillID); }

std::string UIFighterSkillsPanelController::Name() const {
    return skillID.empty() ? "" : Localization::Get(SkillsScriptableData::NameKey(skillID));
}

std::string UIFighterSkillsPanelController::Description() const {
    return skillID.empty() ? "" : Localization::Get(SkillsScriptableData::DescriptionKey(skillID));
}

std::string UIFighterSkillsPanelController::RarityText() const {
    // A rarity without an enum name falls back to the key UI_Rarity_None.
    return skillDesc ? Localization::Get("UI_Rarity_" + std::string(EnumName(skillDesc->Rarity, "None"))) : "";
}

std::string UIFighterSkillsPanelController::ClassTypeText() const {
    return skillDesc ? Localization::Get("SkillType_" + std::string(EnumName(skillDesc->ClassType, "None"))) : "";
}

std::string UIFighterSkillsPanelController::ClassIcon() const {
    return skillDesc ? fighter_screens::At(CharacterManager::Instance().Data().typeIcons,
                                           static_cast<int>(skillDesc->ClassType))
                     : "";
}

bool UIFighterSkillsPanelController::Owned() const { return Contains(SelectedFighterData::Instance().Skills, skillID); }

void UIFighterSkillsPanelController::OnSkillChangeSelection(UIInventoryDataModel* item) {
    if (!item) return;
    // The mark is cleared before the check for the same skill, so tapping the skill already shown
    // still removes its notification. Only that item is raised for it, not the panel.
    if (NotificationsController::Instance().ResetSkillNotification(SelectedFighterData::Instance().Id.value_or(""),
                                                                   item->id)) {
        item->notification = false;
        item->Raise();
    }
    if (item->id == skillID) return;
    skillID = item->id;
    Raise();
}

void UIFighterSkillsPanelController::Raise() {
    CheckInstance();
    // With no skill chosen yet the first active row of the table is shown. If no row is active the
    // id stays empty, and so do the name and the description.
    if (skillID.empty()) {
        for (const auto& row : CacheableData<Skills>::Instance().data) {
            if (row.Active) {
                skillID = row.ID;
                break;
            }
        }
    }
    // Looked up again on each raise, before the base call, so the bindings read a row that matches
    // skillID.
    skillDesc = CacheableData<Skills>::Instance().GetById(skillID);
    BaseControlModel<SelectedFighterData>::Raise();
}

void UIFighterSkillsPanelController::OnEnable() {
    // A skill asked for by the details tab is the one shown.
    if (UIFighterDetailsPanelController::RequestedSkill) skillID = *UIFighterDetailsPanelController::RequestedSkill;
    BaseControlModel<SelectedFighterData>::OnEnable();
}

void UIFighterSkillsPanelController::Describe(Type<UIFighterSkillsPanelController>& type) {
    using C = UIFighterSkillsPanelController;
    type.Property("skillID", &C::SkillID, &C::SetSkillID)
        .Property("Frame", &C::Frame)
        .Property("Image", &C::Image)
        .Property("Name", &C::Name)
        .Property("Description", &C::Description)
        .Property("Rarity", &C::RarityText)
        .Property("ClassType", &C::ClassTypeText)
        .Property("ClassIcon", &C::ClassIcon)
        .Property("Owned", &C::Owned)
        .Method("OnSkillChangeSelection", &C::OnSkillChangeSelection);
}

// Collects what the fighter could change into: the base look, which needs no wardrobe entry, and
// the wardrobe, both without the worn skin. Wearing A with A and B in the wardrobe leaves Base and
// B. The result is empty when nothing else is left.
std::optional<std::string> UIFighterWardrobePanelController::RandomOtherSkin(const FighterData& fighter,
                                                                             RandomSource& random) {
    // Drawing among the skins that differ from the worn one ends even when there is none.
    const std::string worn = WornSkin(fighter.CharacterData);
    std::vector<std::string> others;
    if (worn != "Base") others.push_back("Base");
    for (const auto& skin : fighter.Wardrobe) {
        if (skin != worn) others.push_back(skin);
    }
    if (others.empty()) return std::nullopt;
    // The upper bound has to be exclusive for the index to stay in range: with two skins the draw
    // is 0 or 1.
    return others[random.Range(0, static_cast<int>(others.size()))];
}

// Works out everything the wardrobe tab shows from the record and skinID. The look in
// characterData is a copy, so a skin can be tried on without changing the fighter.
void UIFighterWardrobePanelController::Raise() {
    CheckInstance();
    auto& record = fighter();
    // The copy is made once after each opening; later raises keep it, or they would undo the skin
    // being tried on.
    if (!characterData) {
        characterData.emplace();
        // A fighter with no skin, or an empty one, is given "Base" in the record itself, so the
        // copy and the choice of skinID below start from a named skin.
        if (!record.CharacterData.EquippedSkin || record.CharacterData.EquippedSkin->empty())
            record.CharacterData.EquippedSkin = "Base";
        *characterData = record.CharacterData;
    }
    if (skinID.empty()) {
        if (record.CharacterData.EquippedSkin) {
            skinID = *record.CharacterData.EquippedSkin;
        } else {
            skinID = record.Wardrobe.empty() ? "Base" : record.Wardrobe.front();
        }
    }
    // The base look belongs to every fighter and is counted as owned without being in the
    // wardrobe.
    owned = skinID == "Base" || Contains(record.Wardrobe, skinID);
    equipped = WornSkin(record.CharacterData) == skinID;
    // Reads like 3/8: wardrobe entries against the attires listed for the species. The base look
    // adds nothing to the first number unless the wardrobe lists it.
    ownedSkins = fmt::format("{}/{}", record.Wardrobe.size(),
                             Attires::GetAttiresBySpecie(record.CharacterData.SpecieIdx).size());
    const Species::Specie* species = Species::GetByIdx(record.CharacterData.SpecieIdx);
    // A species without a row gives no looks, and so no skin; the icon then falls back to the
    // basic attire.
    const FightersScriptableData* looks = species ? SpeciesLooks(species->FileName) : nullptr;
    const auto* skin = looks ? looks->GetSkinById(skinID) : nullptr;
    // Tested before the skin's own term, so the base look keeps its fixed name even if the species
    // lists a skin with that id.
    if (skinID == "Base") {
        name = Localization::Get("UI_Wardrobe_Base");
    } else if (skin) {
        name = Localization::Get(skin->nameTerm);
    }
    skinIcon = skin ? skin->icon : "icons/rewards/attirebasic";
    BaseControlModel<SelectedFighterData>::Raise();
}

void UIFighterWardrobePanelController::OnSkinChangeSelection(UIInventoryDataModel* item) {
    if (!item) return;
    // Done before the check for the same skin, so tapping the skin already shown still clears its
    // mark.
    if (NotificationsController::Instance().ResetWardrobeNotification(fighter().Id.value_or(""), item->id)) {
        item->notification = false;
        item->Raise();
    }
    if (item->id == skinID) return;
    skinID = item->id;
    // Only the preview copy changes; the record takes the skin in OnEquip.
    if (characterData) characterData->EquippedSkin = skinID;
    Raise();
}

void UIFighterWardrobePanelController::OnEquip() {
    Play(SoundType::ButtonClick);
    fighter().CharacterData.EquippedSkin = skinID;
    // Raises the record and not just this panel, so other controls bound to the fighter can follow
    // the new skin.
    fighter().Raise();
}

void UIFighterWardrobePanelController::OnUnequip() {
    Play(SoundType::ButtonBackClick);
    // Leaves the record with no skin at all, not with "Base". The preview copy and skinID stay on
    // the skin being looked at, so it can be put on again.
    fighter().CharacterData.EquippedSkin.reset();
    fighter().Raise();
}

void UIFighterWardrobePanelController::OnRandom() {
    Play(SoundType::ButtonBackClick);
    auto skin = RandomOtherSkin(fighter(), Random::Shared());
    // With nothing else to wear the click is heard and nothing changes.
    if (!skin) return;
    // Selection, preview and record move together: unlike a pick from the list, a random skin is
    // put on at once.
    skinID = *skin;
    if (characterData) characterData->EquippedSkin = skinID;
    fighter().CharacterData.EquippedSkin = skinID;
    fighter().Raise();
}

void UIFighterWardrobePanelController::OnEnable() {
    // Makes the next Raise copy the look from the record again, so a skin tried on but not
    // equipped is gone from the preview at the next opening.
    characterData.reset();
    BaseControlModel<SelectedFighterData>::OnEnable();
}

void UIFighterWardrobePanelController::Describe(Type<UIFighterWardrobePanelController>& type) {
    using C = UIFighterWardrobePanelController;
    type.Property("skinID", &C::SkinID)
        .Property("Owned", &C::Owned)
        .Property("NotOwned", &C::NotOwned)
        .Property("Equipped", &C::Equipped)
        .Property("NonEquipped", &C::NonEquipped)
        .Property("canEquip", &C::CanEquip)
        .Property("canRemove", &C::CanRemove)
        .Property("canRandom", &C::CanRandom)
        .Property("Name", &C::Name)
        .Property("ownedSkins", &C::OwnedSkins)
        .Property("previewSkin", &C::PreviewSkin)
        .Property("skinIcon", &C::SkinIcon)
        .Property("characterData", &C::Look)
        .Method("OnSkinChangeSelection", &C::OnSkinChangeSelection)
        .Method("OnEquip", &C::OnEquip)
        .Method("OnUnequip", &C::OnUnequip)
        .Method("OnRandom", &C::OnRandom);
}

void UIFighterDetailsStatsController::OnClose() {
    Play(SoundType::ButtonBackClick);
    Hide("Fighter.Details.Stats");
}

void UIFighterDetailsStatsController::Describe(Type<UIFighterDetailsStatsController>& type) {
    type.Method("OnClose", &UIFighterDetailsStatsController::OnClose);
}

// Closes the same kind of stats panel inside the recruitment wizard, under that scene's path and
// without playing a sound.
void UICreationDetailsStatsController::OnClose() { Hide("RecruitmentFighter.ChooseStats.DetailedStats"); }

void UICreationDetailsStatsController::Describe(Type<UICreationDetailsStatsController>& type) {
    type.Method("OnClose", &UICreationDetailsStatsController::OnClose);
}

}  // namespace vashtel
