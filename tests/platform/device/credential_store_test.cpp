#include "platform/device/credential_store.h"

#include "test_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace vashtel {
namespace {

mode_t ModeOf(const std::filesystem::path& path) {
    struct stat info{};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777;
}

TEST(CredentialStore, OnlyTheOwnerCanReadItsFile) {
    TestFolder folder("credentials");
    auto file = folder.path / "secure" / "credentials.json";
    // Even with a permissive umask the file and its folder are closed to others.
    mode_t old = ::umask(0);
    {
        CredentialStore store(file);
        EXPECT_FALSE(store.Get("default.token"));
        store.Set("default.token", "secret-1");
        store.Set("temporal.token", "secret-2");
    }
    ::umask(old);
    EXPECT_EQ(ModeOf(file), 0600u);
    EXPECT_EQ(ModeOf(file.parent_path()), 0700u);

    CredentialStore again(file);
    EXPECT_EQ(again.Get("default.token"), "secret-1");
    again.Delete("default.token");
    again.Delete("never.set");
    EXPECT_FALSE(CredentialStore(file).Get("default.token"));
    EXPECT_EQ(CredentialStore(file).Get("temporal.token"), "secret-2");
    EXPECT_EQ(ModeOf(file), 0600u);
}

}  // namespace
}  // namespace vashtel
