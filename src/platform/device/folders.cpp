/*
 * Chooses the data and cache folders, either for the current user or under a given root, and
 * creates both before returning them.
 */
#include "platform/device/folders.h"

#include <SDL.h>

#include <cstdlib>

namespace vashtel {
namespace {

std::filesystem::path CacheRoot() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return xdg;
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".cache";
    return std::filesystem::temp_directory_path();
}

}  // namespace

Folders Folders::ForUser() {
    Folders folders;
    if (char* pref = SDL_GetPrefPath("Vashtel", "Vashtel")) {
        folders.data = pref;
        // SDL allocated the string, so SDL frees it, after the path has copied it.
        SDL_free(pref);
    } else {
        // With the cache at ~/.cache, this gives ~/.local/share/Vashtel.
        folders.data = CacheRoot().parent_path() / ".local/share/Vashtel";
    }
    folders.cache = CacheRoot() / "vashtel";
    // Existing folders are fine; a failure throws to the caller.
    std::filesystem::create_directories(folders.data);
    std::filesystem::create_directories(folders.cache);
    return folders;
}

Folders Folders::Under(const std::filesystem::path& root) {
    Folders folders{root / "data", root / "cache"};
    std::filesystem::create_directories(folders.data);
    std::filesystem::create_directories(folders.cache);
    return folders;
}

}  // namespace vashtel
