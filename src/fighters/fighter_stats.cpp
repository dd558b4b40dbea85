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
const char* ClassName(ClassType type) {
    static const char* const kNames[] = {"Bulwark", "Raider", "Strategist", "Sprinter"};
    int index = static_cast<int>(type);
    return index >= 0 && index < 4 ? kNames[index] : "None";
}

std::string At(const std::vector<std::string>& icons, int index) {
    return index >= 0 && index < static_cast<int>(icons.size()) ? icons[index] : std::string();
}
}  // namespace

template <class Model>
std::string FighterStatsPanel<Model>::CharacterType() const {
    return Localization::Get(ClassName(fighter().CharacterData.ClassType));
}

template <class Model>
int FighterStatsPanel<Model>::NextLevelXP() const {
    return tables::FighterNextLevelXP(fighter());
}

template <class Model>
std::string FighterStatsPanel<Model>::CurrentXpProgress() const {
    return fmt::format("{}/{}", fighter().XP, NextLevelXP());
}

template <class Model>
float FighterStatsPanel<Model>::XpProgressNormalized() const {
    int next = NextLevelXP();
    return next > 0 ? static_cast<float>(fighter().XP) / static_cast<float>(next) : 1.0f;
}

template <class Model>
std::string FighterStatsPanel<Model>::TierIconOf(int tier) {
    return At(CharacterManager::Instance().Data().tiersIcons, tier - 1);
}

template <class Model>
std::string FighterStatsPanel<Model>::WeaponIconOf(const FighterData& fighter, int slot) {
    if (slot >= static_cast<int>(fighter.EquippedWeapons.size())) return {};
    const WeaponItem* item =
        WeaponManager::Instance().Data().GetWeaponById(fighter.EquippedWeapons[slot].id.value_or(""));
    return item ? item->weaponIcon : std::string();
}

template <class Model>
std::string FighterStatsPanel<Model>::SpiritIconOf(const FighterData& fighter) {
    if (!fighter.HasSpirit()) return {};
    const SpiritsItem* item = SpiritsManager::Instance().Data().GetSpiritById(*fighter.EquippedSpirit.id);
    return item ? item->spiritIcon : std::string();
}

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
    BoundKey(type, "Weapon1", &P::template WeaponIcon<0>);
    BoundKey(type, "Weapon2", &P::template WeaponIcon<1>);
    BoundKey(type, "Weapon3", &P::template WeaponIcon<2>);
    BoundKey(type, "hpValue", &P::template StatValue<0>);
    BoundKey(type, "srtValue", &P::template StatValue<1>);
    BoundKey(type, "touValue", &P::template StatValue<2>);
    BoundKey(type, "agiValue", &P::template StatValue<3>);
    BoundKey(type, "accValue", &P::template StatValue<4>);
    BoundKey(type, "speValue", &P::template StatValue<5>);
    BoundKey(type, "mhtValue", &P::template StatValue<6>);
    BoundKey(type, "couValue", &P::template StatValue<7>);
    BoundKey(type, "antValue", &P::template StatValue<8>);
    BoundKey(type, "grpValue", &P::template StatValue<9>);
    BoundKey(type, "powValue", &P::template StatValue<10>);
    BoundKey(type, "indValue", &P::template StatValue<11>);
    BoundKey(type, "mitValue", &P::template StatValue<12>);
    BoundKey(type, "iniValue", &P::template StatValue<13>);
    BoundKey(type, "HPTier", &P::template TierIcon<0>);
    BoundKey(type, "STRTier", &P::template TierIcon<1>);
    BoundKey(type, "TOUTier", &P::template TierIcon<2>);
    BoundKey(type, "AGITier", &P::template TierIcon<3>);
    BoundKey(type, "ACCTier", &P::template TierIcon<4>);
    BoundKey(type, "SPETier", &P::template TierIcon<5>);
}

std::string UICurrentFighterStatsController::ClasssType() const {
    return At(CharacterManager::Instance().Data().typeIcons, static_cast<int>(fighter().CharacterData.ClassType));
}

void UICurrentFighterStatsController::Describe(Type<UICurrentFighterStatsController>& type) {
    DescribePanel(type);
    type.Property("classsType", &UICurrentFighterStatsController::ClasssType);
}

template <class Model>
void BoostedStatsPanel<Model>::Raise() {
    const FighterData& record = this->fighter();
    classType = At(CharacterManager::Instance().Data().typeIcons, static_cast<int>(record.CharacterData.ClassType));
    classTypeString = Localization::Get(fmt::format("UI_Class_{}", ClassName(record.CharacterData.ClassType)));
    boosts.fill(0);
    if (record.HasSpirit()) {
        // Assigned, not added: when both boosts name one stat the second one stands.
        if (const auto* level = CacheableData<Spirits>::Instance().GetLevelByIdAndLvl(record.EquippedSpirit)) {
            int a = static_cast<int>(level->BoostA), b = static_cast<int>(level->BoostB);
            if (a >= 0 && a < 6) boosts[a] = level->BoostValueA;
            if (b >= 0 && b < 6) boosts[b] = level->BoostValueB;
        }
    }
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
    BoundKey(type, "isHPBoosted", &C::template IsBoosted<0>);
    BoundKey(type, "isSTRBoosted", &C::template IsBoosted<1>);
    BoundKey(type, "isTOUBoosted", &C::template IsBoosted<2>);
    BoundKey(type, "isAGIBoosted", &C::template IsBoosted<3>);
    BoundKey(type, "isACCBoosted", &C::template IsBoosted<4>);
    BoundKey(type, "isSPEBoosted", &C::template IsBoosted<5>);
    BoundKey(type, "HPBoostedValue", &C::template BoostedValue<0>);
    BoundKey(type, "STRBoostedValue", &C::template BoostedValue<1>);
    BoundKey(type, "TOUBoostedValue", &C::template BoostedValue<2>);
    BoundKey(type, "AGIBoostedValue", &C::template BoostedValue<3>);
    BoundKey(type, "ACCBoostedValue", &C::template BoostedValue<4>);
    BoundKey(type, "SPEBoostedValue", &C::template BoostedValue<5>);
}

void UISelectedFighterStatsController::Describe(Type<UISelectedFighterStatsController>& type) { DescribeBoosted(type); }

void UILogF1StatsController::Describe(Type<UILogF1StatsController>& type) { DescribeBoosted(type); }

void UILogF2StatsController::Describe(Type<UILogF2StatsController>& type) { DescribeBoosted(type); }

template class FighterStatsPanel<CurrentFighterData>;
template class FighterStatsPanel<SelectedFighterData>;
template class FighterStatsPanel<LogFighter1Data>;
template class FighterStatsPanel<LogFighter2Data>;
template class BoostedStatsPanel<SelectedFighterData>;
template class BoostedStatsPanel<LogFighter1Data>;
template class BoostedStatsPanel<LogFighter2Data>;

}  // namespace vashtel
