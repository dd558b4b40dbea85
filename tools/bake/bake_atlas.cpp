// Packs rasterised sprites into atlas pages with their layout.
//
//   vashtel_bake_atlas <atlas> <sprite-list> <out-dir>
//
// The list names one sprite layout (written by vashtel_bake_sprite) per line. The atlas lands in
// <out-dir>/<atlas>.png (further pages <atlas>-1.png, <atlas>-2.png, ...) and <out-dir>/<atlas>.json.
#include "atlas_packer.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: vashtel_bake_atlas <atlas> <sprite-list> <out-dir>\n";
        return 2;
    }
    const std::string atlas = argv[1];
    const std::filesystem::path list = argv[2], outDir = argv[3];
    try {
        std::vector<vashtel::bake::Sprite> sprites;
        std::ifstream in(list);
        if (!in) throw std::runtime_error("cannot read " + list.string());
        for (std::string line; std::getline(in, line);) {
            if (!line.empty()) sprites.push_back(vashtel::bake::LoadSprite(line));
        }
        std::filesystem::create_directories(outDir);
        vashtel::bake::WriteAtlas(atlas, std::move(sprites), outDir);
    } catch (const std::exception& failure) {
        std::cerr << "atlas " << atlas << ": " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
