#pragma once

#include "platform/graphics/texture.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vashtel {

// One shaped glyph: which face and glyph, where the pen moves, and which character it came from.
// Distances are in ems, so one shaping serves every size.
struct ShapedGlyph {
    std::uint16_t face = 0;
    std::uint32_t glyph = 0;
    std::uint32_t cluster = 0;  // index of its first character in the shaped text
    float advance = 0;
    float offsetX = 0, offsetY = 0;
};

// Where a glyph's distance field lies on the glyph atlas, in its pixels, and how it sits on the pen
// position, in ems.
struct GlyphImage {
    int x = 0, y = 0, width = 0, height = 0;
    float left = 0, top = 0;  // from the pen position to the upper-left corner of the field
    float scale = 0;          // ems per pixel of the field
};

// A font: faces read from font files (the first is the main one, the others fill in characters it
// lacks), shaped with kerning and ligatures, and drawn from signed distance fields rendered once
// into a glyph atlas, so that text stays crisp at any size.
class Font {
public:
    ~Font();
    // Null, with an error logged, when no file reads.
    static std::shared_ptr<Font> Load(const std::vector<std::filesystem::path>& files);

    // Shapes a paragraph (no line breaks) left to right.
    std::vector<ShapedGlyph> Shape(std::u32string_view text) const;

    float Ascender() const { return ascender_; }    // ems above the baseline
    float Descender() const { return descender_; }  // ems below it, negative
    float LineHeight() const { return lineHeight_; }

    // The glyph's field, rendered on first use.
    const GlyphImage& Glyph(std::uint16_t face, std::uint32_t glyph);
    // Renders the fields of the glyphs not rendered yet, side by side on the machine's cores: what a
    // scene renders ahead while it loads costs the time of its slowest share, not of every glyph.
    void Prepare(const std::vector<ShapedGlyph>& glyphs);
    // Writes every field rendered so far, with where it lies, so that the build can render an
    // alphabet once and a run starts with it (`LoadGlyphs`). False, with an error logged, when the
    // file cannot be written.
    bool SaveGlyphs(const std::filesystem::path& file) const;
    // Takes the fields a bake wrote from the same font files in place of any rendered so far. False,
    // with a warning, when the file cannot be read or was baked from other files; the font then
    // renders its glyphs as it meets them.
    bool LoadGlyphs(const std::filesystem::path& file);
    const Texture& Atlas() const { return *atlas_; }
    std::shared_ptr<const Texture> AtlasPointer() const { return atlas_; }

    // The field's reach beyond a glyph's outline, in its own pixels, and the size it is drawn at.
    static constexpr int kSpread = 12;
    static constexpr int kFieldSize = 48;

private:
    struct Face;
    struct FineRaster;
    struct GlyphField;
    Font() = default;
    std::uint16_t FaceFor(char32_t character) const;
    std::optional<FineRaster> Rasterize(std::uint16_t face, std::uint32_t glyph);
    static GlyphField MeasureField(const FineRaster& raster);
    const GlyphImage& Place(std::uint64_t key, const FineRaster& raster, const GlyphField& field);

    std::vector<std::unique_ptr<Face>> faces_;
    // What tells one set of font files from another: each face's glyph count and units per em.
    std::vector<std::uint32_t> faceStamps_;
    float ascender_ = 0.8f, descender_ = -0.2f, lineHeight_ = 1.2f;
    std::shared_ptr<Texture> atlas_;
    std::unordered_map<std::uint64_t, GlyphImage> glyphs_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

// Fonts by content name ("heading", "body").
class Fonts {
public:
    static void Register(std::string name, std::shared_ptr<Font> font);
    // Null, with a warning, for a name nobody registered.
    static std::shared_ptr<Font> Find(std::string_view name);
    static std::shared_ptr<Font> TryFind(std::string_view name);
};

}  // namespace vashtel
