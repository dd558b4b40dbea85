/*
 * Holds one process-wide folder for the cached table files and loads such a file through a
 * callback that fills the caller's record.
 */
#include "backend/tables/table_cache.h"

#include "platform/core/file_io.h"
#include "platform/core/log.h"

namespace vashtel {

namespace {
// The function-local static is built on the first call, so the default path needs no start-up
// order and Set can replace it later.
std::filesystem::path& Folder() {
    static std::filesystem::path folder = std::filesystem::temp_directory_path() / "vashtel-cache";
    return folder;
}
}  // namespace

void TableFolder::Set(std::filesystem::path folder) { Folder() = std::move(folder); }
const std::filesystem::path& TableFolder::Get() { return Folder(); }
std::filesystem::path TableFolder::FileOf(std::string_view name) { return Folder() / (std::string(name) + ".json"); }

// The cast to unsigned char matters, since isalnum is undefined for negative char values.
bool TableFolder::IsPlainName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

bool detail::LoadTableFile(const std::filesystem::path& file, const std::function<void(const nlohmann::json&)>& read) {
    auto text = ReadFileWhole(file);
    if (!text) {
        Log::Info("CacheableData cant load {}", file.string());
        return false;
    }
    // The callback runs inside the try, so JSON of the wrong shape counts as damage just like text
    // that does not parse.
    try {
        read(nlohmann::json::parse(*text));
        return true;
    } catch (const nlohmann::json::exception& error) {
        Log::Warning("The cached table {} is damaged and is fetched again: {}", file.filename().string(), error.what());
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        return false;
    }
}

}  // namespace vashtel
