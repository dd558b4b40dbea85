/*
 * Brings the local table files up to date and stops an app that is too old for the backend.
 * Initialize compares the stored list of hashes with the server's, fetches the tables that differ,
 * writes them and then the new list, and loads the News and Statics tables. Statics::CheckVersion
 * relies on that load, so it runs afterwards; it uses CompareVersions to set the app's version
 * against the table's minimum.
 */
#include "backend/gateway/table_refresh.h"

#include "backend/gateway/cloud_functions.h"
#include "backend/gateway/gateway_hooks.h"
#include "backend/tables/table_cache.h"
#include "platform/core/file_io.h"
#include "platform/core/log.h"
#include "platform/core/scheduler.h"

#include <charconv>
#include <set>

namespace vashtel {

namespace {

bool ReadsAsJson(const std::filesystem::path& file) {
    auto text = ReadFileWhole(file);
    // With exceptions turned off, parse marks bad text as discarded instead of throwing, so a
    // missing file and a damaged one both give false.
    return text && !nlohmann::json::parse(*text, nullptr, false).is_discarded();
}

const CacherVersionData::Version::Entry* Find(const CacherVersionData::Version& list, const std::string& key) {
    for (const auto& entry : list.data)
        if (entry.key == key) return &entry;
    return nullptr;
}

}  // namespace

Task<> CacherVersionData::Initialize(bool clearLocalCache) {
    local = {};
    remote = {};
    auto localFile = TableFolder::FileOf(kLocalName);
    // Removes the list of hashes and not the tables. With no known entry left, every accepted
    // table counts as out of date and is fetched again.
    if (clearLocalCache) std::filesystem::remove(localFile);
    detail::LoadTableFile(localFile, [](const nlohmann::json& json) { vashtel::FromJson(json, local); });

    auto hashes = co_await CloudFunctions::LoadGameData("Cacheable", {"Hashes"});
    // Without an answer the start cannot go on. An answer that lacks "Hashes" is different: remote
    // stays empty and nothing is fetched.
    if (!hashes) throw std::runtime_error("the table hashes could not be read: " + CloudFunctions::ErrorMessage);
    if (auto it = hashes->find("Hashes"); it != hashes->end() && it->second.is_object())
        vashtel::FromJson(it->second, remote);

    std::vector<std::string> wanted;
    std::set<std::string> current;
    for (const auto& entry : remote.data) {
        // A key names a file, so only a plain name is taken.
        if (!TableFolder::IsPlainName(entry.key) || entry.key == kLocalName) {
            Log::Warning("The table name \"{}\" from the server is refused", entry.key);
            continue;
        }
        const auto* known = Find(local, entry.key);
        // An equal hash is not enough: the file may have been deleted or cut short since, so it
        // must also still parse.
        bool fresh = known && known->value == entry.value && ReadsAsJson(TableFolder::FileOf(entry.key));
        if (fresh) {
            current.insert(entry.key);
        } else {
            wanted.push_back(entry.key);
        }
    }

    if (!wanted.empty()) {
        std::filesystem::create_directories(TableFolder::Get());
        auto tables = co_await CloudFunctions::LoadGameData("Cacheable", wanted);
        // Only what was written counts as current; a table that did not come stays wanted.
        if (tables) {
            for (const auto& key : wanted) {
                auto it = tables->find(key);
                if (it == tables->end()) continue;
                // A table sent as a string already holds the file's text; dumping it would add
                // quotes and escapes.
                std::string text = it->second.is_string() ? it->second.get<std::string>() : it->second.dump();
                WriteFileWhole(TableFolder::FileOf(key), text);
                current.insert(key);
            }
        }
        // The list is rebuilt and written after the tables. If the app stops in between, the old
        // hashes remain and the changed tables are fetched again. With A up to date, B just
        // written and C not delivered, the list holds A and B, so C is wanted at the next start.
        local = {};
        for (const auto& entry : remote.data)
            if (current.count(entry.key)) local.data.push_back(entry);
        std::filesystem::create_directories(TableFolder::Get());
        WriteFileWhole(localFile, vashtel::ToJson(local).dump());
    }
    CacheableData<News>::Instance().Load();
    CacheableData<Statics>::Instance().Load();
}

// Gives -1, 0 or 1 for a below, equal to or above b, and nullopt when either text is not a
// version. Parts compare as numbers, so "1.10" is above "1.9", and "1.2" equals "1.2.0".
std::optional<int> CompareVersions(std::string_view a, std::string_view b) {
    auto parse = [](std::string_view text) -> std::optional<std::vector<int>> {
        std::vector<int> parts;
        std::size_t start = 0;
        while (true) {
            auto dot = text.find('.', start);
            auto piece = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
            int value = 0;
            auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
            // from_chars stops at the first character that does not fit, so the end is checked to
            // refuse "3b". It also reads a minus sign, hence the test for negatives; a number too
            // large for int comes back as an error.
            if (piece.empty() || error != std::errc() || end != piece.data() + piece.size() || value < 0)
                return std::nullopt;
            parts.push_back(value);
            if (dot == std::string_view::npos) break;
            start = dot + 1;
        }
        // Takes two to four parts, so "7" is refused, and pads with zeros so the comparison can
        // run over four.
        if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
        parts.resize(4, 0);
        return parts;
    };
    auto left = parse(a), right = parse(b);
    if (!left || !right) return std::nullopt;
    for (std::size_t i = 0; i < 4; ++i)
        if ((*left)[i] != (*right)[i]) return (*left)[i] < (*right)[i] ? -1 : 1;
    return 0;
}

Task<> Statics::CheckVersion() {
    const auto& statics = CacheableData<Statics>::Instance();
    std::string appVersion = CloudFunctions::Services().appVersion;
    std::string minimum = statics.MinVersion.value_or("");
    Log::Info("App Version: {} Backend MinVersion: {}", appVersion, minimum);
    auto order = CompareVersions(appVersion, minimum);
    if (!order) throw std::runtime_error("the minimum version \"" + minimum + "\" is not a version");
    if (*order >= 0) co_return;
    // The callback writes to this through a reference into the coroutine's frame, and the loop
    // below keeps that frame waiting until it has been set.
    bool pressed = false;
    if (GatewayHooks::showAcceptCancel) {
        GatewayHooks::showAcceptCancel(
            "MSG_Error", "MSG_OldVersion", "UI_General_Accept", "UI_General_Cancel",
            [&pressed, &statics](bool accepted) {
                // Accepting opens the store page as well; either button ends the wait and leads to
                // the quit below.
                if (accepted && GatewayHooks::openLink) {
                    bool quillon = BuildConfig::current.name == "Quillon";
                    GatewayHooks::openLink((quillon ? statics.QuillonStoreURL : statics.AndroidStoreURL).value_or(""));
                }
                pressed = true;
            });
    } else {
        pressed = true;
    }
    while (!pressed) co_await WaitRealtime(1.0);
    if (GatewayHooks::quit) GatewayHooks::quit();
}

}  // namespace vashtel
