/*
 * Wires the client's real service objects to an in-memory HTTP fake and hands them to the static
 * CloudFunctions gateway. The constructor builds the services over one connection, installs
 * default routes, resets the gateway and then registers the services; the destructor unregisters
 * them and deletes the temporary folder. Routes read the fixture's fields when a request arrives,
 * so a test can change the stored data at any time.
 */
#include "fake_backend.h"

#include "backend/tables/table_cache.h"

#include <random>

namespace vashtel::testing {

namespace {

// The stored items that a request's "keys" name, as the cloud save answers them.
HttpResponse Items(const nlohmann::json& store, const HttpRequest& request) {
    auto body = nlohmann::json::parse(request.body);
    nlohmann::json items = nlohmann::json::object();
    // A key that is not stored is left out, not answered as null: asking for Dojo and Fighter1
    // with just Dojo saved gives items holding Dojo alone.
    for (const auto& key : body["keys"])
        if (store.contains(key)) items[key.get<std::string>()] = store[key.get<std::string>()];
    return FakeHttp::Json({{"items", items}});
}

}  // namespace

FakeBackend::FakeBackend() {
    std::random_device device;
    // The random suffix keeps test programs running at once out of each other's folders, which the
    // destructor deletes whole.
    folder = std::filesystem::temp_directory_path() / fmt::format("vashtel-gateway-{:x}", device());
    std::filesystem::create_directories(folder / "cache");
    TableFolder::Set(folder / "cache");
    credentials = std::make_unique<CredentialStore>(folder / "credentials.json");
    // Made before the sign-in, cloud save and module services, which are all built on it.
    connection = std::make_unique<HostedConnection>(http, "http://backend.test/");
    core = std::make_unique<ServicesCore>();
    authentication = std::make_unique<Authentication>(*connection, *credentials);
    account = std::make_unique<PlatformAccount>();
    cloudSave = std::make_unique<CloudSave>(*connection);
    moduleCalls = std::make_unique<ModuleCalls>(*connection);

    http.routes["auth/guest"] = [this](const HttpRequest& request) {
        auto body = nlohmann::json::parse(request.body);
        // A request without a token signs in as new and one with the issued token resumes; another
        // token gets 401 and leaves the guests count as it was.
        if (body.contains("sessionToken") && body["sessionToken"] != "token-guest")
            return FakeHttp::Json({{"code", "InvalidSession"}, {"message", "expired"}}, 401);
        ++guests;
        return FakeHttp::Json({{"playerId", "guest-player-0001"}, {"sessionToken", "token-guest"}});
    };
    http.routes["auth/account"] = [](const HttpRequest&) {
        return FakeHttp::Json({{"playerId", "account-player-01"}, {"sessionToken", "token-account"}});
    };
    http.routes["cloud-save/load"] = [this](const HttpRequest& request) { return Items(save, request); };
    http.routes["cloud-save/game-data"] = [this](const HttpRequest& request) { return Items(gameData, request); };
    http.routes["functions/GetStatics"] = [this](const HttpRequest&) {
        return FakeHttp::Json(
            {{"result",
              {{"version", "7"},
               {"data", {{"name", "default"}, {"env", environmentCode}, {"ads", true}, {"hard", false}}}}}});
    };
    http.routes["functions/GetFightersRanking"] = [](const HttpRequest&) {
        return FakeHttp::Json({{"result", {{"data", nlohmann::json::array()}, {"date", "x"}}}});
    };
    // A string answer goes out as plain text, without JSON quotes.
    ModuleAnswer("GetServerTime", "2026-03-02T10:00:00.000Z");

    // Clears what an earlier test in the same program left in the statics, before this fixture's
    // services go in.
    ResetGateway();
    BackendServices services;
    services.core = core.get();
    services.authentication = authentication.get();
    services.platformAccount = account.get();
    services.cloudSave = cloudSave.get();
    services.moduleCalls = moduleCalls.get();
    services.http = &http;
    services.restAddress = "http://rest.test/";
    services.battlesAddress = "http://battles.test/";
    services.applicationId = "app-id";
    services.restKey = "rest-key";
    services.appVersion = "1.2.10";
    CloudFunctions::SetServices(services);
}

FakeBackend::~FakeBackend() {
    // The gateway was given raw pointers to members, so they are withdrawn before those members
    // are destroyed.
    CloudFunctions::SetServices({});
    // The error-code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// Statics outlive each fixture, so a value missing from this list carries over into the next test.
void ResetGateway() {
    CloudFunctions::IsError = false;
    CloudFunctions::ErrorMessage.clear();
    CloudFunctions::environment.clear();
    CloudFunctions::env = "prd";
    CloudFunctions::OnCallModule = nullptr;
    CloudFunctions::IsInitialized = false;
    CloudFunctions::module.reset();
    CloudFunctions::serverTimeOffset = TimeSpan{0};
    CloudFunctions::leaderboardCache.clear();
    FighterData::fighters.clear();
    BuildConfig::current = {};
    CacheableData<Statics>::ClearInstance();
    CacheableData<News>::ClearInstance();
}

}  // namespace vashtel::testing
