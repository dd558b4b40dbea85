#include "backend/gateway/cloud_functions.h"
#include "backend/gateway/gateway_hooks.h"
#include "platform/core/log.h"

namespace vashtel {

namespace {
BackendServices services;
const auto kStart = std::chrono::steady_clock::now();
}  // namespace

void CloudFunctions::SetServices(BackendServices given) { services = std::move(given); }
BackendServices& CloudFunctions::Services() { return services; }

double CloudFunctions::SecondsSinceStart() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kStart).count();
}

void CloudFunctions::Fail(const std::string& operation, const std::exception& error) {
    IsError = true;
    ErrorMessage = "Error al ejecutar " + operation + ": " + error.what();
}

void CloudFunctions::AnswerError(const std::string& code) {
    if (GatewayHooks::showAccept) GatewayHooks::showAccept("MSG_Warning", "MSG_" + code, "UI_General_Accept");
    IsError = true;
}

std::shared_ptr<VashtelServicesBindings> CloudFunctions::Module() {
    if (!module) throw std::runtime_error("the game module has not started");
    return module;
}

Task<std::optional<SaveItems>> CloudFunctions::LoadData(std::vector<std::string> keys, SaveAccess access) {
    std::optional<std::string> failure;
    try {
        // Without a connection there is no cloud save to ask: a failed read, not a crash.
        if (!services.cloudSave) throw std::runtime_error("no cloud save connection");
        co_return co_await services.cloudSave->LoadPlayerData(std::move(keys), access);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    IsError = true;
    ErrorMessage = "Error LoadData: " + *failure;
    co_return std::nullopt;
}

Task<std::optional<SaveItems>> CloudFunctions::LoadDataDefault(std::vector<std::string> keys) {
    return LoadData(std::move(keys), SaveAccess::Default);
}

Task<std::optional<SaveItems>> CloudFunctions::LoadDataProtected(std::vector<std::string> keys) {
    return LoadData(std::move(keys), SaveAccess::Protected);
}

Task<std::optional<SaveItems>> CloudFunctions::LoadGameData(std::string folder, std::vector<std::string> keys) {
    std::optional<std::string> failure;
    try {
        if (!services.cloudSave) throw std::runtime_error("no cloud save connection");
        co_return co_await services.cloudSave->LoadGameData(std::move(folder), std::move(keys));
    } catch (const std::exception& error) {
        failure = error.what();
    }
    IsError = true;
    ErrorMessage = "Error LoadData: " + *failure;
    co_return std::nullopt;
}

Task<> CloudFunctions::SaveDataDefault(SaveItems data) {
    try {
        if (!services.cloudSave) throw std::runtime_error("no cloud save connection");
        co_await services.cloudSave->SavePlayerData(std::move(data));
    } catch (const std::exception& error) {
        IsError = true;
        ErrorMessage = std::string("Error SaveData: ") + error.what();
    }
}

}  // namespace vashtel
