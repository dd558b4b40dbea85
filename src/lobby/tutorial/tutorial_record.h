#pragma once

#include <string>
#include <string_view>

namespace vashtel {

class Preferences;

// The player's list of finished tutorials and of the markers that stand for them, each followed by a
// bar. It only grows by appending; a value counts as present when the text contains it anywhere.
class TutorialRecord {
public:
    static constexpr std::string_view kKey = "TutorialData";

    TutorialRecord() = default;
    explicit TutorialRecord(std::string text) : text_(std::move(text)) {}
    // The record as the preferences hold it; with a store given, every Add is written back to it and
    // to its file.
    static TutorialRecord Load(Preferences* store);
    // Deletes the stored record, in the file too, so that every tutorial is new again. A loaded record
    // is left alone.
    static void Flush(Preferences& store);

    bool Contains(std::string_view value) const { return text_.find(value) != std::string::npos; }
    // Appends the value and its bar unless it is present already; tells whether it appended.
    bool Add(std::string_view value);
    const std::string& Text() const { return text_; }

private:
    std::string text_;
    Preferences* store_ = nullptr;
};

}  // namespace vashtel
