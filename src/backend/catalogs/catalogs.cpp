/*
 * Loads the game's JSON catalogs from a folder and answers lookups in them. LoadCatalogs reads
 * each file, turns all but the banner into typed objects through their ListFromJson or FromJson,
 * and hands the results to managers as shared constant assets; the species' looks stay in a static
 * list here. Lookups scan from the front and return pointers into the loaded data, null when
 * nothing matches, so a pointer is good only as long as that data. A missing file, broken JSON or
 * an unknown enum name throws, while most absent fields fall back to a default.
 */
#include "backend/catalogs/catalogs.h"

#include "backend/tables/table_cache.h"
#include "platform/core/file_io.h"
#include "platform/core/log.h"
#include "platform/device/localization.h"

#include <stdexcept>

namespace vashtel {

namespace {

// A member that a catalog writes by its name or by its number; `unnamed` for anything else.
template <class E>
E EnumByName(const nlohmann::json& json, E unnamed = E{}) {
    // An integer is cast as it is, without a check that the enum has such a member. Anything that
    // is neither text nor integer, such as null, gives `unnamed`; only a text that ParseEnum does
    // not know goes on to throw.
    if (!json.is_string()) return json.is_number_integer() ? static_cast<E>(json.get<int>()) : unnamed;
    if (auto value = ParseEnum<E>(json.get<std::string>())) return *value;
    throw std::runtime_error("unknown name " + json.dump());
}

// A family, which a weapon of none writes as "None".
Family FamilyByName(const nlohmann::json& json) {
    // "None" is compared first, so it gives Family::None whether or not ParseEnum knows that name.
    return json == "None" ? Family::None : EnumByName(json, Family::None);
}

// A text field; a missing or null one is empty.
std::string Text(const nlohmann::json& json, const char* key) {
    auto it = json.find(key);
    // A value of another type is not converted: the number 7 also comes back as empty text.
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A name whose value is not text keeps its place in the map with an empty string. A missing or
// null member gives an empty map.
std::map<std::string, std::string> Names(const nlohmann::json& json, const char* key) {
    std::map<std::string, std::string> names;
    if (json.contains(key))
        for (const auto& [name, value] : json[key].items())
            names[name] = value.is_string() ? value.get<std::string>() : "";
    return names;
}

// Entries that are not text become empty strings and are not dropped, so the positions of the
// others hold: ["a", null, "c"] gives "a", "", "c". This matters to whoever reads these lists by
// index.
std::vector<std::string> List(const nlohmann::json& json, const char* key) {
    std::vector<std::string> list;
    if (json.contains(key))
        for (const auto& value : json[key]) list.push_back(value.is_string() ? value.get<std::string>() : "");
    return list;
}

// Among duplicates the first one wins. The result points into `items`, so it must not be a
// temporary. The decltype only names the pointer type and evaluates nothing, so an empty list is
// fine.
template <class Items, class Pick>
auto FirstWhere(const Items& items, Pick pick) -> decltype(&items[0]) {
    for (const auto& item : items)
        if (pick(item)) return &item;
    return nullptr;
}

// Built on first use, so a lookup before any load finds an empty list and not an unconstructed
// one.
std::vector<FightersScriptableData>& Looks() {
    static std::vector<FightersScriptableData> looks;
    return looks;
}

nlohmann::json ReadCatalog(const std::filesystem::path& file) {
    auto text = ReadFileWhole(file);
    if (!text) throw std::runtime_error("the catalog " + file.string() + " is missing");
    // Parse errors are thrown again with the file's name. Errors in single fields arise later, in
    // FromJson, and do not carry it.
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error("the catalog " + file.string() + " is broken: " + error.what());
    }
}

}  // namespace

// weaponName is a localization key, not the text that the player reads.
std::string WeaponItem::WeaponNameTranslated() const { return Localization::Get(weaponName); }

const WeaponItem* WeaponsScriptableData::GetWeaponById(std::string_view id) const {
    return FirstWhere(weaponItems, [&](const WeaponItem& item) { return item.weaponID == id; });
}

// Compares with the localization key, so a translated name finds nothing.
const WeaponItem* WeaponsScriptableData::GetWeaponByName(std::string_view name) const {
    return FirstWhere(weaponItems, [&](const WeaponItem& item) { return item.weaponName == name; });
}

const WeaponItem* WeaponsScriptableData::GetRandomWeapon(RandomSource& random) const {
    if (weaponItems.empty()) {
        Log::Warning("No hay armas disponibles.");
        return nullptr;
    }
    // The upper bound has to be exclusive: with 3 weapons the index must be 0, 1 or 2.
    return &weaponItems[static_cast<std::size_t>(random.Range(0, static_cast<int>(weaponItems.size())))];
}

const WeaponItem* WeaponsScriptableData::GetRandomWeaponByAnimationType(WeaponAnimationType type,
                                                                        RandomSource& random) const {
    // Filters first and draws once from the matches, so one random number is used however rare the
    // type is, and none when nothing matches.
    std::vector<const WeaponItem*> matching;
    for (const auto& item : weaponItems)
        if (item.animationType == type) matching.push_back(&item);
    if (matching.empty()) {
        Log::Warning("No se encontraron armas con el tipo de animación: {}", EnumName(type));
        return nullptr;
    }
    return matching[static_cast<std::size_t>(random.Range(0, static_cast<int>(matching.size())))];
}

std::vector<const WeaponItem*> WeaponsScriptableData::GetRandomWeaponsByRarity(Rarity rarity, int count,
                                                                               RandomSource& random) const {
    // The rarity comes from the weapons table and not from the catalog. A catalog weapon without a
    // row in the table is left out.
    const auto& table = CacheableData<Weapons>::Instance();
    std::vector<const WeaponItem*> matching;
    for (const auto& item : weaponItems) {
        const auto* row = table.GetById(item.weaponID);
        if (row && row->Rarity == rarity) matching.push_back(&item);
    }
    int n = static_cast<int>(matching.size());
    // Shuffles the pointers in place: with 3 matches, position 0 takes one of 0 to 2, position 1
    // one of 1 to 2, and position 2 itself. No weapon is picked twice. The whole list is shuffled
    // whatever `count` is, so the number of draws depends only on the matches.
    for (int i = 0; i < n; ++i)
        std::swap(matching[static_cast<std::size_t>(i)], matching[static_cast<std::size_t>(random.Range(i, n))]);
    // With 5 matches a count of 2 keeps two and a count of 7 keeps all five. A negative count is
    // raised to 0 first, as the cast would turn it into a huge size.
    if (count < n) matching.resize(static_cast<std::size_t>(std::max(count, 0)));
    return matching;
}

WeaponsScriptableData WeaponsScriptableData::FromJson(const nlohmann::json& json) {
    WeaponsScriptableData data;
    data.frames = Names(json, "frames");
    data.statsIcons = Names(json, "statsIcons");
    data.typeIcons = Names(json, "typeIcons");
    // The item list is required and at() throws without it, while the icon maps above may be
    // absent.
    for (const auto& entry : json.at("weaponItems")) {
        WeaponItem item;
        item.weaponID = Text(entry, "weaponID");
        item.weaponName = Text(entry, "weaponName");
        item.IsSkeleton = entry.value("IsSkeleton", false);
        item.weaponSkeleton = Text(entry, "weaponSkeleton");
        item.weaponIcon = Text(entry, "weaponIcon");
        item.weaponSprite = Text(entry, "weaponSprite");
        item.weaponTemplate = Text(entry, "weaponTemplate");
        // A missing field is read as the name given here, which ParseEnum must therefore know. A
        // field that is present but null skips that default and gives the enum's zero value.
        item.animationType = EnumByName<WeaponAnimationType>(entry.value("animationType", nlohmann::json("None")));
        item.rangeType = EnumByName<WeaponRangeType>(entry.value("rangeType", nlohmann::json("Short")));
        item.materialType = EnumByName<WeaponMaterialType>(entry.value("materialType", nlohmann::json("None")));
        item.Family = FamilyByName(entry.value("Family", nlohmann::json("None")));
        data.weaponItems.push_back(std::move(item));
    }
    return data;
}

const SpiritsItem* SpiritsScriptableData::GetSpiritById(std::string_view id) const {
    return FirstWhere(spiritItems, [&](const SpiritsItem& item) { return item.spiritID == id; });
}

const SpiritsItem* SpiritsScriptableData::GetSpiritByName(std::string_view name) const {
    return FirstWhere(spiritItems, [&](const SpiritsItem& item) { return item.spiritNameKey == name; });
}

SpiritsScriptableData SpiritsScriptableData::FromJson(const nlohmann::json& json) {
    SpiritsScriptableData data;
    data.frames = Names(json, "frames");
    data.statsIcons = Names(json, "statsIcons");
    for (const auto& entry : json.at("spiritItems")) {
        SpiritsItem item;
        item.spiritID = Text(entry, "spiritID");
        item.spiritNameKey = Text(entry, "spiritNameKey");
        item.spiritDescriptionKey = Text(entry, "spiritDescriptionKey");
        item.spiritIcon = Text(entry, "spiritIcon");
        item.spiritTemplate = Text(entry, "spiritTemplate");
        // Without the field the item keeps its own default. An array of fewer than two numbers
        // throws.
        if (entry.contains("summonOffset")) item.summonOffset = entry["summonOffset"].get<std::array<float, 2>>();
        // value() falls back only when the key is missing; a null or a text in these three fields
        // throws, unlike in the text fields.
        item.Melee = entry.value("Melee", false);
        item.meleeRange = entry.value("meleeRange", 0.0f);
        item.walkSpeed = entry.value("walkSpeed", 0.0f);
        item.attackSoundType = Text(entry, "attackSoundType");
        item.summonSoundType = Text(entry, "summonSoundType");
        data.spiritItems.push_back(std::move(item));
    }
    return data;
}

// Each list is optional and keeps the order of the file. An absent one is empty, so check the size
// before using an index.
IconsScriptableData IconsScriptableData::FromJson(const nlohmann::json& json) {
    IconsScriptableData data;
    data.stats = List(json, "stats");
    data.typeIcons = List(json, "typeIcons");
    data.tiersIcons = List(json, "tiersIcons");
    data.leagueIcons = List(json, "leagueIcons");
    data.leagueTiersIcons = List(json, "leagueTiersIcons");
    data.gameModeIcons = List(json, "gameModeIcons");
    data.gameModeKeys = List(json, "gameModeKeys");
    data.rewardsTypeIcons = List(json, "rewardsTypeIcons");
    data.lootboxesIcons = List(json, "lootboxesIcons");
    return data;
}

const FightersScriptableData::ExtraSkin* FightersScriptableData::GetSkinById(std::string_view id) const {
    // The id is compared with name_key, not with nameTerm or the name of the overlay.
    return FirstWhere(extraSkins, [&](const ExtraSkin& skin) { return skin.name_key == id; });
}

std::vector<FightersScriptableData> FightersScriptableData::ListFromJson(const nlohmann::json& json) {
    std::vector<FightersScriptableData> list;
    for (const auto& entry : json.at("species")) {
        FightersScriptableData looks;
        looks.FileName = Text(entry, "FileName");
        looks.custom1Colors = List(entry, "custom1Colors");
        looks.custom2Colors = List(entry, "custom2Colors");
        for (const auto& skin : entry.value("overlaySkins", nlohmann::json::array()))
            looks.overlaySkins.push_back({Text(skin, "name"), skin.value("useOnPortrait", true)});
        for (const auto& skin : entry.value("extraSkins", nlohmann::json::array())) {
            // value() returns a copy, which the reference keeps alive through the loop body.
            // Without a "skin" object the overlay gets an empty name and useOnPortrait true.
            const auto& overlay = skin.value("skin", nlohmann::json::object());
            looks.extraSkins.push_back({Text(skin, "name_key"),
                                        Text(skin, "nameTerm"),
                                        Text(skin, "icon"),
                                        {Text(overlay, "name"), overlay.value("useOnPortrait", true)}});
        }
        list.push_back(std::move(looks));
    }
    return list;
}

// The catalogs are set one after another, so when a file throws, those before it are already
// replaced and those after it keep their former content. A broken spirits.json, for example,
// leaves the new weapons in place.
void LoadCatalogs(const std::filesystem::path& folder) {
    WeaponManager::Instance().SetAsset(std::make_shared<const WeaponsScriptableData>(
        WeaponsScriptableData::FromJson(ReadCatalog(folder / "weapons.json"))));
    SpiritsManager::Instance().SetAsset(std::make_shared<const SpiritsScriptableData>(
        SpiritsScriptableData::FromJson(ReadCatalog(folder / "spirits.json"))));
    CharacterManager::Instance().SetAsset(
        std::make_shared<const IconsScriptableData>(IconsScriptableData::FromJson(ReadCatalog(folder / "icons.json"))));
    // The banner is handed on as parsed JSON, so its fields are not checked here.
    BannerManager::Instance().SetAsset(std::make_shared<const nlohmann::json>(ReadCatalog(folder / "banner.json")));
    // Replaces the whole list, so pointers that SpeciesLooks gave out before must not be used
    // after another load.
    Looks() = FightersScriptableData::ListFromJson(ReadCatalog(folder / "attires.json"));
}

// The name must match exactly, including case. The result is null before the first load and for an
// unknown species.
const FightersScriptableData* SpeciesLooks(std::string_view fileName) {
    return FirstWhere(Looks(), [&](const FightersScriptableData& looks) { return looks.FileName == fileName; });
}

}  // namespace vashtel
