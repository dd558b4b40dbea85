/*
 * Reads a journey file line by line into steps, each with its line number, a verb and the words
 * after it. Read strips comments and passes the rest to Words, which splits it; verbs are not
 * checked here.
 */
#include "app/drive/journey.h"

#include <fmt/format.h>

#include <fstream>
#include <stdexcept>

namespace vashtel {
namespace {

std::vector<std::string> Words(const std::string& text, const std::string& where) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
        if (at >= text.size()) break;
        if (text[at] == '"') {
            std::size_t close = text.find('"', at + 1);
            if (close == std::string::npos) throw std::runtime_error(where + ": a quote is not closed");
            // The quotes are dropped, and "" yields an empty word.
            words.push_back(text.substr(at + 1, close - at - 1));
            at = close + 1;
        } else {
            // A quote inside a bare word is an ordinary character.
            std::size_t end = text.find_first_of(" \t", at);
            if (end == std::string::npos) end = text.size();
            words.push_back(text.substr(at, end - at));
            at = end;
        }
    }
    return words;
}

}  // namespace

Journey Journey::Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    Journey journey{.file = file};
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        // A hash starts a comment if no quote comes before it; npos is greater than any position,
        // so lines without quotes qualify.
        if (auto hash = text.find('#'); hash != std::string::npos && text.find('"') > hash) text.resize(hash);
        auto words = Words(text, fmt::format("{}:{}", file.string(), line));
        if (words.empty()) continue;
        JourneyStep step{.line = line, .verb = words.front()};
        // The skip of empty lines above guarantees a first word.
        step.words.assign(words.begin() + 1, words.end());
        journey.steps.push_back(std::move(step));
    }
    return journey;
}

}  // namespace vashtel
