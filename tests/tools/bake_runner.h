#pragma once

#include "project_root.h"

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace vashtel::testing {

// Runs the bake's programs from the build tree on the fixtures, in a scratch folder of its own.
class BakeRunner {
public:
    BakeRunner() {
        source_ = ProjectRoot();
        tools_ = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools";
        scratch_ = std::filesystem::temp_directory_path() / ("vashtel-bake-" + std::to_string(getpid()));
        std::filesystem::remove_all(scratch_);
        std::filesystem::create_directories(scratch_);
    }
    ~BakeRunner() { std::filesystem::remove_all(scratch_); }
    BakeRunner(const BakeRunner&) = delete;
    BakeRunner& operator=(const BakeRunner&) = delete;

    std::filesystem::path Source(const std::string& name) const { return source_ / name; }
    std::filesystem::path Fixture(const std::string& name) const { return source_ / "tests/fixtures/bake" / name; }
    std::filesystem::path Scratch(const std::string& name) const { return scratch_ / name; }
    std::filesystem::path Tool(const std::string& name) const { return tools_ / name; }
    std::filesystem::path Script(const std::string& name) const { return source_ / "tools/bake" / name; }

    // Runs a command line with its output going to a log in the scratch folder; returns the exit code.
    int Run(const std::string& command) const {
        int status = std::system((command + " >>" + Scratch("log.txt").string() + " 2>&1").c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    std::filesystem::path source_, tools_, scratch_;
};

}  // namespace vashtel::testing
