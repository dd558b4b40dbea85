/*
 * Turns a fighter record into the texts, numbers and icon names that the stat panels bind by key.
 * The plain getters read the record on every call, while the boosted panels work out the class
 * texts and spirit boosts in Raise and keep them until the next one. Each panel's Describe
 * registers the shared keys through DescribePanel, and the boosted ones go through
 * DescribeBoosted, which adds their own. The template bodies live here, so the instantiations at
 * the end must cover each record type in use.
 */
#include "fighters/fighter_stats.h"

#include "fighters/bound_key.h"

#include "backend/catalogs/catalogs.h"
#include "backend/models/table_lookups.h"
#include "backend/tables/spirits.h"
#include "backend/tables/table_cache.h"
#include "platform/device/localization.h"

#include <fmt/format.h>

namespace vashtel {

namespace {
// Any index outside the list, negative ones included, gives an empty icon name, so callers need no
// range check of their own.
std::string At(const std::vector<std::string>& icons, int index) {
    return index >= 0 && index < static_cast<int>(icons.size()) ? icons[index] : std::string();
}
}  // namespace

template <class Model>
std::string FighterStatsPanel<Model>::CharacterType() const {
    // Looks up the bare enum name; the boosted panels' classTypeString uses a separate entry with
    // the UI_Class_ prefix.
    return Localization::Get(EnumName(fighter().CharacterData.ClassType, "None"));
}

template <class Model>
int FighterStatsPanel<Model>::NextLevelXP() const {
    return LevelUpRewards::GetFighterNextLevelXP(fighter());
}

template <class Model>
std::string FighterStatsPanel<Model>::CurrentXpProgress() const {
    return fmt::format("{}/{}", fighter().XP, NextLevelXP());
}

template <class Model>
float FighterStatsPanel<Model>::XpProgressNormalized() const {
    int next = NextLevelXP();
    // 380 experience of 500 gives 0.76. With no next threshold the bar is full, which also avoids
    // dividing by zero. The result is not capped at 1.
    return next > 0 ? static_cast<float>(fighter().XP) / static_cast<float>(next) : 1.0f;
}

template <class Model>
std::string FighterStatsPanel<Model>::TierIconOf(int tier) {
    // Tiers count from 1 and icons from 0: tier 2 takes the icon at index 1, and tier 0 becomes
    // index -1, which yields no icon.
    return At(CharacterManager::Instance().Data().tiersIcons, tier - 1);
}

template <class Model>
std::string FighterStatsPanel<Model>::WeaponIconOf(const FighterData& fighter, int slot) {
    // The panel has three weapon keys whatever the fighter carries, so with two weapons equipped
    // slot 2 gives an empty icon. Only the upper end is checked; slot must not be negative.
    if (slot >= static_cast<int>(fighter.EquippedWeapons.size())) return {};
    const WeaponItem* item =
        WeaponManager::Instance().Data().GetWeaponById(fighter.EquippedWeapons[slot].id.value_or(""));
    return item ? item->weaponIcon : std::string();
}

template <class Model>
std::string FighterStatsPanel<Model>::SpiritIconOf(const FighterData& fighter) {
    // Must come before the lookup, which dereferences the optional spirit id.
    if (!fighter.HasSpirit()) return {};
    const SpiritsItem* item = SpiritsManager::Instance().Data().GetSpiritById(*fighter.EquippedSpirit.id);
    return item ? item->spiritIcon : std::string();
}

// Self is the concrete panel being described, while the getters are taken from this base, so one
// list of keys serves all panels.
template <class Model>
template <class Self>
void FighterStatsPanel<Model>::DescribePanel(Type<Self>& type) {
    using P = FighterStatsPanel<Model>;
    // The value keys keep their short names, one per stat in the record's order.
    BoundKey(type, "Id", &P::Id);
    BoundKey(type, "FighterName", &P::FighterName);
    BoundKey(type, "Power", &P::Power);
    BoundKey(type, "ClassIdx", &P::ClassIdx);
    BoundKey(type, "SpecieIdx", &P::SpecieIdx);
    BoundKey(type, "Color1Idx", &P::Color1Idx);
    BoundKey(type, "Color2Idx", &P::Color2Idx);
    BoundKey(type, "EditablePartIdx", &P::EditablePartIdx);
    BoundKey(type, "characterType", &P::CharacterType);
    BoundKey(type, "Spirit", &P::Spirit);
    BoundKey(type, "XP", &P::XP);
    BoundKey(type, "Level", &P::Level);
    BoundKey(type, "NextLevelXP", &P::NextLevelXP);
    BoundKey(type, "CurrentXpProgress", &P::CurrentXpProgress);
    BoundKey(type, "XpProgressNormalized", &P::XpProgressNormalized);
    // A key's position in the array becomes the getter's template argument: Weapon1 reads slot 0
    // and Weapon3 slot 2. Reordering the names changes what they show.
    BoundKeys(std::array{"Weapon1", "Weapon2", "Weapon3"},
              [&]<int I>(const char* key) { BoundKey(type, key, &P::template WeaponIcon<I>); });
    BoundKeys(std::array{"hpValue", "srtValue", "touValue", "agiValue", "accValue", "speValue", "mhtValue", "couValue",
                         "antValue", "grpValue", "powValue", "indValue", "mitValue", "iniValue"},
              [&]<int I>(const char* key) { BoundKey(type, key, &P::template StatValue<I>); });
    // Only the first six entries of Tiers have a key.
    BoundKeys(std::array{"HPTier", "STRTier", "TOUTier", "AGITier", "ACCTier", "SPETier"},
              [&]<int I>(const char* key) { BoundKey(type, key, &P::template TierIcon<I>); });
}

// Read from the record on each call, unlike the boosted panels' classType, which is refreshed in
// Raise.
std::string UICurrentFighterStatsController::ClasssType() const {
    return At(CharacterManager::Instance().Data().typeIcons, static_cast<int>(fighter().CharacterData.ClassType));
}

void UICurrentFighterStatsController::Describe(Type<UICurrentFighterStatsController>& type) {
    DescribePanel(type);
    type.Property("classsType", &UICurrentFighterStatsController::ClasssType);
}

void FighterDataController::Describe(Type<FighterDataController>& type) {
    type.Property("Name", &FighterDataController::Name);
}

template <class Model>
void BoostedStatsPanel<Model>::Raise() {
    const FighterData& record = this->fighter();
    classType = At(CharacterManager::Instance().Data().typeIcons, static_cast<int>(record.CharacterData.ClassType));
    classTypeString = Localization::Get(fmt::format("UI_Class_{}", EnumName(record.CharacterData.ClassType, "None")));
    // Clears the previous record's boosts, which would otherwise remain when this one has no
    // spirit or its spirit level is not in the table.
    boosts.fill(0);
    if (record.HasSpirit()) {
        // Assigned, not added: when both boosts name one stat the second one stands.
        if (const auto* level = CacheableData<Spirits>::Instance().GetLevelByIdAndLvl(record.EquippedSpirit)) {
            int a = static_cast<int>(level->BoostA), b = static_cast<int>(level->BoostB);
            // The boost's enum value is used directly as the index of a primary stat, and values
            // outside 0 to 5 are ignored. A BoostA of 1 with value 3 sets boosts[1], so
            // isSTRBoosted turns true and STRBoostedValue reads "+3".
            if (a >= 0 && a < 6) boosts[a] = level->BoostValueA;
            if (b >= 0 && b < 6) boosts[b] = level->BoostValueB;
        }
    }
    // Runs last so that whatever it triggers reads the new class texts and boosts.
    FighterStatsPanel<Model>::Raise();
}

template <class Model>
template <class Self>
void BoostedStatsPanel<Model>::DescribeBoosted(Type<Self>& type) {
    using C = BoostedStatsPanel<Model>;
    C::DescribePanel(type);
    BoundKey(type, "classType", &C::ClassType);
    BoundKey(type, "classTypeString", &C::ClassTypeString);
    BoundKey(type, "attributePoints", &C::AttributePoints);
    BoundKeys(std::array{"isHPBoosted", "isSTRBoosted", "isTOUBoosted", "isAGIBoosted", "isACCBoosted", "isSPEBoosted"},
              [&]<int I>(const char* key) { BoundKey(type, key, &C::template IsBoosted<I>); });
    // An unboosted stat reads "+0" here; the matching boosted flag above tells the two cases
    // apart.
    BoundKeys(std::array{"HPBoostedValue", "STRBoostedValue", "TOUBoostedValue", "AGIBoostedValue", "ACCBoostedValue",
                         "SPEBoostedValue"},
              [&]<int I>(const char* key) { BoundKey(type, key, &C::template BoostedValue<I>); });
}

void UISelectedFighterStatsController::Describe(Type<UISelectedFighterStatsController>& type) { DescribeBoosted(type); }

void UILogF1StatsController::Describe(Type<UILogF1StatsController>& type) { DescribeBoosted(type); }

void UILogF2StatsController::Describe(Type<UILogF2StatsController>& type) { DescribeBoosted(type); }

// A panel over another record type needs its line here, and a boosted one needs both kinds. These
// lines do not instantiate DescribePanel and DescribeBoosted, which are templates themselves; the
// Describe functions above do that, so they have to stay in this file.
template class FighterStatsPanel<CurrentFighterData>;
template class FighterStatsPanel<SelectedFighterData>;
template class FighterStatsPanel<LogFighter1Data>;
template class FighterStatsPanel<LogFighter2Data>;
template class BoostedStatsPanel<SelectedFighterData>;
template class BoostedStatsPanel<LogFighter1Data>;
template class BoostedStatsPanel<LogFighter2Data>;

}  // namespace vashtel
