// Turns one glyph of the icon set into a styled SVG of the interface's icon look.
//
//   vashtel_bake_icon <icons.json> <icon-name> <colour> <white|gradient> <out.svg>
//
// The look: the glyph filled with a vertical highlight-to-shade gradient (or plain white, for tinting),
// an ink stroke behind it and an ink copy a little lower. The result is an ordinary sprite source
// centred on 0,0, so it pivots at its middle.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

constexpr double kSize = 128;             // pixels of one icon
constexpr double kStroke = kSize * 0.11;  // ink stroke behind the glyph, at least 7
constexpr double kDrop = kSize * 0.05;    // how far the ink copy sits lower
constexpr const char* kInk = "#1E1433";

// The highlight and shade of each colour role of the interface.
const std::map<std::string, std::pair<std::string, std::string>> kColours{
    {"white", {"#FFFFFF", "#C4B5F0"}},     {"paper", {"#FFFFFF", "#FFF3DC"}},  {"gold", {"#FFE38F", "#D9801F"}},
    {"jade", {"#7BE8B8", "#17806E"}},      {"sky", {"#8FD6FF", "#2667C2"}},    {"vermilion", {"#FF8C6E", "#AE2A36"}},
    {"utility", {"#7C69C0", "#352863"}},   {"common", {"#DDE2F0", "#5F6688"}}, {"epic", {"#D9A2FF", "#6A31B5"}},
    {"legendary", {"#FFD873", "#C4571B"}},
};

std::string GlyphBody(const nlohmann::json& set, std::string name) {
    const nlohmann::json& icons = set.at("icons");
    for (int hops = 0; !icons.contains(name); ++hops) {
        if (hops > 8 || !set.contains("aliases") || !set["aliases"].contains(name)) {
            throw std::runtime_error("the icon set has no icon '" + name + "'");
        }
        name = set["aliases"][name].at("parent");
    }
    std::string body = icons[name].at("body");
    // The glyph takes its fill from the group that draws it.
    for (std::string marker : {" fill=\"currentColor\"", "fill=\"currentColor\""}) {
        for (std::size_t at; (at = body.find(marker)) != std::string::npos;) body.erase(at, marker.size());
    }
    return body;
}

std::string StyledIcon(const nlohmann::json& set, const std::string& name, const std::string& colour, bool white) {
    auto found = kColours.find(colour);
    if (found == kColours.end()) throw std::runtime_error("unknown icon colour '" + colour + "'");
    double box = set.value("width", 512.0);
    double stroke = std::max(7.0, kStroke);
    double margin = stroke / 2;
    double side = kSize - 2 * margin - kDrop;
    double scale = side / box;
    double left = (kSize - side) / 2 - kSize / 2, top = margin - kSize / 2;
    std::ostringstream place;
    place << "translate(" << left << ' ' << top << ") scale(" << scale << ')';
    std::ostringstream drop;
    drop << "translate(" << left << ' ' << top + kDrop << ") scale(" << scale << ')';
    double strokeUnits = stroke / scale;

    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" viewBox=\""
        << -kSize / 2 << ' ' << -kSize / 2 << ' ' << kSize << ' ' << kSize << "\">\n"
        << "<defs>\n<linearGradient id=\"face\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\""
        << box << "\">\n<stop offset=\"0\" stop-color=\"" << found->second.first << "\"/>\n<stop offset=\"1\" "
        << "stop-color=\"" << found->second.second << "\"/>\n</linearGradient>\n"
        << "<g id=\"glyph\">" << GlyphBody(set, name) << "</g>\n</defs>\n";
    for (const std::string& transform : {drop.str(), place.str()}) {
        svg << "<g transform=\"" << transform << "\" fill=\"" << kInk << "\" stroke=\"" << kInk << "\" stroke-width=\""
            << strokeUnits << "\" stroke-linejoin=\"round\" stroke-linecap=\"round\">"
            << "<use xlink:href=\"#glyph\"/></g>\n";
    }
    svg << "<g transform=\"" << place.str() << "\" fill=\"" << (white ? "#FFFFFF" : "url(#face)") << "\">"
        << "<use xlink:href=\"#glyph\"/></g>\n</svg>\n";
    return svg.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: vashtel_bake_icon <icons.json> <icon-name> <colour> <white|gradient> <out.svg>\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
        nlohmann::json set = nlohmann::json::parse(in);
        std::string styled = StyledIcon(set, argv[2], argv[3], std::string(argv[4]) == "white");
        std::ofstream out(argv[5]);
        out << styled;
        if (!out) throw std::runtime_error(std::string("cannot write ") + argv[5]);
    } catch (const std::exception& failure) {
        std::cerr << "icon " << argv[2] << ": " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
