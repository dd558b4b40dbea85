#pragma once

#include "server/rules/context.h"

namespace vashtel::server {

// Energy, league tickets and the day's purchase counters of a fighter, computed exactly as the client does.
namespace daily {

// Starts a new server day: tickets back up to the daily number, the four counters to zero.
void CheckReset(Json& fighter, const Json& statics, TimePoint now);
// The energy held now, counting what has come back since the stored stamp.
int CurrentEnergy(const Json& fighter, const Json& statics, TimePoint now);
// Sets the energy to a new value at this moment, keeping the part of a point already regained.
void SetEnergy(Json& fighter, const Json& statics, TimePoint now, int energy);

}  // namespace daily

}  // namespace vashtel::server
