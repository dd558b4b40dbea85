#include "platform/graphics/font.h"

#include "platform/core/file_io.h"
#include "platform/core/log.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace vashtel {

namespace {

// The file: a stamp of how the fields were made and from which faces, the atlas's shelves, the
// glyphs' places and then the atlas's pixels, one byte each. It is written and read by the same
// build, so numbers are stored as the machine holds them.
constexpr char kMagic[4] = {'V', 'G', 'L', 'F'};
constexpr std::uint32_t kVersion = 1;

struct Header {
    char magic[4];
    std::uint32_t version, fieldSize, spread, stamps;
    std::int32_t width, height, shelfX, shelfY, shelfHeight;
    std::uint32_t glyphs;
};

struct Entry {
    std::uint64_t key;
    GlyphImage image;
};

template <typename T>
void Put(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Reads the next value, or fails once the data runs out.
template <typename T>
bool Take(std::string_view& in, T& value) {
    if (in.size() < sizeof value) return false;
    std::memcpy(&value, in.data(), sizeof value);
    in.remove_prefix(sizeof value);
    return true;
}

}  // namespace

bool Font::SaveGlyphs(const std::filesystem::path& file) const {
    // The atlas grows by doubling; only the rows its shelves reach, and the gap below them, are kept,
    // so that a run holds no empty rows. The next glyph that needs more makes it grow again.
    const int height = std::min(atlas_->Height(), shelfY_ + shelfHeight_ + 1);
    std::string out;
    Header header{{},     kVersion, kFieldSize, kSpread,      std::uint32_t(faceStamps_.size()), atlas_->Width(),
                  height, shelfX_,  shelfY_,    shelfHeight_, std::uint32_t(glyphs_.size())};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    Put(out, header);
    for (std::uint32_t stamp : faceStamps_) Put(out, stamp);
    // In the order of their keys, so that the same fonts always bake the same file.
    std::vector<Entry> entries;
    entries.reserve(glyphs_.size());
    for (const auto& [key, image] : glyphs_) entries.push_back({key, image});
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    for (const Entry& entry : entries) Put(out, entry);
    out.append(reinterpret_cast<const char*>(atlas_->Pixels().data()), std::size_t(atlas_->Width()) * height);
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(out.data(), std::streamsize(out.size()));
    if (!stream) {
        Log::Error("cannot write the glyphs {}", file.string());
        return false;
    }
    return true;
}

bool Font::LoadGlyphs(const std::filesystem::path& file) {
    auto refuse = [&](std::string_view why) {
        Log::Warning("the glyphs {} are not used: {}", file.string(), why);
        return false;
    };
    std::optional<std::string> data = ReadFileWhole(file);
    if (!data) return refuse("the file cannot be read");
    std::string_view in = *data;
    Header header{};
    if (!Take(in, header) || std::memcmp(header.magic, kMagic, sizeof kMagic) != 0) return refuse("not a glyph file");
    if (header.version != kVersion || header.fieldSize != kFieldSize || header.spread != kSpread)
        return refuse("made by another version of the game");
    if (header.stamps != faceStamps_.size()) return refuse("baked from other font files");
    for (std::uint32_t expected : faceStamps_) {
        std::uint32_t stamp = 0;
        if (!Take(in, stamp) || stamp != expected) return refuse("baked from other font files");
    }
    if (header.width <= 0 || header.height <= 0 || header.width > 16384 || header.height > 16384)
        return refuse("its atlas has no sensible size");
    // New glyphs go on from the last shelf, which must lie inside the atlas.
    if (header.shelfX < 0 || header.shelfX > header.width || header.shelfY < 0 || header.shelfHeight < 0 ||
        header.shelfY + header.shelfHeight > header.height)
        return refuse("its shelves lie outside its atlas");
    std::unordered_map<std::uint64_t, GlyphImage> glyphs;
    for (std::uint32_t i = 0; i < header.glyphs; ++i) {
        Entry entry{};
        if (!Take(in, entry)) return refuse("it ends early");
        const GlyphImage& image = entry.image;
        if (image.x < 0 || image.y < 0 || image.width < 0 || image.height < 0 || image.x + image.width > header.width ||
            image.y + image.height > header.height)
            return refuse("a glyph lies outside its atlas");
        glyphs.emplace(entry.key, image);
    }
    std::size_t pixels = std::size_t(header.width) * std::size_t(header.height);
    if (in.size() != pixels) return refuse("its atlas has the wrong size");
    // The glyphs rendered before the file is read would lie where the file's atlas has others.
    atlas_ = Texture::SingleChannel(header.width, header.height);
    std::memcpy(atlas_->Pixels().data(), in.data(), pixels);
    atlas_->Touch();
    glyphs_ = std::move(glyphs);
    shelfX_ = header.shelfX;
    shelfY_ = header.shelfY;
    shelfHeight_ = header.shelfHeight;
    return true;
}

}  // namespace vashtel
