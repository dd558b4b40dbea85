#include "app/drive/driver.h"

#include <CLI/CLI.hpp>

#include <iostream>

// vashtel-drive [--size WxH] [--language en|es|fr] [--shots DIR] [--stats] [--overlay DIR] FILE.journey
int main(int argc, char** argv) {
    CLI::App app{"Plays the game from a journey, without a display"};
    vashtel::DriveOptions options;
    std::string size = "1280x720", file, folder, overlay, shots;
    app.add_option("--size", size, "The window's size in pixels");
    app.add_option("--language", options.language, "en, es or fr")->check(CLI::IsMember({"en", "es", "fr"}));
    app.add_option("--shots", shots, "Where pictures go");
    app.add_flag("--stats", options.stats, "Print one line of measurements at the end");
    app.add_option("--overlay", overlay, "A content folder searched before the game's own");
    app.add_option("--folder", folder, "The data folder to use instead of a fresh one")->group("");
    app.add_option("--from", options.firstStep, "The step to begin at")->group("");
    app.add_option("--clock-offset", options.clockOffsetMs, "How far the clock was moved")->group("");
    app.add_flag("--offline", options.offline, "Start with the network off")->group("");
    app.add_option("journey", file, "The journey to play")->required()->check(CLI::ExistingFile);
    app.footer(
        "Steps: scene, wait, tap, drag, type, key, expect text|shown|hidden|quit, sleep, advance "
        "SPAN|midnight|monday,\n"
        "house [NAME], network on|off, version TEXT, restart, shot, check, allow. See docs/journeys.md.");
    CLI11_PARSE(app, argc, argv);

    auto x = size.find('x');
    try {
        options.size = {std::stof(size.substr(0, x)), std::stof(size.substr(x + 1))};
    } catch (const std::exception&) {
        std::cerr << "--size is WIDTHxHEIGHT, such as 1280x720\n";
        return 1;
    }
    if (!shots.empty()) options.shots = shots;
    if (!folder.empty()) options.folder = folder;
    if (!overlay.empty()) options.overlay = overlay;
    try {
        vashtel::Driver driver(options, vashtel::Journey::Read(file));
        return driver.Run(argv);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << "\n";
        return 1;
    }
}
