#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vashtel {

// The system clipboard, for copying the player id and pasting into text fields.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string GetText() = 0;
    virtual void SetText(std::string_view text) = 0;
};

// Opens a web address in the system's browser or store.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual bool Open(std::string_view url) = 0;
};

// The clipboard of the desktop, through SDL; needs the window's video system.
class SdlClipboard : public Clipboard {
public:
    std::string GetText() override;
    void SetText(std::string_view text) override;
};

class SdlLinkOpener : public LinkOpener {
public:
    bool Open(std::string_view url) override;
};

// A clipboard of its own, for runs without a desktop.
class MemoryClipboard : public Clipboard {
public:
    std::string GetText() override { return text_; }
    void SetText(std::string_view text) override { text_ = text; }

private:
    std::string text_;
};

// Notes the links instead of opening them, so that a test or a driver run can check them.
class RecordingLinkOpener : public LinkOpener {
public:
    bool Open(std::string_view url) override {
        opened.emplace_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

}  // namespace vashtel
