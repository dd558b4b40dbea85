#include "platform/graphics/font.h"

#include "platform/core/log.h"
#include "platform/graphics/distance_field.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <future>
#include <map>
#include <thread>

namespace vashtel {

namespace {
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return library;
}
// Wide enough for a baked alphabet to fill a square page rather than a tall strip, which some
// devices could not hold.
constexpr int kAtlasWidth = 1024, kAtlasStart = 256;
}  // namespace

struct Font::Face {
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    float unitsPerEm = 1000;

    ~Face() {
        if (shaper) hb_font_destroy(shaper);
        if (face) FT_Done_Face(face);
    }
};

Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::vector<std::filesystem::path>& files) {
    std::shared_ptr<Font> font(new Font());
    for (const auto& file : files) {
        auto face = std::make_unique<Face>();
        if (FT_New_Face(Library(), file.string().c_str(), 0, &face->face) != 0) {
            Log::Error("cannot read the font {}", file.string());
            continue;
        }
        face->unitsPerEm = float(face->face->units_per_EM);
        // The shaper reads the tables that FreeType unpacked (the files are compressed), and measures
        // in font units, so that positions scale to any size without rounding.
        hb_face_t* tables = hb_ft_face_create_referenced(face->face);
        face->shaper = hb_font_create(tables);
        hb_face_destroy(tables);
        hb_font_set_scale(face->shaper, face->face->units_per_EM, face->face->units_per_EM);
        font->faceStamps_.push_back(std::uint32_t(face->face->num_glyphs));
        font->faceStamps_.push_back(face->face->units_per_EM);
        font->faces_.push_back(std::move(face));
    }
    if (font->faces_.empty()) return nullptr;
    const Face& main = *font->faces_.front();
    font->ascender_ = float(main.face->ascender) / main.unitsPerEm;
    font->descender_ = float(main.face->descender) / main.unitsPerEm;
    font->lineHeight_ = float(main.face->height) / main.unitsPerEm;
    font->atlas_ = Texture::SingleChannel(kAtlasWidth, kAtlasStart);
    return font;
}

std::uint16_t Font::FaceFor(char32_t character) const {
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        if (FT_Get_Char_Index(faces_[i]->face, character) != 0) return static_cast<std::uint16_t>(i);
    }
    return 0;
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text) const {
    std::vector<ShapedGlyph> shaped;
    std::size_t start = 0;
    hb_buffer_t* buffer = hb_buffer_create();
    while (start < text.size()) {
        // A run of characters that one face draws, shaped with that face's kerning.
        std::uint16_t face = FaceFor(text[start]);
        std::size_t end = start + 1;
        while (end < text.size() && FaceFor(text[end]) == face) ++end;
        hb_buffer_reset(buffer);
        hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), int(text.size()),
                            unsigned(start), int(end - start));
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(faces_[face]->shaper, buffer, nullptr, 0);
        unsigned count = 0;
        hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
        hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer, &count);
        float em = faces_[face]->unitsPerEm;
        for (unsigned i = 0; i < count; ++i) {
            shaped.push_back({face, info[i].codepoint, info[i].cluster, float(position[i].x_advance) / em,
                              float(position[i].x_offset) / em, float(position[i].y_offset) / em});
        }
        start = end;
    }
    hb_buffer_destroy(buffer);
    return shaped;
}

namespace {

// The outline is rasterised at several times the field's size and the distances measured there, so
// that curves stay true when the field is magnified; the field keeps one sample of each block.
constexpr int kOversample = 4;

}  // namespace

// A glyph's coverage at the fine size, copied out of the face's slot so that its field can be
// measured away from the face.
struct Font::FineRaster {
    std::vector<std::uint8_t> coverage;
    int width = 0, height = 0;
    int left = 0, top = 0;  // FreeType's bearing, in fine pixels
};

// A glyph's field at the atlas's size, ready to be placed.
struct Font::GlyphField {
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
};

Font::GlyphField Font::MeasureField(const FineRaster& raster) {
    int fine = Font::kSpread * kOversample;
    std::vector<std::uint8_t> detail =
        DistanceField(raster.coverage.data(), raster.width, raster.height, raster.width, fine);
    int detailWidth = raster.width + 2 * fine, detailHeight = raster.height + 2 * fine;
    GlyphField field;
    field.width = (detailWidth + kOversample - 1) / kOversample;
    field.height = (detailHeight + kOversample - 1) / kOversample;
    field.pixels.resize(std::size_t(field.width) * field.height);
    auto sample = [&](int x, int y) {
        return int(detail[std::size_t(std::min(y, detailHeight - 1)) * detailWidth + std::min(x, detailWidth - 1)]);
    };
    for (int row = 0; row < field.height; ++row) {
        int y = row * kOversample + kOversample / 2 - 1;
        for (int column = 0; column < field.width; ++column) {
            int x = column * kOversample + kOversample / 2 - 1;
            // The middle of the block lies between four fine samples.
            field.pixels[std::size_t(row) * field.width + column] =
                std::uint8_t((sample(x, y) + sample(x + 1, y) + sample(x, y + 1) + sample(x + 1, y + 1) + 2) / 4);
        }
    }
    return field;
}

