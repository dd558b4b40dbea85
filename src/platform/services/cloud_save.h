#pragma once

#include "platform/core/task.h"
#include "platform/services/hosted_connection.h"

#include <map>
#include <string>
#include <vector>

namespace vashtel {

// The stored values that a read found, by key; keys that are not stored are absent.
using SaveItems = std::map<std::string, nlohmann::json>;

// Who may read and write a player's key: the player's own data, or data only the server writes.
enum class SaveAccess { Default, Protected };

// The player's cloud save and the game-wide data items, read (and, for the default class, written)
// for the signed-in player.
class CloudSave {
public:
    explicit CloudSave(HostedConnection& connection) : connection_(connection) {}

    Task<SaveItems> LoadPlayerData(std::vector<std::string> keys, SaveAccess access);
    Task<SaveItems> LoadGameData(std::string item, std::vector<std::string> keys);
    Task<> SavePlayerData(SaveItems items);

private:
    HostedConnection& connection_;
};

}  // namespace vashtel
