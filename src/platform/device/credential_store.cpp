/*
 * Holds string pairs in memory and mirrors them to a JSON object on disk. The file is read once,
 * on construction; lookups use the map, and changes rewrite the whole file.
 */
#include "platform/device/credential_store.h"

#include "platform/core/file_io.h"
#include "platform/core/log.h"

#include <nlohmann/json.hpp>

#include <sys/stat.h>

namespace vashtel {

CredentialStore::CredentialStore(std::filesystem::path file) : file_(std::move(file)) {
    auto text = ReadFileWhole(file_);
    if (!text) return;
    // With exceptions off, broken text yields a discarded value, which is_object() refuses.
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (!parsed.is_object()) {
        // Never the contents: they are secrets.
        Log::Warning("The credential store is damaged; its keys are forgotten");
        return;
    }
    // Entries that are not strings are skipped, so the next Write drops them from the file.
    for (auto& [key, value] : parsed.items())
        if (value.is_string()) values_[key] = value.get<std::string>();
}

std::optional<std::string> CredentialStore::Get(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void CredentialStore::Set(std::string_view key, std::string_view value) {
    values_[std::string(key)] = value;
    Write();
}

void CredentialStore::Delete(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    Write();
}

void CredentialStore::Write() {
    // A failure is logged and goes no further; the change stays in memory.
    try {
        std::filesystem::path folder = file_.parent_path();
        // Only a folder created here gets the owner-only mode; an existing one keeps its own.
        if (!folder.empty() && !std::filesystem::exists(folder)) {
            std::filesystem::create_directories(folder);
            ::chmod(folder.c_str(), 0700);
        }
        WriteFileWhole(file_, nlohmann::json(values_).dump(), 0600);
    } catch (const std::exception& failure) {
        Log::Error("Cannot save the credential store: {}", failure.what());
    }
}

}  // namespace vashtel
