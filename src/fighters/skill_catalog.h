#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vashtel {

// The skills' pictures: one icon per skill and a frame per rarity, read from the content's skill
// catalog the first time a screen asks.
struct SkillsScriptableData {
    std::map<std::string, std::string, std::less<>> icons;
    std::map<std::string, std::string> frames;

    static const SkillsScriptableData& Instance();
    // The icon of a skill; empty for a skill the catalog lacks.
    std::string IconOf(std::string_view id) const;
    // The localisation keys of a skill's name and description.
    static std::string NameKey(std::string_view id) { return "Skill_" + std::string(id); }
    static std::string DescriptionKey(std::string_view id) { return NameKey(id) + "_Desc"; }
};

}  // namespace vashtel
