/*
 * Feeds the reward panels that follow a chest opening, plus the text and stats blocks for the item
 * shown. All of them read the shared lootbox record: a Raise finds the entry of its kind, stores
 * the id, rarity and duplicate state, and then calls the base Raise to refresh the bindings. The
 * bound getters work from those stored values and look up catalogs and tables when they are read.
 * A chest without a matching entry leaves the stored item as it was, so a panel can be raised for
 * another kind of reward.
 */
#include "lobby/rewards/reward_panels.h"

#include "backend/catalogs/catalogs.h"
#include "backend/gateway/gateway_hooks.h"
#include "backend/tables/content_tables.h"
#include "figures/menu_figures.h"
#include "lobby/rewards/reward_effects.h"
#include "lobby/rewards/reward_names.h"
#include "platform/core/culture.h"
#include "platform/core/log.h"
#include "platform/device/localization.h"
#include "platform/scene/object.h"

#include <algorithm>

namespace vashtel {
namespace {

const LootboxRewardsDataModel& Box() { return LastLootbox::Instance(); }

// The folder of a rarity's frame pictures; Common's for a number outside the five.
std::string RarityFolder(int rarity) {
    return "ui/rarity/" + ToLower(EnumName(static_cast<vashtel::Rarity>(rarity), "Common"));
}

// An empty key means there is nothing to name, so it gives empty text without a lookup.
std::string Translated(const std::string& key) { return key.empty() ? "" : Localization::Get(key); }

std::string RarityText(vashtel::Rarity rarity) { return Translated("UI_Rarity_" + std::string(EnumName(rarity))); }

const Skills::Skill* SkillRow(const std::string& id) { return CacheableData<Skills>::Instance().GetById(id); }

// A skill's name and description, shared by the skill panel and the skill's text block.
std::string SkillName(const std::string& id) { return id.empty() ? "" : Translated("Skill_" + id); }
// The id is tested before the key is built, because "Skill__Desc" is not empty and Translated
// would look it up.
std::string SkillDescription(const std::string& id) { return id.empty() ? "" : Translated("Skill_" + id + "_Desc"); }

// The owned level of an item in the fighter that received it, or none.
std::optional<int> OwnedLevel(const std::vector<LeveledItem>& owned, const std::string& id) {
    // The first match counts. No value means the item is not owned, which the stats panels treat
    // differently from any level.
    for (const auto& item : owned)
        if (item.id == id) return item.lvl;
    return std::nullopt;
}

}  // namespace

// Prepares the entrance before the base class takes over. Either child may be missing:
// RevealReward then fades only the panel, and PlayEffect does nothing.
void UIRewardPanelBase::OnEnable() {
    Object* shown = GetObject().Find(reward);
    RevealReward(GetObject(), shown, 1);
    PlayEffect(GetObject().Find(showingRewardParticles));
    BaseControlModel<LastLootbox>::OnEnable();
}

void UIRewardPanelBase::OnDisable() {
    BaseControlModel<LastLootbox>::OnDisable();
    // The particles are stopped and hidden here so that the next PlayEffect starts them from a
    // stopped state.
    StopEffect(GetObject().Find(showingRewardParticles));
}

// The four rarity getters read rarity_, which the panels' Raise sets from the chest entry; until
// then they show its earlier value.
std::string UIRewardPanelBase::RarityBack() const { return RarityFolder(rarity_) + "/back"; }

std::string UIRewardPanelBase::RarityFront() const { return RarityFolder(rarity_) + "/front"; }

Color UIRewardPanelBase::RarityColor() const { return RarityBaseColor(rarity_); }

Color UIRewardPanelBase::RarityLight() const { return RarityHighlight(rarity_); }

// Stores the entry's rarity and, for an item already owned, what was paid instead. The payout is a
// separate line of the same lootbox list: coins are looked for first, then the second currency
// that the caller names.
void UIRewardPanelBase::TakeDuplicate(const Reward& entry, std::optional<RewardType> second) {
    // The clamp keeps the number within the five rarities: -1 becomes 0 and 9 becomes 4.
    rarity_ = std::clamp(static_cast<int>(entry.rarity), 0, 4);
    if (!entry.repeated) {
        IsRepeat = false;
        // The amount of an earlier duplicate must not remain on a new item; the icon may stay,
        // since IsRepeat is false.
        RepeatAmount.clear();
        return;
    }
    IsRepeat = true;
    const Reward* paid = FirstOf(Box().lootbox, {RewardType::RepeatedCoins});
    if (!paid && second) paid = FirstOf(Box().lootbox, {*second});
    if (paid) {
        // A RepeatedCoins line of 50 gives "+50" here and the ordinary Coins icon below.
        RepeatAmount = "+" + std::to_string(paid->amount);
        // The repeated kinds are mapped to their plain currency for the icon. The last case can
        // only be prisms, because the callers here pass RepeatedMetals or RepeatedPrisms as the
        // second type.
        RewardType currency = paid->type == RewardType::RepeatedCoins    ? RewardType::Coins
                              : paid->type == RewardType::RepeatedMetals ? RewardType::Metals
                                                                         : RewardType::Prisms;
        RepeatIcon = RewardTypeIcon(currency);
    }
}

void UIRewardPanelBase::Describe(Type<UIRewardPanelBase>& type) {
    using C = UIRewardPanelBase;
    type.Property("reward", &C::reward)
        .Property("showingRewardParticles", &C::showingRewardParticles)
        .Property("IsRepeat", &C::IsRepeat)
        .Property("RepeatAmount", &C::RepeatAmount)
        .Property("RepeatIcon", &C::RepeatIcon)
        .Property("RarityBack", &C::RarityBack)
        .Property("RarityFront", &C::RarityFront)
        .Property("RarityColor", &C::RarityColor)
        .Property("RarityLight", &C::RarityLight)
        .Property("Studs", &C::Studs);
}

// Weapon.

const Weapons::Weapon* UIRewardWeaponPanelController::Row() const {
    // The row is looked up by the current id at each read, so it follows weaponID without a cache
    // to renew. It is null for an unknown id, and the getters below test for that.
    return CacheableData<Weapons>::Instance().GetById(weaponID);
}

std::string UIRewardWeaponPanelController::Name() const {
    const WeaponItem* item = WeaponManager::Instance().Data().GetWeaponById(weaponID);
    return item ? Translated(item->weaponName) : "";
}

std::string UIRewardWeaponPanelController::Level() const {
    const auto* row = Row();
    // The number shown comes from the rarity, not from the owned level: rarity value 0 reads "1"
    // and value 4 reads "5".
    return row ? std::to_string(static_cast<int>(row->Rarity) + 1) : "";
}

std::string UIRewardWeaponPanelController::Rarity() const {
    const auto* row = Row();
    return row ? RarityText(row->Rarity) : "";
}

std::string UIRewardWeaponPanelController::Family() const {
    const auto* row = Row();
    return row ? Translated("Weapon_Family_" + std::string(EnumName(row->Family))) : "";
}

std::string UIRewardWeaponPanelController::FamilyIcon() const {
    const auto* row = Row();
    if (!row) return "";
    const auto& icons = WeaponManager::Instance().Data().typeIcons;
    // The icons are keyed by the family's enum name; a family without an entry shows no icon.
    auto it = icons.find(std::string(EnumName(row->Family)));
    return it == icons.end() ? "" : it->second;
}

// Takes the weapon from the chest and refreshes even when that fails: an exception is logged, and
// the bindings are raised with the values stored so far.
void UIRewardWeaponPanelController::Raise() {
    try {
        if (const Reward* entry = FirstOf(Box().lootbox, {RewardType::Weapon})) {
            TakeDuplicate(*entry, RewardType::RepeatedMetals);
            // The id is set before the item lookup and the analytics event, since both use it.
            weaponID = entry->id.value_or("");
            if (entry->repeated) GatewayHooks::Analytics("RepeatedWeapon", {{"weaponId", weaponID}});
            if (const WeaponItem* item = WeaponManager::Instance().Data().GetWeaponById(weaponID)) {
                // The large sprite is preferred, with the icon in its place when the catalog has
                // none. An unknown weapon leaves Image as it was.
                Image = item->weaponSprite.empty() ? item->weaponIcon : item->weaponSprite;
            }
        }
    } catch (const std::exception& error) {
        Log::Error("[ZVQ] UIRewardWeaponPanelController Raise lanzo el error {}", error.what());
    }
    UIRewardPanelBase::Raise();
}

void UIRewardWeaponPanelController::Describe(Type<UIRewardWeaponPanelController>& type) {
    using C = UIRewardWeaponPanelController;
    type.Property("weaponID", &C::weaponID)
        .Property("Image", &C::Image)
        .Property("Rotation", &C::Rotation)
        .Property("Name", &C::Name)
        .Property("Level", &C::Level)
        .Property("Rarity", &C::Rarity)
        .Property("Family", &C::Family)
        .Property("FamilyIcon", &C::FamilyIcon);
}

// Spirit.

std::string UIRewardSpiritsPanelController::Name() const {
    const SpiritsItem* item = SpiritsManager::Instance().Data().GetSpiritById(spiritID);
    return item ? Translated(item->spiritNameKey) : "";
}

std::string UIRewardSpiritsPanelController::Level() const {
    const auto* row = CacheableData<Spirits>::Instance().GetById(spiritID);
    // As with weapons, the rarity value plus one is shown, so 2 reads "3".
    return row ? std::to_string(static_cast<int>(row->Rarity) + 1) : "";
}

std::string UIRewardSpiritsPanelController::Rarity() const {
    const auto* row = CacheableData<Spirits>::Instance().GetById(spiritID);
    return row ? RarityText(row->Rarity) : "";
}

std::string UIRewardSpiritsPanelController::Image() const {
    const SpiritsItem* item = SpiritsManager::Instance().Data().GetSpiritById(spiritID);
    return item ? item->spiritIcon : "";
}

void UIRewardSpiritsPanelController::Raise() {
    if (const Reward* entry = FirstOf(Box().lootbox, {RewardType::Spirit})) {
        // A spirit's payout is looked for in prisms when the chest holds no RepeatedCoins line.
        TakeDuplicate(*entry, RewardType::RepeatedPrisms);
        spiritID = entry->id.value_or("");
    }
    // The refresh runs without a spirit too, so changes in the base panel still reach the
    // bindings.
    UIRewardPanelBase::Raise();
}

void UIRewardSpiritsPanelController::Describe(Type<UIRewardSpiritsPanelController>& type) {
    using C = UIRewardSpiritsPanelController;
    type.Property("spiritID", &C::spiritID)
        .Property("Name", &C::Name)
        .Property("Level", &C::Level)
        .Property("Rarity", &C::Rarity)
        .Property("Image", &C::Image);
}

// Skill.

std::string UIRewardSkillPanelController::Image() const {
    // SkillGral stands for both skill kinds here: ItemIcon and ItemFrame handle SkillClass and
    // SkillGral in the same branch, so the id alone decides.
    return ItemIcon({.type = RewardType::SkillGral, .id = skillID});
}

std::string UIRewardSkillPanelController::Frame() const {
    return ItemFrame({.type = RewardType::SkillGral, .id = skillID});
}

std::string UIRewardSkillPanelController::Name() const { return SkillName(skillID); }

std::string UIRewardSkillPanelController::Description() const { return SkillDescription(skillID); }

std::string UIRewardSkillPanelController::Rarity() const {
    const auto* row = SkillRow(skillID);
    return row ? Translated(std::string(EnumName(row->Rarity))) : "";
}

std::string UIRewardSkillPanelController::ClassType() const {
    const auto* row = SkillRow(skillID);
    std::string_view name = row ? EnumName(row->ClassType) : "";
    // A missing row and an unnamed class both give an empty name, which avoids looking up the bare
    // "SkillType_" prefix.
    return name.empty() ? "" : Translated("SkillType_" + std::string(name));
}

void UIRewardSkillPanelController::Raise() {
    if (const Reward* entry = FirstOf(Box().lootbox, {RewardType::SkillClass, RewardType::SkillGral})) {
        // Skills do not go through TakeDuplicate: a repeated skill sets the flag but shows no
        // amount, because no payout line is read for it.
        RepeatAmount.clear();
        IsRepeat = entry->repeated;
        rarity_ = std::clamp(static_cast<int>(entry->rarity), 0, 4);
        skillID = entry->id.value_or("");
    }
    UIRewardPanelBase::Raise();
}

void UIRewardSkillPanelController::Describe(Type<UIRewardSkillPanelController>& type) {
    using C = UIRewardSkillPanelController;
    type.Property("skillID", &C::skillID)
        .Property("Image", &C::Image)
        .Property("Frame", &C::Frame)
        .Property("Name", &C::Name)
        .Property("Description", &C::Description)
        .Property("Rarity", &C::Rarity)
        .Property("ClassType", &C::ClassType);
}

// Attire.

std::string UIRewardAttirePanelController::Image() const {
    // AttireBasic serves premium attires as well, since ItemIcon treats both kinds alike. The id
    // is the skin that Raise put on characterData.
    return ItemIcon({.type = RewardType::AttireBasic, .id = characterData.EquippedSkin});
}

std::string UIRewardAttirePanelController::Name() const {
    std::string id = characterData.EquippedSkin.value_or("");
    // The attire's species is not stored here, so the species are searched in table order until
    // the looks of one know the skin. Species without looks are passed over.
    for (const auto& specie : CacheableData<Species>::Instance().data) {
        const FightersScriptableData* looks = SpeciesLooks(specie.FileName);
        if (const auto* skin = looks ? looks->GetSkinById(id) : nullptr) return Translated(skin->nameTerm);
    }
    return "";
}

// Inside the class the name Rarity means this getter, so the enum needs its namespace. The value
// comes from the chest entry through rarity_, not from a table row.
std::string UIRewardAttirePanelController::Rarity() const { return RarityText(static_cast<vashtel::Rarity>(rarity_)); }

void UIRewardAttirePanelController::Raise() {
    const auto& box = Box();
    // Starts from the fighter in the answer, or from default data when the answer holds none, so a
    // former fighter does not stay on the panel.
    characterData = box.fighter ? box.fighter->CharacterData : vashtel::CharacterData{};
    if (box.lootbox) {
        if (const Reward* entry = FirstOf(box.lootbox, {RewardType::AttireBasic, RewardType::AttirePremium}))
            TakeDuplicate(*entry, RewardType::RepeatedMetals);
        // The new attire replaces the equipped one on this panel's own data only; the record is
        // read through a const reference and stays as it was. This takes the first item, the same
        // one by which OpenLootboxController chooses the panel.
        if (!box.lootbox->empty()) characterData.EquippedSkin = box.lootbox->front().id;
    }
    UIRewardPanelBase::Raise();
}

void UIRewardAttirePanelController::Describe(Type<UIRewardAttirePanelController>& type) {
    using C = UIRewardAttirePanelController;
    type.Property("characterData", &C::characterData)
        .Property("Image", &C::Image)
        .Property("Name", &C::Name)
        .Property("Rarity", &C::Rarity);
}

// Resources.

void UIRewardResourcesPanelController::Raise() {
    const auto& box = Box();
    if (box.lootbox && !box.lootbox->empty()) {
        // The first entry is read whatever its kind, because the opening sends every type without
        // its own panel here.
        const Reward& first = box.lootbox->front();
        RewardType shown = first.type;
        // A payout for a duplicate is shown as the currency it is. A first entry of RepeatedMetals
        // with amount 30 takes the Metals icon and the Metals text with 30 in it.
        if (shown == RewardType::RepeatedMetals) shown = RewardType::Metals;
        if (shown == RewardType::RepeatedPrisms) shown = RewardType::Prisms;
        if (shown == RewardType::RepeatedCoins) shown = RewardType::Coins;
        Icon = RewardTypeIcon(shown);
        // The text is built from the mapped kind, so the repeated kinds need no translation of
        // their own on this panel.
        Amount = RewardsAmountText(shown, first.amount);
        // The chest rose to this rarity, so the currency wears it as an item would.
        rarity_ = std::clamp(static_cast<int>(first.rarity), 0, 4);
    }
    UIRewardPanelBase::Raise();
}

std::string UIRewardResourcesPanelController::Rarity() const {
    return RarityText(static_cast<vashtel::Rarity>(rarity_));
}

void UIRewardResourcesPanelController::Describe(Type<UIRewardResourcesPanelController>& type) {
    using C = UIRewardResourcesPanelController;
    type.Property("Amount", &C::Amount).Property("Icon", &C::Icon).Property("Rarity", &C::Rarity);
}

// The skill's words alone.

std::string UIRewardSkillsController::Name() const { return SkillName(skillID); }

std::string UIRewardSkillsController::Description() const { return SkillDescription(skillID); }

void UIRewardSkillsController::Raise() {
    // Only the id is needed: the name and description are derived from it when they are read.
    if (const Reward* entry = FirstOf(Box().lootbox, {RewardType::SkillClass, RewardType::SkillGral}))
        skillID = entry->id.value_or("");
    BaseControlModel<LastLootbox>::Raise();
}

void UIRewardSkillsController::Describe(Type<UIRewardSkillsController>& type) {
    using C = UIRewardSkillsController;
    type.Property("skillID", &C::skillID).Property("Name", &C::Name).Property("Description", &C::Description);
}

// The two stats panels keep their figures when the chest holds no item of theirs.

void UIRewardWeaponStatsController::Raise() {
    try {
        const auto& box = Box();
        const Reward* entry = FirstOf(box.lootbox, {RewardType::Weapon});
        // Leaving here also skips the base Raise, so nothing is refreshed for a chest without a
        // weapon.
        if (!entry) return;
        weaponID = entry->id.value_or("");
        // The level is taken from the fighter as it stands after the reward, so the figures belong
        // to the weapon as now owned. An answer without a fighter gives no level.
        auto level = box.fighter ? OwnedLevel(box.fighter->Weapons, weaponID) : std::nullopt;
        const auto* row = CacheableData<Weapons>::Instance().GetById(weaponID);
        // Levels count from 1 while the list counts from 0: level 3 reads entry 2. With five
        // entries, 0 and 6 are both refused before the index is formed.
        if (!level || !row || *level < 1 || *level > static_cast<int>(row->Levels.size())) return;
        stats = row->Levels[static_cast<std::size_t>(*level - 1)];
    } catch (const std::exception& error) {
        Log::Warning("[ZVQ] Error en UIRewardWeaponStatsController {}", error.what());
    }
    // Reached after success and after a logged exception; the early returns above do not come
    // here.
    BaseControlModel<LastLootbox>::Raise();
}

void UIRewardWeaponStatsController::Describe(Type<UIRewardWeaponStatsController>& type) {
    using C = UIRewardWeaponStatsController;
    type.Property("weaponID", &C::weaponID)
        .Property("Damage", &C::Damage)
        .Property("CritPercentage", &C::CritPercentage)
        .Property("Disarmament", &C::Disarmament)
        .Property("Weight", &C::Weight)
        .Property("Handling", &C::Handling)
        .Property("Block", &C::Block)
        .Property("Durability", &C::Durability);
}

std::string UIRewardSpiritStatsController::BoostName(int stat) const {
    // Before the first stats arrive a dash stands for the name; a stat number without an enum name
    // gives empty text instead.
    if (!stats) return "-";
    std::string name(EnumName(static_cast<Stat>(stat)));
    return name.empty() ? "" : Translated(name);
}

// Works like the weapon stats, with the spirit's owned level choosing the row entry, and also
// resolves the icons of the two boosts.
void UIRewardSpiritStatsController::Raise() {
    try {
        const auto& box = Box();
        const Reward* entry = FirstOf(box.lootbox, {RewardType::Spirit});
        if (!entry) return;
        spiritID = entry->id.value_or("");
        auto level = box.fighter ? OwnedLevel(box.fighter->Spirits, spiritID) : std::nullopt;
        const auto* row = CacheableData<Spirits>::Instance().GetById(spiritID);
        if (!level || !row || *level < 1 || *level > static_cast<int>(row->Levels.size())) return;
        // The stats are stored before the icons are chosen, because the boost numbers below are
        // read from them.
        stats = row->Levels[static_cast<std::size_t>(*level - 1)];
        const auto& icons = CharacterManager::Instance().Data().stats;
        auto icon = [&](int stat) {
            // The stat number comes from table data, so it is checked against the icon list; -1 or
            // a number past the end gives no icon.
            return stat >= 0 && stat < static_cast<int>(icons.size()) ? icons[static_cast<std::size_t>(stat)] : "";
        };
        BoostAIcon = icon(stats->BoostA);
        BoostBIcon = icon(stats->BoostB);
    } catch (const std::exception& error) {
        Log::Warning("[ZVQ] Error en UIRewardSpiritStatsController {}", error.what());
    }
    BaseControlModel<LastLootbox>::Raise();
}

void UIRewardSpiritStatsController::Describe(Type<UIRewardSpiritStatsController>& type) {
    using C = UIRewardSpiritStatsController;
    type.Property("spiritID", &C::spiritID)
        .Property("Damage", &C::Damage)
        .Property("Initiative", &C::Initiative)
        .Property("NumAttacks", &C::NumAttacks)
        .Property("isBoostA", &C::isBoostA)
        .Property("isBoostB", &C::isBoostB)
        .Property("BoostAName", &C::BoostAName)
        .Property("BoostBName", &C::BoostBName)
        .Property("BoostAValue", &C::BoostAValue)
        .Property("BoostBValue", &C::BoostBValue)
        .Property("BoostAIcon", &C::BoostAIcon)
        .Property("BoostBIcon", &C::BoostBIcon);
}

}  // namespace vashtel
