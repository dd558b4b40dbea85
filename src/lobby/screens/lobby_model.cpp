/*
 * Fills the lobby record's statics from the shipped JSON table once, at construction.
 */
#include "lobby/screens/lobby_model.h"

#include "platform/core/file_io.h"
#include "platform/core/log.h"
#include "platform/core/record.h"
#include "platform/scene/content.h"

namespace vashtel {

LobbyModel::LobbyModel() {
    auto text = ReadFileWhole(Content::Path("tables/Statics.json"));
    // A missing file leaves the statics at their defaults, without a warning.
    if (!text) return;
    try {
        FromJson(nlohmann::json::parse(*text), statics);
    } catch (const std::exception& error) {
        Log::Warning("The statics table cannot be read: {}", error.what());
    }
}

}  // namespace vashtel
