#pragma once

#include "server/clock.h"
#include "server/game_tables.h"
#include "server/rules/context.h"
#include "server/storage.h"

#include <functional>
#include <mutex>
#include <string>

namespace vashtel::server {

// What a deployment of the backend is told at its start.
struct BackendOptions {
    std::string database = "vashtel.db";
    std::string tables = "content/tables";
    // The environment code that the start-up function names ("prd", "tst", "dev" or "qwl").
    std::string environment = "prd";
    // Whether the debug-only endpoints answer, as the debug console of a development build allows.
    bool debug = false;
    std::string applicationId = "Hv4NpRw8KdT2mXc6LqZ1sGf9BjY3nWe7PuA5rKo0";
    std::string restKey = "Jd8Wq3Lz6RnT0vBc5XyH2kMp9GsF4aUe1NoP7hQi";
    int botHouses = 150;
};

// One answer of the backend, before it is put on the wire.
struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

// The backend's services, each call in one transaction: sign-in and sessions, cloud save, the module's
// endpoints, the REST functions, stored battles and analytics. The HTTP layer only maps routes onto it.
class Backend {
public:
    Backend(const BackendOptions& options, const Clock& clock, Random& random);

    Reply SignInGuest(const std::string& body);
    Reply SignInAccount(const std::string& body);
    Reply Link(const std::string& token, const std::string& body);
    Reply SignOut(const std::string& token);
    Reply DeleteAccount(const std::string& token);

    Reply LoadSave(const std::string& token, const std::string& body);
    Reply WriteSave(const std::string& token, const std::string& body);
    Reply LoadGameData(const std::string& token, const std::string& body);

    Reply CallModule(const std::string& token, const std::string& requestId, const std::string& endpoint,
                     const std::string& body);
    Reply RestFunction(const std::string& name, const std::string& applicationId, const std::string& restKey,
                       const std::string& body);
    Reply Battle(const std::string& id);
    Reply Events(const std::string& token, const std::string& body);

    const GameTables& Tables() const { return tables_; }
    // Changes a player's data under the rules' own context, in one transaction, outside any request:
    // the journey driver gives a test house the levels and currencies that its steps need.
    void Amend(const std::string& playerId, const std::function<void(Context&)>& change);
    Storage& Store() { return storage_; }
    // Whether the start-up function tells the game that its build offers rewarded videos.
    void SetAds(bool offered);

private:
    std::optional<std::string> SessionPlayer(const std::string& token);
    Reply NewSession(const std::string& playerId);

    BackendOptions options_;
    const Clock& clock_;
    Random& random_;
    GameTables tables_;
    Storage storage_;
    std::mutex mutex_;
    bool ads_ = true;
};

}  // namespace vashtel::server
