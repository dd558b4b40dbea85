#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace vashtel {

// Loaded content by path ("atlases/ui", "sound/ButtonClick"), read once and shared by every user. A
// resource type provides `static std::shared_ptr<const T> LoadResource(std::string_view path)`, which
// throws a ContentError for a path that does not resolve.
class Resources {
public:
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view path) {
        auto& cache = Cache<T>();
        if (auto it = cache.find(path); it != cache.end()) return it->second;
        auto loaded = T::LoadResource(path);
        cache.emplace(std::string(path), loaded);
        return loaded;
    }

    // Forgets a type's cache; what users still hold stays valid.
    template <class T>
    static void Clear() {
        Cache<T>().clear();
    }

private:
    template <class T>
    static std::map<std::string, std::shared_ptr<const T>, std::less<>>& Cache() {
        static std::map<std::string, std::shared_ptr<const T>, std::less<>> cache;
        return cache;
    }
};

}  // namespace vashtel
