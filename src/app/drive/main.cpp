/*
 * Turns the command line into DriveOptions and runs one Driver in one of three modes: a journey
 * file, the random monkey or a number of quick fights. Options are parsed first, then the size and
 * the choice of mode are checked, and last the journey is read and handed to the Driver with the
 * options. Bad input and exceptions end in a message on the error stream and exit code 1.
 */
#include "app/drive/driver.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

// vashtel-drive [--size WxH] [--language en|es|fr] [--shots DIR] [--stats] [--overlay DIR] FILE.journey
//               or --monkey SEED [--minutes M] [--faults] in place of the journey
int main(int argc, char** argv) {
    // The software renderer starts a thread per core for every run; journeys run many at once, so two
    // each keep the machine responsive. A caller's own setting stands.
    setenv("LP_NUM_THREADS", "2", 0);
    CLI::App app{"Plays the game from a journey, without a display"};
    vashtel::DriveOptions options;
    // These are parsed as plain strings and moved into the options afterwards; the other options
    // are written straight into their fields, which keep their defaults when not given.
    std::string size = "1280x720", file, folder, overlay, shots, log;
    app.add_option("--size", size, "The window's size in pixels");
    app.add_option("--language", options.language, "en, es or fr")->check(CLI::IsMember({"en", "es", "fr"}));
    app.add_option("--shots", shots, "Where pictures go");
    app.add_flag("--stats", options.stats, "Print one line of measurements at the end");
    app.add_option("--overlay", overlay, "A content folder searched before the game's own");
    app.add_option("--log", log, "A file that every line of the game's log is added to");
    // An empty group name keeps an option out of the help text.
    app.add_option("--folder", folder, "The data folder to use instead of a fresh one")->group("");
    app.add_option("--from", options.firstStep, "The step to begin at")->group("");
    app.add_option("--clock-offset", options.clockOffsetMs, "How far the clock was moved")->group("");
    app.add_flag("--offline", options.offline, "Start with the network off")->group("");
    app.add_flag("--no-ads", options.noAds, "The stand-in offers no rewarded videos")->group("");
    std::uint64_t seed = 0;
    auto* monkey = app.add_option("--monkey", seed, "Play random input from this seed instead of a journey");
    app.add_option("--minutes", options.minutes, "How many minutes of game time the monkey plays")->needs(monkey);
    auto* faults = app.add_flag("--faults", options.faults, "Lose, delay, cut short and garble requests and answers");
    app.add_option("--fault-rate", options.faultRate, "The share of exchanges the bad network spoils (0.25)")
        ->needs(faults)
        ->check(CLI::Range(0.0, 1.0));
    // MonkeyRestart passes this and the next two to the new process, with the round raised by one.
    // The time played is taken off the total: with --minutes 10 and --played 240, 360 seconds
    // remain.
    app.add_option("--round", options.round, "How many restarts the monkey has made")->group("");
    app.add_option("--played", options.playedSeconds, "The monkey's game time before this start")->group("");
    app.add_flag("--owns-folder", options.ownsFolder, "Remove the data folder at the end")->group("");
    auto* fights =
        app.add_option("--fights", options.fights, "Play this many quick matches, with the memory")->excludes(monkey);
    // The exclusions make the three modes rule each other out, and a path to a missing file is
    // already refused during parsing.
    app.add_option("journey", file, "The journey to play")
        ->excludes(monkey)
        ->excludes(fights)
        ->check(CLI::ExistingFile);
    app.footer(
        "Steps: scene, wait, tap, drag, type, key, expect text|shown|hidden|quit, sleep, advance "
        "SPAN|midnight|monday,\n"
        "house [NAME], give WHAT N, tutorials new|done, network on|off, ads on|off, version TEXT, restart, shot, "
        "check, allow. See docs/journeys.md.");
    // The macro returns from main by itself on a parse error or a request for help.
    CLI11_PARSE(app, argc, argv);

    auto x = size.find('x');
    try {
        // "1280x720" splits into 1280 and 720. stof throws when a half is empty or does not begin
        // with a number, as in "1280x", which leads to the message below.
        options.size = {std::stof(size.substr(0, x)), std::stof(size.substr(x + 1))};
    } catch (const std::exception&) {
        std::cerr << "--size is WIDTHxHEIGHT, such as 1280x720\n";
        return 1;
    }
    // An option tests true when it was given, so a monkey seed of 0 counts as a choice of mode.
    if (file.empty() && !*monkey && !*fights) {
        std::cerr << "a journey to play, --monkey SEED or --fights N\n";
        return 1;
    }
    // Set just when the option was given, because a filled options.monkey is what selects the
    // monkey mode below.
    if (*monkey) options.monkey = seed;
    if (!shots.empty()) options.shots = shots;
    if (!folder.empty()) options.folder = folder;
    if (!overlay.empty()) options.overlay = overlay;
    if (!log.empty()) options.log = log;
    try {
        vashtel::Journey journey;
        if (options.monkey || options.fights > 0) {
            // No file is read in these modes; the name is a label such as "monkey 7".
            journey.file = options.monkey ? "monkey " + std::to_string(seed) : "fights";
        } else {
            journey = vashtel::Journey::Read(file);
        }
        vashtel::Driver driver(options, std::move(journey));
        // The arguments go along because a monkey restart starts the program again from argv[0].
        return driver.Run(argv);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << "\n";
        return 1;
    }
}
