/*
 * Turns each load or save into a JSON post over the shared connection, and the items object of a
 * load's answer into a map by key.
 */
#include "platform/services/cloud_save.h"

namespace vashtel {

namespace {

// An answer without an items object is an error, whereas an empty object gives an empty map,
// meaning that nothing was found.
SaveItems ItemsOf(const nlohmann::json& answer) {
    auto it = answer.find("items");
    if (it == answer.end() || !it->is_object()) throw HostedError(200, "BadAnswer", "the answer holds no items");
    SaveItems items;
    for (const auto& [key, value] : it->items()) items[key] = value;
    return items;
}

}  // namespace

Task<SaveItems> CloudSave::LoadPlayerData(std::vector<std::string> keys, SaveAccess access) {
    nlohmann::json body = {{"keys", keys}, {"access", access == SaveAccess::Protected ? "protected" : "default"}};
    co_return ItemsOf(co_await connection_.PostJson("cloud-save/load", std::move(body)));
}

Task<SaveItems> CloudSave::LoadGameData(std::string item, std::vector<std::string> keys) {
    nlohmann::json body = {{"item", item}, {"keys", keys}};
    co_return ItemsOf(co_await connection_.PostJson("cloud-save/game-data", std::move(body)));
}

// Taking the map by value lets its values be moved into the body. The answer's content is ignored;
// a refusal throws from PostJson.
Task<> CloudSave::SavePlayerData(SaveItems items) {
    nlohmann::json object = nlohmann::json::object();
    for (auto& [key, value] : items) object[key] = std::move(value);
    co_await connection_.PostJson("cloud-save/save", {{"items", std::move(object)}});
}

}  // namespace vashtel
