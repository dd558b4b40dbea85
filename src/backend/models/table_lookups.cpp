#include "backend/models/table_lookups.h"

namespace vashtel::tables {

namespace {

template <class Rows>
auto FirstWithId(const Rows& rows, std::string_view id) -> decltype(&rows[0]) {
    for (const auto& row : rows)
        if (row.ID == id) return &row;
    return nullptr;
}

float Progress(int xp, int start, int next) {
    return static_cast<float>(xp - start) / static_cast<float>(next - start);
}

template <class Read>
int Step(int index, Read read, std::size_t count) {
    if (index < 0 || static_cast<std::size_t>(index) >= count) return 0;
    return read(static_cast<std::size_t>(index));
}

std::vector<std::string> ReadIds(const Preferences& preferences) {
    std::vector<std::string> ids;
    std::string text = preferences.GetString("NewsReaded");
    std::size_t start = 0;
    while (!text.empty() && start <= text.size()) {
        auto comma = text.find(',', start);
        ids.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return ids;
}

const LeveledItem* Owned(const std::vector<LeveledItem>& items, std::string_view id) {
    for (const auto& item : items)
        if (item.id && *item.id == id) return &item;
    return nullptr;
}

}  // namespace

const Species::Specie* SpeciesByIdx(int idx) {
    const auto& rows = CacheableData<Species>::Instance().data;
    if (idx < 0 || static_cast<std::size_t>(idx) >= rows.size()) return nullptr;
    return &rows[static_cast<std::size_t>(idx)];
}

std::vector<const Species::Specie*> SpeciesByClassType(ClassType classType) {
    std::vector<const Species::Specie*> found;
    for (const auto& row : CacheableData<Species>::Instance().data)
        if (row.Active && row.ClassType == classType) found.push_back(&row);
    return found;
}

const Attires::Attire* AttireById(std::string_view id) {
    for (const auto& row : CacheableData<Attires>::Instance().data)
        if (row.Active && row.ID == id) return &row;
    return nullptr;
}

std::vector<const Attires::Attire*> AttiresBySpecie(int specie) {
    std::vector<const Attires::Attire*> found;
    for (const auto& row : CacheableData<Attires>::Instance().data)
        if (row.Active && row.Specie == specie) found.push_back(&row);
    return found;
}

const Leagues::Tier* LeagueById(std::string_view id) {
    return FirstWithId(CacheableData<Leagues>::Instance().data, id);
}

int FighterLevelXP(const FighterData& fighter) {
    const auto& rows = CacheableData<LevelUpRewards>::Instance().data;
    return Step(fighter.Level - 2, [&](std::size_t i) { return rows[i].FighterNextXP; }, rows.size());
}

int FighterNextLevelXP(const FighterData& fighter) {
    const auto& rows = CacheableData<LevelUpRewards>::Instance().data;
    return Step(fighter.Level - 1, [&](std::size_t i) { return rows[i].FighterNextXP; }, rows.size());
}

float FighterLevelProgress(const FighterData& fighter) {
    return Progress(fighter.XP, FighterLevelXP(fighter), FighterNextLevelXP(fighter));
}

DojoLevelUpRewards::Level DojoLevel(int level) {
    const auto& rows = CacheableData<DojoLevelUpRewards>::Instance().data;
    if (level < 2 || static_cast<std::size_t>(level - 2) >= rows.size()) return {};
    return rows[static_cast<std::size_t>(level - 2)];
}

int DojoLevelXP(const DojoData& dojo) {
    const auto& rows = CacheableData<DojoLevelUpRewards>::Instance().data;
    return Step(dojo.Level - 2, [&](std::size_t i) { return rows[i].XP; }, rows.size());
}

int DojoNextLevelXP(const DojoData& dojo) {
    const auto& rows = CacheableData<DojoLevelUpRewards>::Instance().data;
    return Step(dojo.Level - 1, [&](std::size_t i) { return rows[i].XP; }, rows.size());
}

float DojoLevelProgress(const DojoData& dojo) {
    int start = DojoLevelXP(dojo), next = DojoNextLevelXP(dojo);
    return next == start ? 0.0f : Progress(dojo.XP, start, next);
}

std::optional<UpgradeWeapons::Level::Cost> WeaponCost(int lvl, Rarity rarity) {
    const auto& rows = CacheableData<UpgradeWeapons>::Instance().data;
    int r = static_cast<int>(rarity);
    if (lvl < 1 || static_cast<std::size_t>(lvl) > rows.size() || r < 0) return std::nullopt;
    const auto& costs = rows[static_cast<std::size_t>(lvl - 1)].Costs;
    if (static_cast<std::size_t>(r) >= costs.size()) return std::nullopt;
    return costs[static_cast<std::size_t>(r)];
}

std::optional<UpgradeSpirits::Level::Cost> SpiritCost(int lvl, Rarity rarity) {
    const auto& rows = CacheableData<UpgradeSpirits>::Instance().data;
    int r = static_cast<int>(rarity);
    if (lvl < 1 || static_cast<std::size_t>(lvl) > rows.size() || r < 0) return std::nullopt;
    const auto& costs = rows[static_cast<std::size_t>(lvl - 1)].Costs;
    if (static_cast<std::size_t>(r) >= costs.size()) return std::nullopt;
    return costs[static_cast<std::size_t>(r)];
}

bool CanUpgradeWeapon(std::string_view weaponID) {
    const auto* owned = Owned(SharedSelected().Weapons, weaponID);
    const auto* weapon = CacheableData<Weapons>::Instance().GetById(weaponID);
    if (!owned || !weapon || owned->lvl >= kMaxItemLevel) return false;
    auto cost = WeaponCost(owned->lvl, weapon->Rarity);
    const DojoData& house = SharedDojo();
    return cost && house.Coins >= cost->Coins && house.Metals >= cost->Metals;
}

bool CanUpgradeSpirit(const FighterData& fighter, std::string_view spiritID) {
    const auto* owned = Owned(fighter.Spirits, spiritID);
    const auto* spirit = CacheableData<Spirits>::Instance().GetById(spiritID);
    if (!owned || !spirit || owned->lvl >= kMaxItemLevel) return false;
    auto cost = SpiritCost(owned->lvl, spirit->Rarity);
    const DojoData& house = SharedDojo();
    return cost && house.Coins >= cost->Coins && house.Prisms >= cost->Prisms;
}

std::vector<const News::New*> NewsByDate(DateTime date) {
    std::string now = FormatDate(date, "yyyy-MM-ddTHH:mm:ss.fffZ");
    std::vector<const News::New*> shown;
    for (const auto& row : CacheableData<News>::Instance().data)
        if (row.Starts <= now && now <= row.Ends) shown.push_back(&row);
    return shown;
}

std::vector<const News::New*> UnreadNewsByDate(DateTime date, const Preferences& preferences) {
    auto read = ReadIds(preferences);
    auto shown = NewsByDate(date);
    std::erase_if(shown,
                  [&](const News::New* row) { return std::find(read.begin(), read.end(), row->ID) != read.end(); });
    return shown;
}

void AddReadNews(const std::string& id, Preferences& preferences) {
    auto read = ReadIds(preferences);
    if (std::find(read.begin(), read.end(), id) != read.end()) return;
    read.push_back(id);
    std::string text;
    for (const auto& entry : read) text += (text.empty() ? "" : ",") + entry;
    preferences.SetString("NewsReaded", text);
    preferences.Save();
}

}  // namespace vashtel::tables
