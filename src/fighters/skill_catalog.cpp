/*
 * Reads the skill catalog once, on the first call of Instance(), and answers icon lookups from
 * that copy.
 */
#include "fighters/skill_catalog.h"

#include "platform/core/file_io.h"
#include "platform/core/log.h"
#include "platform/scene/content.h"

#include <nlohmann/json.hpp>

namespace vashtel {

const SkillsScriptableData& SkillsScriptableData::Instance() {
    static const SkillsScriptableData catalog = [] {
        SkillsScriptableData data;
        auto text = ReadFileWhole(Content::Path("catalogs/skills.json"));
        if (!text) {
            Log::Warning("The skill catalog is missing");
            // The empty catalog is kept for the rest of the run, so every icon lookup then returns
            // an empty string.
            return data;
        }
        auto json = nlohmann::json::parse(*text);
        data.frames = json.value("frames", std::map<std::string, std::string>{});
        for (const auto& skill : json.value("skills", nlohmann::json::array())) {
            data.icons[skill.value("skillEnum", "")] = skill.value("Icon", "");
        }
        return data;
    }();
    return catalog;
}

std::string SkillsScriptableData::IconOf(std::string_view id) const {
    // std::less<> lets find() take the string_view without building a string.
    auto it = icons.find(id);
    return it == icons.end() ? std::string() : it->second;
}

}  // namespace vashtel
