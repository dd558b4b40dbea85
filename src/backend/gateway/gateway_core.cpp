/*
 * Holds the gateway's shared ground: the connected services, the start-up clock, the error state
 * and access to the server module and cloud save. Player and game reads all pass through ReadSave,
 * which turns a failure into IsError, ErrorMessage and an empty optional. SetServices has to run
 * before the cloud save is used, or each read and save ends in that error state.
 */
#include "backend/gateway/cloud_functions.h"
#include "backend/gateway/gateway_hooks.h"
#include "platform/core/log.h"

#include <functional>

namespace vashtel {

namespace {
BackendServices services;
// A steady clock keeps the elapsed time right when the system time is changed.
const auto kStart = std::chrono::steady_clock::now();

// A read of the cloud save. Without a connection there is no cloud save to ask: a failed read, not a
// crash; either failure leaves the gateway's error and no items.
Task<std::optional<SaveItems>> ReadSave(std::function<Task<SaveItems>(CloudSave&)> read) {
    // A successful read leaves IsError as it was, so callers tell success by the returned
    // optional.
    std::optional<std::string> failure;
    try {
        if (!services.cloudSave) throw std::runtime_error("no cloud save connection");
        co_return co_await read(*services.cloudSave);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    CloudFunctions::IsError = true;
    CloudFunctions::ErrorMessage = "Error LoadData: " + *failure;
    co_return std::nullopt;
}
}  // namespace

void CloudFunctions::SetServices(BackendServices given) { services = std::move(given); }
BackendServices& CloudFunctions::Services() { return services; }

double CloudFunctions::SecondsSinceStart() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kStart).count();
}

// With operation "EquipSpirit" and the error text "timeout", the message is "Error al ejecutar
// EquipSpirit: timeout".
void CloudFunctions::Fail(const std::string& operation, const std::exception& error) {
    IsError = true;
    ErrorMessage = "Error al ejecutar " + operation + ": " + error.what();
}

void CloudFunctions::AnswerError(const std::string& code) {
    // The code becomes part of a localisation key: "Full" shows "MSG_Full". ErrorMessage keeps its
    // earlier text.
    if (GatewayHooks::showAccept) GatewayHooks::showAccept("MSG_Warning", "MSG_" + code, "UI_General_Accept");
    IsError = true;
}

std::shared_ptr<VashtelServicesBindings> CloudFunctions::Module() {
    if (!module) throw std::runtime_error("the game module has not started");
    return module;
}

Task<std::optional<SaveItems>> CloudFunctions::LoadData(std::vector<std::string> keys, SaveAccess access) {
    // The closure owns the keys because this function returns before the read finishes. It moves
    // them out when called, so it can serve one read only.
    return ReadSave([keys = std::move(keys), access](CloudSave& save) mutable {
        return save.LoadPlayerData(std::move(keys), access);
    });
}

Task<std::optional<SaveItems>> CloudFunctions::LoadDataDefault(std::vector<std::string> keys) {
    return LoadData(std::move(keys), SaveAccess::Default);
}

Task<std::optional<SaveItems>> CloudFunctions::LoadDataProtected(std::vector<std::string> keys) {
    return LoadData(std::move(keys), SaveAccess::Protected);
}

Task<std::optional<SaveItems>> CloudFunctions::LoadGameData(std::string folder, std::vector<std::string> keys) {
    return ReadSave([folder = std::move(folder), keys = std::move(keys)](CloudSave& save) mutable {
        return save.LoadGameData(std::move(folder), std::move(keys));
    });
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
