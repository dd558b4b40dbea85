/*
 * Builds the skill registry from JSON and answers lookups by name or enum value. Load checks an
 * entry's skill and type, creates its behaviour object, applies the tuning and stores the result
 * in entries_, which the lookups search in order. GetSkillData returns pointers into that list, so
 * they must not be kept across another Load.
 */
#include "combat/engine/skill_manager.h"

#include "combat/engine/combat_tables.h"

#include <fmt/format.h>

#include <fstream>

namespace vashtel {

void SkillManager::Load(const nlohmann::json& entries, std::string_view source) {
    // Has to come before the Types::Find calls below, which look up the types registered here.
    RegisterCombatTypes();
    // A load replaces the registry instead of adding to it. If an entry throws, the entries before
    // it have already been stored.
    entries_.clear();
    if (!entries.is_array()) throw CombatDataError(fmt::format("{}: the registry is a list of skills", source));
    for (const auto& entry : entries) {
        std::string id = entry.value("skill", "");
        SkillEnum skill = SkillFromName(id);
        if (!HasSkill(skill)) throw CombatDataError(fmt::format("{}: '{}' is not a skill", source, id));
        const TypeInfo* type = Types::Find(id);
        if (!type || !type->CanCreate()) throw CombatDataError(fmt::format("{}: '{}' has no asset", source, id));

        SkillData data;
        data.skillEnum = skill;
        std::string useType = entry.value("type", "Limited");
        if (useType != "Limited" && useType != "Permanent") {
            throw CombatDataError(fmt::format("{}: {}: type is Limited or Permanent", source, id));
        }
        data.skillType = useType == "Permanent" ? SkillUseType::Permanent : SkillUseType::Limited;
        data.uses = entry.value("uses", 0);
        data.skillClass = static_cast<SkillClass>(entry.value("class", 0));
        data.skillRarity = static_cast<Rarity>(entry.value("rarity", 0));
        std::unique_ptr<Trackable> object = type->Create();
        // Ownership passes from the Trackable pointer to the skill data. The static_cast checks
        // nothing at run time, so a type registered under a skill's name must derive from
        // SkillBehavior.
        data.skillBehavior.reset(static_cast<SkillBehavior*>(object.release()));
        if (auto tuning = entry.find("tuning"); tuning != entry.end()) {
            for (const auto& [name, value] : tuning->items()) {
                const PropertyInfo* property = type->FindProperty(name);
                // Strings are taken as they are because dump would put quotes around them; a
                // number or a boolean becomes its JSON text, such as 5 or true.
                std::string text = value.is_string() ? value.get<std::string>() : value.dump();
                if (!property || !property->parse || !property->parse(*data.skillBehavior, text)) {
                    throw CombatDataError(fmt::format("{}: {}: bad tuning value '{}'", source, id, name));
                }
            }
        }
        entries_.push_back(std::move(data));
    }
}

void SkillManager::LoadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw CombatDataError(fmt::format("{}: cannot be read", path.string()));
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(file);
    } catch (const nlohmann::json::exception& error) {
        throw CombatDataError(fmt::format("{}: {}", path.string(), error.what()));
    }
    // Called outside the try block, since the errors it reports already carry the path.
    Load(json, path.string());
}

std::optional<SkillData> SkillManager::CreateSkillData(std::string_view id) const {
    const SkillData* entry = GetSkillData(id);
    if (!entry) return std::nullopt;
    // The caller gets its own SkillData, so counting down its uses leaves the registry's entry as
    // loaded.
    return SkillData(*entry);
}

const SkillData* SkillManager::GetSkillData(std::string_view id) const { return GetSkillData(SkillFromName(id)); }

const SkillData* SkillManager::GetSkillData(SkillEnum skill) const {
    for (const auto& entry : entries_) {
        // None never matches, and when a skill is listed twice the earlier entry wins.
        if (entry.skillEnum == skill && skill != SkillEnum::None) return &entry;
    }
    return nullptr;
}

bool SkillManager::CheckSkillClass(ClassType build, SkillClass skillClass) {
    // General skills suit every build, including one that the switch below would refuse by
    // default.
    if (skillClass == SkillClass::General) return true;
    switch (build) {
        case ClassType::Bulwark: return skillClass == SkillClass::Bulwark;
        case ClassType::Raider: return skillClass == SkillClass::Raider;
        case ClassType::Strategist: return skillClass == SkillClass::Strategist;
        case ClassType::Sprinter: return skillClass == SkillClass::Sprinter;
        default: return false;
    }
}

}  // namespace vashtel
