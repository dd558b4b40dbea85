#pragma once

#include "backend/models/shared_models.h"
#include "backend/tables/table_cache.h"
#include "platform/core/date_time.h"
#include "platform/device/preferences.h"

namespace vashtel {

// The static lookups of the tables (Species::GetByIdx, UpgradeWeapons::CanUpgrade and the rest) are
// declared with their tables and defined here, beside the shared models that some of them read. Ids
// compare whole and case-sensitive; a position outside a table gives nothing.
namespace tables {

constexpr int kMaxItemLevel = 10;

}  // namespace tables

}  // namespace vashtel
