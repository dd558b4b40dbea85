#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vashtel {

// A mistake in a content file, with the file and line it is on.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, int line, const std::string& message);
    const std::string& File() const { return file_; }
    int Line() const { return line_; }

private:
    std::string file_;
    int line_;
};

// Where the game's content lives: next to the program (baked by the build), with the source tree as
// the fallback for programs run before the bake.
class Content {
public:
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);
    // A folder searched before the root, file by file (the tests' fixture scenes over the game's content);
    // an empty path takes it away.
    static void SetOverlay(std::filesystem::path overlay);
    // The full path of a content file, given relative to the content folder ("scenes/Lobby.xml").
    static std::filesystem::path Path(std::string_view relative);
    static bool Exists(std::string_view relative);
    // Reads a whole content file; a missing one throws a ContentError naming it.
    static std::string ReadText(std::string_view relative);
};

}  // namespace vashtel