std::optional<Font::FineRaster> Font::Rasterize(std::uint16_t faceIndex, std::uint32_t glyph) {
    Face& face = *faces_[faceIndex];
    FT_Set_Pixel_Sizes(face.face, 0, kFieldSize * kOversample);
    bool rendered = FT_Load_Glyph(face.face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) == 0 &&
                    face.face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY;
    const FT_Bitmap& bitmap = face.face->glyph->bitmap;
    if (!rendered || bitmap.width == 0 || bitmap.rows == 0) return std::nullopt;
    FineRaster raster;
    raster.width = int(bitmap.width);
    raster.height = int(bitmap.rows);
    raster.left = face.face->glyph->bitmap_left;
    raster.top = face.face->glyph->bitmap_top;
    raster.coverage.resize(std::size_t(raster.width) * raster.height);
    for (int row = 0; row < raster.height; ++row) {
        std::copy_n(bitmap.buffer + std::ptrdiff_t(row) * bitmap.pitch, raster.width,
                    raster.coverage.begin() + std::ptrdiff_t(row) * raster.width);
    }
    return raster;
}

const GlyphImage& Font::Place(std::uint64_t key, const FineRaster& raster, const GlyphField& field) {
    // Shelves from the top, one pixel apart so that filtering never reads a neighbour.
    if (shelfX_ + field.width + 1 > atlas_->Width()) {
        shelfX_ = 0;
        shelfY_ += shelfHeight_ + 1;
        shelfHeight_ = 0;
    }
    while (shelfY_ + field.height + 1 > atlas_->Height()) atlas_->Resize(atlas_->Width(), atlas_->Height() * 2);
    for (int row = 0; row < field.height; ++row) {
        std::copy_n(&field.pixels[std::size_t(row) * field.width], field.width,
                    &atlas_->Pixels()[std::size_t(shelfY_ + row) * atlas_->Width() + shelfX_]);
    }
    atlas_->Touch();
    int fine = kSpread * kOversample;
    float fieldPixels = float(kFieldSize * kOversample);
    GlyphImage image{shelfX_, shelfY_, field.width, field.height, 0, 0, 1.0f / kFieldSize};
    image.left = float(raster.left - fine) / fieldPixels;
    image.top = float(raster.top + fine) / fieldPixels;
    shelfX_ += field.width + 1;
    shelfHeight_ = std::max(shelfHeight_, field.height);
    return glyphs_.emplace(key, image).first->second;
}

const GlyphImage& Font::Glyph(std::uint16_t faceIndex, std::uint32_t glyph) {
    std::uint64_t key = std::uint64_t(faceIndex) << 32 | glyph;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    std::optional<FineRaster> raster = Rasterize(faceIndex, glyph);
    if (!raster) return glyphs_.emplace(key, GlyphImage{}).first->second;
    return Place(key, *raster, MeasureField(*raster));
}

void Font::Prepare(const std::vector<ShapedGlyph>& glyphs) {
    // FreeType's faces serve one thread: the outlines are rasterised here, in turn, and only the
    // distance fields, which are most of the work, are measured on the workers.
    std::vector<std::pair<std::uint64_t, FineRaster>> wanted;
    for (const ShapedGlyph& glyph : glyphs) {
        std::uint64_t key = std::uint64_t(glyph.face) << 32 | glyph.glyph;
        if (glyphs_.contains(key) ||
            std::any_of(wanted.begin(), wanted.end(), [key](const auto& entry) { return entry.first == key; }))
            continue;
        std::optional<FineRaster> raster = Rasterize(glyph.face, glyph.glyph);
        if (!raster) {
            glyphs_.emplace(key, GlyphImage{});
            continue;
        }
        wanted.emplace_back(key, std::move(*raster));
    }
    if (wanted.empty()) return;
    std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
    workers = std::min(workers, wanted.size());
    std::vector<GlyphField> fields(wanted.size());
    std::vector<std::future<void>> running;
    running.reserve(workers);
    for (std::size_t worker = 0; worker < workers; ++worker) {
        running.push_back(std::async(std::launch::async, [&, worker] {
            for (std::size_t i = worker; i < wanted.size(); i += workers) fields[i] = MeasureField(wanted[i].second);
        }));
    }
    for (auto& done : running) done.get();
    // Placed in the order asked, so that the atlas is the same on every run.
    for (std::size_t i = 0; i < wanted.size(); ++i) Place(wanted[i].first, wanted[i].second, fields[i]);
}

namespace {
std::map<std::string, std::shared_ptr<Font>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts;
    return fonts;
}
}  // namespace

void Fonts::Register(std::string name, std::shared_ptr<Font> font) { Registry()[std::move(name)] = std::move(font); }

std::shared_ptr<Font> Fonts::TryFind(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

std::shared_ptr<Font> Fonts::Find(std::string_view name) {
    auto it = Registry().find(name);
    if (it != Registry().end()) return it->second;
    Log::Warning("no font named '{}'", name);
    return nullptr;
}

}  // namespace vashtel
