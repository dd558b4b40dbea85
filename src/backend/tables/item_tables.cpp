/*
 * Looks up weapons and spirits, and their levels, through shared templates. The Get methods return
 * pointers into the table, which become invalid if its rows are changed, while the Clone methods
 * return separate copies. An unknown id or level gives null or an empty optional.
 */
#include "backend/tables/spirits.h"
#include "backend/tables/weapons.h"

#include <algorithm>

namespace vashtel {
namespace {

// Both item tables find a row by exact id and a level by its 1-based number.
template <class Row>
const Row* FindById(const std::vector<Row>& rows, std::string_view id) {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.ID == id; });
    return it == rows.end() ? nullptr : &*it;
}

// The return type is a pointer to the row's own level type. Its expression is never evaluated, so
// an empty table is fine.
template <class Row>
auto FindLevel(const std::vector<Row>& rows, std::string_view id, int lvl) -> decltype(&rows[0].Levels[0]) {
    const Row* row = FindById(rows, id);
    // The row is tested first because the size check reads it. With three levels, lvl 3 returns
    // Levels[2], while 0 and 4 return null.
    if (!row || lvl < 1 || lvl > static_cast<int>(row->Levels.size())) return nullptr;
    return &row->Levels[lvl - 1];
}

// The view points into the item's own id, so the item must outlive it.
std::string_view IdOf(const LeveledItem& item) { return item.id ? std::string_view(*item.id) : std::string_view(); }

}  // namespace

const Weapons::Weapon* Weapons::GetById(std::string_view id) const { return FindById(data, id); }

const Weapons::Weapon::Level* Weapons::GetLevelByIdAndLvl(std::string_view id, int lvl) const {
    return FindLevel(data, id, lvl);
}

const Weapons::Weapon::Level* Weapons::GetLevelByIdAndLvl(const LeveledItem& item) const {
    // An item without an id stops here instead of being searched for as an empty id.
    return item.id ? FindLevel(data, IdOf(item), item.lvl) : nullptr;
}

std::optional<Weapons::Weapon::Level> Weapons::CloneLevelByIdAndLvl(std::string_view id, int lvl) const {
    const Weapon::Level* level = FindLevel(data, id, lvl);
    if (!level) return std::nullopt;
    Weapon::Level clone = level->Clone();
    // The copy is stamped with the id searched for, so it still tells its weapon once apart from
    // the row. The table's level is untouched.
    clone.ID = std::string(id);
    return clone;
}

std::optional<Weapons::Weapon::Level> Weapons::CloneLevelByIdAndLvl(const LeveledItem& item) const {
    if (!item.id) return std::nullopt;
    return CloneLevelByIdAndLvl(IdOf(item), item.lvl);
}

const Spirits::Spirit* Spirits::GetById(std::string_view id) const { return FindById(data, id); }

const Spirits::Spirit::Level* Spirits::GetLevelByIdAndLvl(std::string_view id, int lvl) const {
    return FindLevel(data, id, lvl);
}

const Spirits::Spirit::Level* Spirits::GetLevelByIdAndLvl(const LeveledItem& item) const {
    return item.id ? FindLevel(data, IdOf(item), item.lvl) : nullptr;
}

std::optional<Spirits::Spirit::Level> Spirits::CloneLevelByIdAndLvl(std::string_view id, int lvl) const {
    const Spirit::Level* level = FindLevel(data, id, lvl);
    if (!level) return std::nullopt;
    // Unlike the weapon version, the copy is returned as cloned, with no id written into it.
    return level->Clone();
}

std::optional<Spirits::Spirit::Level> Spirits::CloneLevelByIdAndLvl(const LeveledItem& item) const {
    if (!item.id) return std::nullopt;
    return CloneLevelByIdAndLvl(IdOf(item), item.lvl);
}

}  // namespace vashtel
