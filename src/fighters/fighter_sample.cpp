/*
 * Fills the shared state that the fighter screens read. Awake first loads the catalogs and content
 * tables from disk, then writes the dojo's currencies and the selected fighter's record, and hands
 * that record on as the current fighter. The raise comes last, once everything is in place.
 */
#include "fighters/fighter_sample.h"

#include "backend/catalogs/catalogs.h"
#include "backend/models/shared_models.h"
#include "backend/tables/table_cache.h"
#include "fighters/notifications.h"
#include "platform/core/file_io.h"
#include "platform/scene/content.h"

namespace vashtel {

namespace {
template <class Table>
void LoadTable() {
    // A table whose file cannot be read is skipped silently and stays as it was.
    if (auto text = ReadFileWhole(Content::Path("tables/" + std::string(TableName<Table>) + ".json")))
        CacheableData<Table>::Instance().FromJson(*text);
}
}  // namespace

void FighterSample::Awake() {
    LoadCatalogs(Content::Path("catalogs"));
    LoadTable<Weapons>();
    LoadTable<Spirits>();
    LoadTable<Skills>();
    LoadTable<Attires>();
    LoadTable<Species>();
    LoadTable<Statics>();
    LoadTable<LevelUpRewards>();
    LoadTable<UpgradeWeapons>();
    LoadTable<UpgradeSpirits>();
    auto& house = CurrentDojoData::Instance();
    house.Coins = 2400;
    house.Metals = 60;
    house.Prisms = 40;
    auto& fighter = SelectedFighterData::Instance();
    fighter.Id = "sample";
    fighter.Name = "Rennick";
    fighter.Level = 10;
    fighter.XP = 380;
    fighter.Power = 118;
    fighter.AttributePoints = 2;
    fighter.CharacterData.ClassType = ClassType::Raider;
    fighter.CharacterData.SpecieIdx = 7;
    fighter.Wardrobe = {"redpanda_monk"};
    // Same order as the stat panel's value keys: 126 is read by hpValue, 14 by srtValue.
    fighter.Stats = {126, 14, 9, 11, 12, 10, 4, 6, 5, 7, 3, 6, 4, 8};
    fighter.Tiers = {2, 5, 2, 3, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0};
    fighter.Weapons = {{"m85qfguw", 2}, {"kunai", 1},   {"sai", 1},         {"kris", 1},       {"m85qfrok", 3},
                       {"tonfa", 1},    {"war_fan", 1}, {"tiger_claws", 2}, {"dragon_fang", 3}};
    fighter.EquippedWeapons = {{"m85qfguw", 2}, {"kunai", 1}};
    fighter.Spirits = {{"sp_goblin", 2}, {"sp_harpy", 1}};
    fighter.EquippedSpirit = {"sp_goblin", 2};
    fighter.Skills = {"Theft", "KeenEye", "Sturdiness"};
    CurrentFighterData::Instance().Override(fighter);
    // Set after Override, so the current record ends up with its own id whatever was brought over.
    CurrentFighterData::Instance().Id = "active";
    SelectedFighterData::currentWeaponID.clear();
    SelectedFighterData::currentSpiritID.clear();
    // Filed under the id given to the fighter above, because the tab badges look their marks up by
    // the selected fighter's id.
    NotificationsController::Instance().AddSpiritNotification("sample", "sp_harpy");
    fighter.Raise();
}

}  // namespace vashtel
