// Rasterises one SVG at canvas scale and writes the sprite's layout next to the picture.
//
//   vashtel_bake_sprite <name> <in.svg> <out.png> <out.json>
//
// The root element decides the layout: the viewBox (or width and height) gives the size in canvas
// pixels, SVG coordinate 0,0 gives the pivot, data-slice the nine-slice borders, data-scale the raster
// density and data-pivot an explicit pivot.
#include <pugixml.hpp>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The layout of a sprite as its root element describes it.
struct SpriteLayout {
    double x = 0, y = 0, width = 0, height = 0;  // the viewBox in SVG units
    double scale = 1;
    double pivotX = 0.5, pivotY = 0.5;
    std::optional<std::vector<double>> slice;
};

std::vector<double> Numbers(const std::string& text) {
    std::string spaced = text;
    for (char& c : spaced) {
        if (c == ',') c = ' ';
    }
    std::istringstream in(spaced);
    std::vector<double> values;
    std::string word;
    while (in >> word) {
        // Lengths may carry a unit; only pixels make sense on a canvas of pixels.
        if (word.size() > 2 && word.ends_with("px")) word.resize(word.size() - 2);
        std::size_t used = 0;
        double value = std::stod(word, &used);
        if (used != word.size()) throw std::runtime_error("not a number: '" + word + "'");
        values.push_back(value);
    }
    return values;
}

std::vector<double> Numbers(const pugi::xml_node& root, const char* attribute, std::size_t count) {
    std::vector<double> values = Numbers(root.attribute(attribute).as_string());
    if (values.size() != count) {
        throw std::runtime_error(std::string(attribute) + " needs " + std::to_string(count) + " numbers");
    }
    return values;
}

SpriteLayout ReadLayout(const std::string& path) {
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_file(path.c_str());
    if (!parsed) throw std::runtime_error(std::string("cannot read: ") + parsed.description());
    pugi::xml_node root = document.document_element();
    if (std::string(root.name()) != "svg") throw std::runtime_error("the root element is not <svg>");

    SpriteLayout layout;
    if (root.attribute("viewBox")) {
        std::vector<double> box = Numbers(root, "viewBox", 4);
        layout.x = box[0], layout.y = box[1], layout.width = box[2], layout.height = box[3];
    } else {
        layout.width = Numbers(root, "width", 1)[0];
        layout.height = Numbers(root, "height", 1)[0];
    }
    if (layout.width <= 0 || layout.height <= 0) throw std::runtime_error("the sprite has no area");

    if (root.attribute("data-scale")) {
        layout.scale = Numbers(root, "data-scale", 1)[0];
        if (layout.scale <= 0) throw std::runtime_error("data-scale must be positive");
    }
    if (root.attribute("data-pivot")) {
        std::vector<double> pivot = Numbers(root, "data-pivot", 2);
        layout.pivotX = pivot[0], layout.pivotY = pivot[1];
    } else {
        // A part drawn around its joint at 0,0 keeps that joint; the edges of the box count as inside,
        // so a figure standing on 0,0 pivots at its feet.
        double px = -layout.x / layout.width + 0.0, py = -layout.y / layout.height + 0.0;
        if (px >= 0 && px <= 1 && py >= 0 && py <= 1) layout.pivotX = px, layout.pivotY = py;
    }
    if (root.attribute("data-slice")) {
        std::vector<double> slice = Numbers(root, "data-slice", 4);
        for (double border : slice) {
            if (border < 0) throw std::runtime_error("data-slice borders cannot be negative");
        }
        if (slice[0] + slice[2] > layout.width || slice[1] + slice[3] > layout.height) {
            throw std::runtime_error("data-slice borders are wider than the sprite");
        }
        layout.slice = slice;
    }
    return layout;
}

void Rasterise(const std::string& svg, const std::string& png, int width, int height) {
    const char* program = std::getenv("RSVG_CONVERT");
    if (!program || !*program) program = "rsvg-convert";
    std::string w = std::to_string(width), h = std::to_string(height);
    std::vector<const char*> arguments{program,   "-f", "png",       "-w",        w.c_str(), "-h",
                                       h.c_str(), "-o", png.c_str(), svg.c_str(), nullptr};
    pid_t child = fork();
    if (child == 0) {
        execvp(program, const_cast<char* const*>(arguments.data()));
        std::perror(program);
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("rsvg-convert failed");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: vashtel_bake_sprite <name> <in.svg> <out.png> <out.json>\n";
        return 2;
    }
    const std::string name = argv[1], svg = argv[2], png = argv[3], meta = argv[4];
    try {
        SpriteLayout layout = ReadLayout(svg);
        int pixelsWide = std::max(1, static_cast<int>(std::lround(layout.width * layout.scale)));
        int pixelsHigh = std::max(1, static_cast<int>(std::lround(layout.height * layout.scale)));
        Rasterise(svg, png, pixelsWide, pixelsHigh);

        nlohmann::json sprite{{"name", name},
                              {"image", png},
                              {"pixels", {pixelsWide, pixelsHigh}},
                              {"size", {layout.width, layout.height}},
                              {"pivot", {layout.pivotX, layout.pivotY}}};
        if (layout.slice) sprite["slice"] = *layout.slice;
        std::ofstream out(meta);
        out << sprite.dump(1) << '\n';
        if (!out) throw std::runtime_error("cannot write " + meta);
    } catch (const std::exception& failure) {
        std::cerr << svg << ": " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
