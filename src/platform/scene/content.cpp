/*
 * Resolves names relative to the content folder into full paths and reads the files. Path is the
 * single place where overlay and root are combined, so Exists and ReadText see the same file. The
 * root and the overlay are process-wide state.
 */
#include "platform/scene/content.h"

#include <fmt/format.h>

#include <fstream>
#include <optional>
#include <sstream>

namespace vashtel {
namespace {

std::optional<std::filesystem::path>& Override() {
    static std::optional<std::filesystem::path> root;
    return root;
}

std::optional<std::filesystem::path>& Overlay() {
    static std::optional<std::filesystem::path> overlay;
    return overlay;
}

std::filesystem::path FindRoot() {
    std::error_code error;
    auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        // Two parents up from the program: /opt/game/bin/app looks for /opt/game/content. An
        // unreadable link or a missing folder leads to the source tree.
        auto beside = executable.parent_path().parent_path() / "content";
        if (std::filesystem::is_directory(beside)) return beside;
    }
    return VASHTEL_SOURCE_CONTENT;
}

}  // namespace

ContentError::ContentError(std::string file, int line, const std::string& message)
    : std::runtime_error(line > 0 ? fmt::format("{}:{}: {}", file, line, message)
                                  : fmt::format("{}: {}", file, message)),
      file_(std::move(file)),
      line_(line) {}

const std::filesystem::path& Content::Root() {
    // The search runs once, on the first call; a root set later still wins, because the override
    // is checked on each call.
    static const std::filesystem::path found = FindRoot();
    return Override() ? *Override() : found;
}

void Content::SetRoot(std::filesystem::path root) { Override() = std::move(root); }

void Content::SetOverlay(std::filesystem::path overlay) {
    if (overlay.empty())
        Overlay().reset();
    else
        Overlay() = std::move(overlay);
}

std::filesystem::path Content::Path(std::string_view relative) {
    if (Overlay()) {
        auto over = *Overlay() / std::filesystem::path(relative);
        if (std::filesystem::exists(over)) return over;
    }
    return Root() / std::filesystem::path(relative);
}

bool Content::Exists(std::string_view relative) { return std::filesystem::exists(Path(relative)); }

std::string Content::ReadText(std::string_view relative) {
    std::ifstream file(Path(relative), std::ios::binary);
    if (!file) throw ContentError(std::string(relative), 0, "missing content file");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace vashtel
