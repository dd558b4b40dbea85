/*
 * Finds a skill by exact ID, inactive ones included; the pointer lasts until data is changed.
 */
#include "backend/tables/content_tables.h"

#include <algorithm>

namespace vashtel {

const Skills::Skill* Skills::GetById(std::string_view id) const {
    auto it = std::find_if(data.begin(), data.end(), [&](const Skill& skill) { return skill.ID == id; });
    return it == data.end() ? nullptr : &*it;
}

}  // namespace vashtel
