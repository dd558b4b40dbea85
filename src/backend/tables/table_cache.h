#pragma once

#include "backend/tables/content_tables.h"
#include "backend/tables/progression_tables.h"
#include "backend/tables/spirits.h"
#include "backend/tables/statics.h"
#include "backend/tables/weapons.h"
#include "foundation/binding/data_model.h"
#include "platform/core/file_io.h"
#include "platform/core/record.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vashtel {

// The folder of the cached table files, the temporary cache folder of the device.
class TableFolder {
public:
    static void Set(std::filesystem::path folder);
    static const std::filesystem::path& Get();
    // The file of a table name: the folder, the name and ".json".
    static std::filesystem::path FileOf(std::string_view name);
    // Whether a name from the server may name a file: letters, digits and underscores only.
    static bool IsPlainName(std::string_view name);
};

// The name of each table, which is its key on the server and the name of its file.
template <class T>
inline constexpr std::string_view TableName = {};
template <>
inline constexpr std::string_view TableName<Attires> = "Attires";
template <>
inline constexpr std::string_view TableName<DojoLevelUpRewards> = "DojoLevelUpRewards";
template <>
inline constexpr std::string_view TableName<Leagues> = "Leagues";
template <>
inline constexpr std::string_view TableName<LevelUpRewards> = "LevelUpRewards";
template <>
inline constexpr std::string_view TableName<News> = "News";
template <>
inline constexpr std::string_view TableName<Skills> = "Skills";
template <>
inline constexpr std::string_view TableName<Species> = "Species";
template <>
inline constexpr std::string_view TableName<Spirits> = "Spirits";
template <>
inline constexpr std::string_view TableName<Statics> = "Statics";
template <>
inline constexpr std::string_view TableName<UpgradeSpirits> = "UpgradeSpirits";
template <>
inline constexpr std::string_view TableName<UpgradeWeapons> = "UpgradeWeapons";
template <>
inline constexpr std::string_view TableName<Weapons> = "Weapons";

namespace detail {
// Reads a table file into the record; false (and a warning) when it is missing or damaged.
bool LoadTableFile(const std::filesystem::path& file, const std::function<void(const nlohmann::json&)>& read);
}  // namespace detail

// A static table kept as a JSON file in the cache folder, with a shared instance loaded from its file
// on first use. Views may listen to it; every fresh read raises it.
template <Record T>
class CacheableData : public T, public ObservableModel {
public:
    static CacheableData& Instance() {
        if (!instance_) {
            instance_ = std::make_unique<CacheableData>();
            instance_->Load();
        }
        return *instance_;
    }
    static void ClearInstance() { instance_.reset(); }
    static std::string_view FileName() { return TableName<T>; }

    // A damaged file is deleted, so that the next refresh fetches the table again; the record then
    // keeps what it held.
    void Load(std::optional<std::string> forcedName = {}) {
        std::string name = forcedName ? *forcedName : std::string(FileName());
        if (name.empty()) return;
        if (detail::LoadTableFile(TableFolder::FileOf(name), [this](const nlohmann::json& json) { Read(json); }))
            Raise();
    }
    void Save(std::optional<std::string> forcedName = {}) const;
    void Delete(std::optional<std::string> forcedName = {}) const;
    // Overwrites the fields that the JSON holds; throws on text that is not a JSON object.
    void FromJson(std::string_view json) {
        Read(nlohmann::json::parse(json));
        Raise();
    }
    void OverrideData(const T& data) {
        Read(ToJson(data));
        Raise();
    }
    void CheckCache() {
        if (std::filesystem::exists(TableFolder::FileOf(FileName()))) Load();
    }

private:
    void Read(const nlohmann::json& json) { vashtel::FromJson(json, static_cast<T&>(*this)); }
    static inline std::unique_ptr<CacheableData> instance_;
};

}  // namespace vashtel

namespace vashtel {

template <Record T>
void CacheableData<T>::Save(std::optional<std::string> forcedName) const {
    std::string name = forcedName ? *forcedName : std::string(FileName());
    if (name.empty()) return;
    std::filesystem::create_directories(TableFolder::Get());
    WriteFileWhole(TableFolder::FileOf(name), ToJson(static_cast<const T&>(*this)).dump());
}

template <Record T>
void CacheableData<T>::Delete(std::optional<std::string> forcedName) const {
    std::string name = forcedName ? *forcedName : std::string(FileName());
    if (name.empty()) return;
    std::error_code ignored;
    std::filesystem::remove(TableFolder::FileOf(name), ignored);
}

}  // namespace vashtel
