#pragma once

#include "platform/core/record.h"
#include "platform/core/task.h"

#include <string>
#include <vector>

namespace vashtel {

// The refresh of the cached tables: the server's list of table hashes against the one kept on the
// device, and a download of only the tables that changed or whose file is gone.
class CacherVersionData {
public:
    struct Version {
        struct Entry {
            std::string key;
            std::string value;
            static constexpr auto Fields() {
                return std::tuple{Field("key", &Entry::key), Field("value", &Entry::value)};
            }
        };
        std::vector<Entry> data;
        static constexpr auto Fields() { return std::tuple{Field("data", &Version::data)}; }
    };

    static inline Version local;
    static inline Version remote;
    static constexpr const char* kLocalName = "localCache";

    static Task<> Initialize(bool clearLocalCache);
    static void LoadRemoteData(Version data) { remote = std::move(data); }
};

// Compares dotted versions number by number; nothing when either is not two to four numbers.
std::optional<int> CompareVersions(std::string_view a, std::string_view b);

}  // namespace vashtel
