#include "fighters/fighter_sample.h"

#include "backend/catalogs/catalogs.h"
#include "backend/models/shared_models.h"
#include "backend/tables/table_cache.h"
#include "platform/core/file_io.h"
#include "platform/scene/content.h"

namespace vashtel {

void FighterSample::Awake() {
    LoadCatalogs(Content::Path("catalogs"));
    if (auto text = ReadFileWhole(Content::Path("tables/Weapons.json")))
        CacheableData<Weapons>::Instance().FromJson(*text);
    auto& fighter = SelectedFighterData::Instance();
    fighter.Id = "sample";
    fighter.Name = "Rennick";
    fighter.Level = 10;
    fighter.XP = 2160;
    fighter.Weapons = {{"m85qfguw", 2}, {"kunai", 1},   {"sai", 1},         {"kris", 1},       {"m85qfrok", 3},
                       {"tonfa", 1},    {"war_fan", 1}, {"tiger_claws", 2}, {"dragon_fang", 3}};
    fighter.EquippedWeapons = {{"m85qfguw", 2}, {"kunai", 1}};
    SelectedFighterData::currentWeaponID.clear();
    fighter.Raise();
}

}  // namespace vashtel
