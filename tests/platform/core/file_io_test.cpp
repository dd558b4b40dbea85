/*
 * Checks on the real file system that WriteFileWhole replaces a file completely or not at all, and
 * that ReadFileWhole gives back exactly what was written or nothing for a missing file. Each test
 * works in a folder of its own and removes it at the end.
 */
#include "platform/core/file_io.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

namespace vashtel {
namespace {

std::filesystem::path FreshFolder(const char* name) {
    // The process id keeps test runs that go on at the same time out of each other's folders.
    auto folder = std::filesystem::temp_directory_path() / fmt::format("vashtel-{}-{}", name, ::getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

TEST(FileIo, WritesWholeFilesWithTheirModeAndLeavesNoTemporaries) {
    auto folder = FreshFolder("write");
    auto path = folder / "prefs.json";
    EXPECT_FALSE(ReadFileWhole(path));
    // With a umask of 0 nothing is masked off, so the 0600 found below has to come from the
    // argument.
    mode_t old = ::umask(0);
    WriteFileWhole(path, "first", 0600);
    ::umask(old);
    WriteFileWhole(path, "second", 0600);
    EXPECT_EQ(ReadFileWhole(path), "second");
    struct stat info{};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    WriteFileWhole(path, "");
    EXPECT_EQ(ReadFileWhole(path), "");
    // One entry means that no temporary file stayed beside the target.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    std::filesystem::remove_all(folder);
}

TEST(FileIo, AFailedWriteKeepsTheOldContents) {
    auto folder = FreshFolder("fail");
    auto path = folder / "data.json";
    WriteFileWhole(path, "kept");
    // Missing parent folders are not created; the write fails instead.
    EXPECT_THROW(WriteFileWhole(folder / "missing" / "data.json", "x"), std::system_error);
    // A folder in the file's place cannot be replaced by a file.
    std::filesystem::create_directories(folder / "taken");
    EXPECT_THROW(WriteFileWhole(folder / "taken", "x"), std::system_error);
    EXPECT_EQ(ReadFileWhole(path), "kept");
    // Only data.json and the folder "taken" remain, so the failed writes left nothing behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2);
    std::filesystem::remove_all(folder);
}

TEST(FileIo, AKilledWriterLeavesOneWholeVersion) {
    auto folder = FreshFolder("kill");
    auto path = folder / "save.json";
    WriteFileWhole(path, std::string(1 << 20, 'a'));
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child never leaves this loop, so it cannot run on into the rest of the test program;
        // only the kill ends it.
        for (char c = 'b';; c = c == 'z' ? 'b' : char(c + 1)) WriteFileWhole(path, std::string(1 << 20, c));
    }
    ::usleep(150000);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    auto contents = ReadFileWhole(path);
    ASSERT_TRUE(contents);
    ASSERT_EQ(contents->size(), 1u << 20);
    // Every version is 1 MiB of a single letter, so a second letter would mean a mixture of two
    // writes.
    EXPECT_EQ(contents->find_first_not_of(contents->front()), std::string::npos);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vashtel
