#pragma once

#include "backend/records/enums.h"
#include "platform/core/random.h"

#include <nlohmann/json.hpp>

#include <array>
#include <concepts>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vashtel {

enum class WeaponAnimationType : int { None, Blade, Knife, Spear, Staff, TwoHandedBlade, Pointy };
enum class WeaponRangeType : int { Short, Medium, Long };
enum class WeaponMaterialType : int { None, Knuckles, Metal, Wood };

template <>
struct EnumNames<WeaponAnimationType> {
    static constexpr int first = 0;
    static constexpr std::array<std::string_view, 7> names = {"None",  "Blade",          "Knife", "Spear",
                                                              "Staff", "TwoHandedBlade", "Pointy"};
};

template <>
struct EnumNames<WeaponRangeType> {
    static constexpr int first = 0;
    static constexpr std::array<std::string_view, 3> names = {"Short", "Medium", "Long"};
};

template <>
struct EnumNames<WeaponMaterialType> {
    static constexpr int first = 0;
    static constexpr std::array<std::string_view, 4> names = {"None", "Knuckles", "Metal", "Wood"};
};

// One weapon of the catalog: what draws it, how it moves and sounds; its numbers are in the tables.
struct WeaponItem {
    std::string weaponID;
    std::string weaponName;
    bool IsSkeleton = false;
    std::string weaponSkeleton;
    std::string weaponIcon;
    std::string weaponSprite;
    std::string weaponTemplate;
    WeaponAnimationType animationType = WeaponAnimationType::None;
    WeaponRangeType rangeType = WeaponRangeType::Short;
    WeaponMaterialType materialType = WeaponMaterialType::None;
    vashtel::Family Family = vashtel::Family::None;

    std::string WeaponNameTranslated() const;
    std::string weaponDescriptionKey() const { return weaponName + "_Desc"; }
    WeaponItem Clone() const { return *this; }
};

// The weapons catalog with its frames and icons by name.
struct WeaponsScriptableData {
    std::vector<WeaponItem> weaponItems;
    std::map<std::string, std::string> frames, statsIcons, typeIcons;

    const WeaponItem* GetWeaponById(std::string_view id) const;
    const WeaponItem* GetWeaponByName(std::string_view name) const;
    const std::vector<WeaponItem>& GetAllWeapons() const { return weaponItems; }
    const WeaponItem* GetRandomWeapon(RandomSource& random = Random::Shared()) const;
    const WeaponItem* GetRandomWeaponByAnimationType(WeaponAnimationType type,
                                                     RandomSource& random = Random::Shared()) const;
    // Up to count distinct weapons of that rarity in the weapons table, in random order.
    std::vector<const WeaponItem*> GetRandomWeaponsByRarity(Rarity rarity, int count,
                                                            RandomSource& random = Random::Shared()) const;
    void AddWeapon(WeaponItem item) { weaponItems.push_back(std::move(item)); }

    static WeaponsScriptableData FromJson(const nlohmann::json& json);
};

// One spirit of the catalog.
struct SpiritsItem {
    std::string spiritID, spiritNameKey, spiritDescriptionKey, spiritIcon, spiritTemplate;
    std::array<float, 2> summonOffset{};
    bool Melee = false;
    float meleeRange = 0;
    float walkSpeed = 0;
    std::string attackSoundType, summonSoundType;
};

struct SpiritsScriptableData {
    std::vector<SpiritsItem> spiritItems;
    std::map<std::string, std::string> frames, statsIcons;

    const SpiritsItem* GetSpiritById(std::string_view id) const;
    const SpiritsItem* GetSpiritByName(std::string_view name) const;
    const std::vector<SpiritsItem>& GetAllSpirits() const { return spiritItems; }

    static SpiritsScriptableData FromJson(const nlohmann::json& json);
};

// The icons that stats, classes, tiers, leagues, modes, rewards and lootboxes show, by number.
struct IconsScriptableData {
    std::vector<std::string> stats, typeIcons, tiersIcons, leagueIcons, leagueTiersIcons, gameModeIcons, gameModeKeys,
        rewardsTypeIcons, lootboxesIcons;
    static IconsScriptableData FromJson(const nlohmann::json& json);
};

// One species' looks: the skins of its skeleton and the wardrobe skins it may wear.
struct FightersScriptableData {
    struct OverlaySkin {
        std::string name;
        bool useOnPortrait = true;
    };
    struct ExtraSkin {
        std::string name_key, nameTerm, icon;
        OverlaySkin skin;
    };
    std::string FileName;
    std::vector<OverlaySkin> overlaySkins;
    std::vector<std::string> custom1Colors, custom2Colors;
    std::vector<ExtraSkin> extraSkins;

    const ExtraSkin* GetSkinById(std::string_view id) const;
    static std::vector<FightersScriptableData> ListFromJson(const nlohmann::json& json);
};

// The managers that give the rest of the game its catalogs; one each for the whole run.
template <class Asset>
class CatalogManager {
public:
    static CatalogManager& Instance() {
        static CatalogManager manager;
        return manager;
    }
    const Asset& Data() const { return asset_ ? *asset_ : empty_; }
    void SetAsset(std::shared_ptr<const Asset> asset) { asset_ = std::move(asset); }

    // Each manager's asset under the name it goes by.
    const Asset& weaponsScriptableData() const
        requires std::same_as<Asset, WeaponsScriptableData>
    {
        return Data();
    }
    const Asset& spiritsScriptableData() const
        requires std::same_as<Asset, SpiritsScriptableData>
    {
        return Data();
    }
    const Asset& iconsScriptableData() const
        requires std::same_as<Asset, IconsScriptableData>
    {
        return Data();
    }
    const Asset& bannerScriptableData() const
        requires std::same_as<Asset, nlohmann::json>
    {
        return Data();
    }

    // The spirits manager's lookup that the stage fighters use.
    const SpiritsItem* GetSpiritData(std::string_view spiritID) const
        requires std::same_as<Asset, SpiritsScriptableData>
    {
        return Data().GetSpiritById(spiritID);
    }

private:
    std::shared_ptr<const Asset> asset_;
    Asset empty_{};
};

using WeaponManager = CatalogManager<WeaponsScriptableData>;
using SpiritsManager = CatalogManager<SpiritsScriptableData>;
using CharacterManager = CatalogManager<IconsScriptableData>;
// The banner parts belong to the house screens; the catalog keeps them as they are written.
using BannerManager = CatalogManager<nlohmann::json>;

// Reads every catalog of the content folder into its manager; a missing or broken file is an error
// with its name.
void LoadCatalogs(const std::filesystem::path& folder);
const FightersScriptableData* SpeciesLooks(std::string_view fileName);

}  // namespace vashtel
