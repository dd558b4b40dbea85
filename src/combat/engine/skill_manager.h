#pragma once

#include "combat/engine/skill_types.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace vashtel {

// The skill registry: one entry per skill with its use type, uses and asset, read from content.
class SkillManager {
public:
    // Reads the registry from its JSON list; an unknown skill, field or tuning value is an error.
    void Load(const nlohmann::json& entries, std::string_view source = "skills");
    void LoadFile(const std::filesystem::path& path);

    // A private copy of the entry for one fight, or none for an id without an entry.
    std::optional<SkillData> CreateSkillData(std::string_view id) const;
    const SkillData* GetSkillData(std::string_view id) const;
    const SkillData* GetSkillData(SkillEnum skill) const;
    // The lookup the skill lists use, the same entry as GetSkillData.
    const SkillData* GetSkillById(std::string_view id) const { return GetSkillData(id); }
    // Whether a skill of that class fits a fighter of that class: general skills fit every class.
    static bool CheckSkillClass(ClassType build, SkillClass skillClass);
    const std::vector<SkillData>& Entries() const { return entries_; }

private:
    std::vector<SkillData> entries_;
};

// Registers every skill asset and every combat task under its content name.
void RegisterCombatTypes();

}  // namespace vashtel
