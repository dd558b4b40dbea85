// Renders a font's glyph fields once, at build time, for every character the game's texts use and
// the alphabet that names and numbers are written in, so that no scene renders them while it loads.
//
//   vashtel_bake_glyphs <out.glyphs> <font.ttf>... --texts <text.json>...
//
// The fonts are one face with its fallbacks, in the order the game loads them. Each text file is a
// language of the game ({"texts": {key: text}}); every text is shaped as the game shapes it, so
// that the glyphs of its kerning and ligatures are there too.
#include "platform/graphics/font.h"
#include "platform/graphics/rich_text.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Printable ASCII, the Latin-1 letters and signs, and the punctuation that typed texts bring.
std::u32string Alphabet() {
    std::u32string alphabet;
    for (char32_t c = 0x20; c < 0x7f; ++c) alphabet += c;
    for (char32_t c = 0xa1; c <= 0xff; ++c) alphabet += c;
    alphabet += U"\u2013\u2014\u2018\u2019\u201c\u201d\u2026\u2022\u20ac\u00a0";
    return alphabet;
}

void AddShaped(vashtel::Font& font, std::u32string_view text, std::vector<vashtel::ShapedGlyph>& glyphs) {
    // Paragraphs shape apart, as the layout shapes them.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find(U'\n', start);
        if (end == std::u32string_view::npos) end = text.size();
        auto shaped = font.Shape(text.substr(start, end - start));
        glyphs.insert(glyphs.end(), shaped.begin(), shaped.end());
        start = end + 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> fonts, texts;
    bool readingTexts = false;
    for (int i = 2; i < argc; ++i) {
        std::string word = argv[i];
        if (word == "--texts")
            readingTexts = true;
        else
            (readingTexts ? texts : fonts).push_back(word);
    }
    if (argc < 3 || fonts.empty()) {
        std::cerr << "usage: vashtel_bake_glyphs <out.glyphs> <font.ttf>... --texts <text.json>...\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    try {
        auto font = vashtel::Font::Load(fonts);
        if (!font) throw std::runtime_error("the fonts cannot be read");
        std::vector<vashtel::ShapedGlyph> glyphs;
        AddShaped(*font, Alphabet(), glyphs);
        for (const auto& file : texts) {
            std::ifstream in(file);
            if (!in) throw std::runtime_error("cannot read " + file.string());
            auto language = nlohmann::json::parse(in);
            for (const auto& [key, text] : language.at("texts").items()) {
                if (text.is_string()) AddShaped(*font, vashtel::RichText::Parse(text.get<std::string>()).text, glyphs);
            }
        }
        font->Prepare(glyphs);
        std::filesystem::create_directories(out.parent_path());
        if (!font->SaveGlyphs(out)) return 1;
    } catch (const std::exception& failure) {
        std::cerr << out.string() << ": " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
