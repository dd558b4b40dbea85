#include "platform/core/file_io.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

namespace vashtel {
namespace {

[[noreturn]] void Fail(std::string_view what, const std::filesystem::path& path) {
    throw std::system_error(errno, std::generic_category(), fmt::format("{} {}", what, path.string()));
}

// Closes the descriptor and removes the temporary file unless the write went through.
struct PendingFile {
    int fd = -1;
    std::filesystem::path path;
    bool done = false;
    ~PendingFile() {
        if (fd >= 0) ::close(fd);
        if (!done) ::unlink(path.c_str());
    }
};

}  // namespace

void WriteFileWhole(const std::filesystem::path& path, std::string_view contents, mode_t mode) {
    std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    PendingFile pending;
    // The process and a counter keep two writers of one file, in threads or processes, apart.
    static std::atomic<unsigned> counter{0};
    pending.path = folder / fmt::format(".{}.{}-{}.tmp", path.filename().string(), ::getpid(), counter++);
    ::unlink(pending.path.c_str());
    pending.fd = ::open(pending.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (pending.fd < 0) Fail("cannot create", pending.path);
    // The umask may have taken bits away, and a credential file must not be wider than asked.
    if (::fchmod(pending.fd, mode) != 0) Fail("cannot set the mode of", pending.path);
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        ssize_t written = ::write(pending.fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            Fail("cannot write", pending.path);
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (::fsync(pending.fd) != 0) Fail("cannot flush", pending.path);
    if (::close(pending.fd) != 0) {
        pending.fd = -1;
        Fail("cannot close", pending.path);
    }
    pending.fd = -1;
    if (::rename(pending.path.c_str(), path.c_str()) != 0) Fail("cannot replace", path);
    pending.done = true;
    // The rename itself reaches the disk once the folder is flushed.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

std::optional<std::string> ReadFileWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(buffer).str();
}

}  // namespace vashtel
