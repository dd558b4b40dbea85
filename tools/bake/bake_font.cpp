// Unpacks a WOFF font from the font packages into a TrueType file for the game.
//
//   vashtel_bake_font <in.woff> <out.ttf>
#include "woff_decoder.h"

#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

// Returns 2 for wrong arguments, 1 when reading, decoding or writing throws, and 0 on success.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: vashtel_bake_font <in.woff> <out.ttf>\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) throw std::runtime_error("cannot read the file");
        std::vector<std::uint8_t> woff{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::vector<std::uint8_t> font = vashtel::bake::DecodeWoff(woff);
        // The output is opened, and so truncated, only after decoding has succeeded; a font that
        // fails to decode leaves an earlier output file as it was.
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(font.data()), static_cast<std::streamsize>(font.size()));
        // A failed open also puts the stream in a failed state, so this check catches it too.
        if (!out) throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception& failure) {
        std::cerr << argv[1] << ": " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
