/*
 * Answers questions about the cached tables: rows by id or position, level progress, upgrade costs
 * and current news. Each lookup reads the shared instance of its table, and the helpers at the top
 * hold the searching and bounds checks that several tables share. The upgrade checks also read the
 * shared house, and the weapon one the shared selected fighter. Which news has been read is kept
 * in the device preferences as one comma-separated text. Returned row pointers lead into the
 * cached tables, so they must not outlive a change to those.
 */
#include "backend/models/table_lookups.h"

namespace vashtel {

namespace {

template <class Rows>
auto FirstWithId(const Rows& rows, std::string_view id) -> decltype(&rows[0]) {
    for (const auto& row : rows)
        if (row.ID == id) return &row;
    return nullptr;
}

// The share of the way from one threshold to the next: 150 XP between 100 and 200 gives 0.5.
// Callers must not pass equal thresholds, which would divide by zero.
float Progress(int xp, int start, int next) {
    return static_cast<float>(xp - start) / static_cast<float>(next - start);
}

template <class Read>
int Step(int index, Read read, std::size_t count) {
    // Level 1 asks for index -1 as its starting threshold and gets 0 here, so progress at the
    // first level counts from zero XP.
    if (index < 0 || static_cast<std::size_t>(index) >= count) return 0;
    return read(static_cast<std::size_t>(index));
}

std::vector<std::string> ReadIds(const Preferences& preferences) {
    std::vector<std::string> ids;
    std::string text = preferences.GetString("NewsReaded");
    std::size_t start = 0;
    // An empty text must give no ids, not one empty id. For "a,b" the first pass takes "a" and
    // moves start to 2, and the second finds no comma, takes "b" and stops.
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

// Row lvl - 1 of an upgrade table, at the rarity's column.
template <class Level>
auto CostAt(const std::vector<Level>& rows, int lvl, Rarity rarity) -> std::optional<typename Level::Cost> {
    int r = static_cast<int>(rarity);
    // Levels count from 1 and rows from 0, so level 3 reads the third row, at index 2. A level or
    // rarity outside the table gives no cost, never a neighbouring one.
    if (lvl < 1 || static_cast<std::size_t>(lvl) > rows.size() || r < 0) return std::nullopt;
    const auto& costs = rows[static_cast<std::size_t>(lvl - 1)].Costs;
    if (static_cast<std::size_t>(r) >= costs.size()) return std::nullopt;
    return costs[static_cast<std::size_t>(r)];
}

// Weapons and spirits alike: an owned item below the last level whose next level the shared house
// can pay in coins and the item's second currency.
template <class Table, auto CostCurrency, auto HouseCurrency, class Row>
bool CanPayNextLevel(const std::vector<LeveledItem>& owned, const Row* row, std::string_view id) {
    const LeveledItem* item = Owned(owned, id);
    // This also refuses an id that the fighter does not own or the table does not hold, before
    // either pointer is read.
    if (!item || !row || item->lvl >= tables::kMaxItemLevel) return false;
    // The row of the current level holds the price of leaving it: an item at level 9 pays row 8 to
    // reach 10.
    auto cost = Table::GetByLevelAndRarity(item->lvl, row->Rarity);
    const DojoData& house = SharedDojo();
    return cost && house.Coins >= cost->Coins && house.*HouseCurrency >= (*cost).*CostCurrency;
}

}  // namespace

const Species::Specie* Species::GetByIdx(int idx) {
    const auto& rows = CacheableData<Species>::Instance().data;
    // The position is the row's place in the table, and inactive species are returned too, unlike
    // in the search by class.
    if (idx < 0 || static_cast<std::size_t>(idx) >= rows.size()) return nullptr;
    return &rows[static_cast<std::size_t>(idx)];
}

std::vector<const Species::Specie*> Species::GetSpeciesByClassType(ClassType classType) {
    std::vector<const Species::Specie*> found;
    for (const auto& row : CacheableData<Species>::Instance().data)
        if (row.Active && row.ClassType == classType) found.push_back(&row);
    return found;
}

const Attires::Attire* Attires::GetById(std::string_view id) {
    for (const auto& row : CacheableData<Attires>::Instance().data)
        if (row.Active && row.ID == id) return &row;
    return nullptr;
}

std::vector<const Attires::Attire*> Attires::GetAttiresBySpecie(int specie) {
    std::vector<const Attires::Attire*> found;
    for (const auto& row : CacheableData<Attires>::Instance().data)
        if (row.Active && row.Specie == specie) found.push_back(&row);
    return found;
}

const Leagues::Tier* Leagues::GetById(std::string_view id) {
    return FirstWithId(CacheableData<Leagues>::Instance().data, id);
}

int LevelUpRewards::GetFighterLevelXP(const FighterData& fighter) {
    const auto& rows = CacheableData<LevelUpRewards>::Instance().data;
    // Row 0 holds the XP that ends level 1, so a level starts at row Level - 2 and ends at row
    // Level - 1: level 3 runs from row 1 to row 2.
    return Step(fighter.Level - 2, [&](std::size_t i) { return rows[i].FighterNextXP; }, rows.size());
}

int LevelUpRewards::GetFighterNextLevelXP(const FighterData& fighter) {
    const auto& rows = CacheableData<LevelUpRewards>::Instance().data;
    return Step(fighter.Level - 1, [&](std::size_t i) { return rows[i].FighterNextXP; }, rows.size());
}

float LevelUpRewards::GetFighterLevelProgress(const FighterData& fighter) {
    return Progress(fighter.XP, GetFighterLevelXP(fighter), GetFighterNextLevelXP(fighter));
}

DojoLevelUpRewards::Level DojoLevelUpRewards::GetLevel(int level) {
    const auto& rows = CacheableData<DojoLevelUpRewards>::Instance().data;
    // The rewards for reaching level 2 are in row 0. Level 1 and levels past the table give a
    // default-built Level, so callers need no null check.
    if (level < 2 || static_cast<std::size_t>(level - 2) >= rows.size()) return {};
    return rows[static_cast<std::size_t>(level - 2)];
}

int DojoLevelUpRewards::GetDojoLevelXP(const DojoData& dojo) {
    const auto& rows = CacheableData<DojoLevelUpRewards>::Instance().data;
    return Step(dojo.Level - 2, [&](std::size_t i) { return rows[i].XP; }, rows.size());
}

int DojoLevelUpRewards::GetDojoNextLevelXP(const DojoData& dojo) {
    const auto& rows = CacheableData<DojoLevelUpRewards>::Instance().data;
    return Step(dojo.Level - 1, [&](std::size_t i) { return rows[i].XP; }, rows.size());
}

float DojoLevelUpRewards::GetDojoLevelProgress(const DojoData& dojo) {
    int start = GetDojoLevelXP(dojo), next = GetDojoNextLevelXP(dojo);
    // Equal thresholds, such as the two zeros of an empty table, would divide by zero, so they
    // count as no progress.
    return next == start ? 0.0f : Progress(dojo.XP, start, next);
}

std::optional<UpgradeWeapons::Level::Cost> UpgradeWeapons::GetByLevelAndRarity(int lvl, Rarity rarity) {
    return CostAt(CacheableData<UpgradeWeapons>::Instance().data, lvl, rarity);
}

std::optional<UpgradeSpirits::Level::Cost> UpgradeSpirits::GetByLevelAndRarity(int lvl, Rarity rarity) {
    return CostAt(CacheableData<UpgradeSpirits>::Instance().data, lvl, rarity);
}

bool UpgradeWeapons::CanUpgrade(std::string_view weaponID) {
    // Ownership comes from the selected fighter here, while the spirit check takes its fighter
    // from the caller; both pay from the shared house.
    return CanPayNextLevel<UpgradeWeapons, &UpgradeWeapons::Level::Cost::Metals, &DojoData::Metals>(
        SharedSelected().Weapons, CacheableData<Weapons>::Instance().GetById(weaponID), weaponID);
}

bool UpgradeSpirits::CanUpgrade(const FighterData& fighter, std::string_view spiritID) {
    return CanPayNextLevel<UpgradeSpirits, &UpgradeSpirits::Level::Cost::Prisms, &DojoData::Prisms>(
        fighter.Spirits, CacheableData<Spirits>::Instance().GetById(spiritID), spiritID);
}

std::vector<const News::New*> News::GetByDate(DateTime date) {
    std::string now = FormatDate(date, "yyyy-MM-ddTHH:mm:ss.fffZ");
    std::vector<const News::New*> shown;
    // Comparing text gives time order only because the format runs from year to milliseconds at
    // fixed width, so Starts and Ends must use the same form. Both ends are inclusive.
    for (const auto& row : CacheableData<News>::Instance().data)
        if (row.Starts <= now && now <= row.Ends) shown.push_back(&row);
    return shown;
}

std::vector<const News::New*> News::GetUnreadedByDate(DateTime date, const Preferences& preferences) {
    auto read = ReadIds(preferences);
    auto shown = GetByDate(date);
    std::erase_if(shown,
                  [&](const News::New* row) { return std::find(read.begin(), read.end(), row->ID) != read.end(); });
    return shown;
}

void News::AddReadedNew(const std::string& id, Preferences& preferences) {
    auto read = ReadIds(preferences);
    // An id already stored causes no write to the preferences.
    if (std::find(read.begin(), read.end(), id) != read.end()) return;
    read.push_back(id);
    std::string text;
    // The comma goes before each entry but the first, matching what ReadIds splits on, so an id
    // must not contain one.
    for (const auto& entry : read) text += (text.empty() ? "" : ",") + entry;
    preferences.SetString("NewsReaded", text);
    preferences.Save();
}

}  // namespace vashtel
