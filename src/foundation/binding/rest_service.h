#pragma once

#include "foundation/binding/data_model.h"
#include "platform/core/task.h"
#include "platform/device/http_client.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vashtel {

class CredentialStore;

// A list of named base addresses for services whose answers fill data models, with the access
// token that each environment's last answer handed out, kept between runs.
class EnvironmentModel : public StaticDataModel {
public:
    // One environment: its name (also the start of its token's key) and the address that request
    // paths are appended to as they stand.
    struct EnvironmentDescription {
        std::string name;
        std::string baseURL;
        std::string _accessToken;
        CredentialStore* store = nullptr;

        // Loaded from the store when none is in memory.
        std::string accessToken();
        // An empty token is ignored: the old one stays.
        void accessToken(const std::string& value);
        void CloseSession();
    };

    // The answer that services wrap their data in.
    template <class T>
    struct BaseResponse {
        int code = -1;
        std::string message = "Unknow error";
        T data{};
    };

    std::vector<EnvironmentDescription> environments;
    int currentIndex = 0;
    HttpClient* client = nullptr;

    const std::vector<EnvironmentDescription>& Environments() const { return environments; }
    // Throws std::out_of_range for an index outside the list.
    EnvironmentDescription& Current();
    int CurrentIndex() const { return currentIndex; }
    void CurrentIndex(int index) { currentIndex = index; }
    // Gives every environment the store its tokens live in.
    void SetCredentials(CredentialStore& store);

    HttpRequest PrepareQuery(const std::string& method, const std::string& path, std::optional<nlohmann::json> body);
    // Reads an answer: the token it hands out, and its JSON for the target. A failed request
    // changes neither and gives false.
    bool ResponseQuery(const HttpRequest& request, const std::optional<HttpResponse>& response,
                       const std::string& error, const std::function<void(const nlohmann::json&)>& target);

    // Sends a request and reads the answer over the target, which is the task's result (as it was
    // after a failed request). JSON that does not fit the target fails the task.
    template <Record T>
    Task<T*> Query(std::string method, std::string path, std::optional<nlohmann::json> body, T* target) {
        co_await Send(std::move(method), std::move(path), std::move(body), [target](const nlohmann::json& json) {
            if (target) FromJson(json, *target);
        });
        co_return target;
    }
    // The routine form: the callback hears of the target, after a failed request too.
    template <Record T>
    Task<> Query(std::string method, std::string path, std::function<void(T*)> callback,
                 std::optional<nlohmann::json> body, T* target) {
        co_await Query(std::move(method), std::move(path), std::move(body), target);
        if (callback) callback(target);
    }
    Task<> Send(std::string method, std::string path, std::optional<nlohmann::json> body,
                std::function<void(const nlohmann::json&)> target);
};

// The base of service assets: GET and POST over an environment model.
class BaseServiceModel : public StaticDataModel {
public:
    EnvironmentModel* environmentModel = nullptr;

    Task<> Get(std::string path) { return environmentModel->Send("GET", std::move(path), std::nullopt, {}); }
    template <Record B>
    Task<> Post(std::string path, const B& body) {
        return environmentModel->Send("POST", std::move(path), ToJson(body), {});
    }
    template <Record T>
    Task<T*> Get(std::string path, T* target) {
        return environmentModel->Query("GET", std::move(path), std::nullopt, target);
    }
    template <Record B, Record T>
    Task<T*> Post(std::string path, const B& body, T* target) {
        return environmentModel->Query("POST", std::move(path), ToJson(body), target);
    }
    template <Record T>
    Task<> Get(std::string path, std::function<void(T*)> callback, T* target) {
        return environmentModel->Query<T>("GET", std::move(path), std::move(callback), std::nullopt, target);
    }
    template <Record B, Record T>
    Task<> Post(std::string path, const B& body, std::function<void(T*)> callback, T* target) {
        return environmentModel->Query<T>("POST", std::move(path), std::move(callback), ToJson(body), target);
    }
};

}  // namespace vashtel
