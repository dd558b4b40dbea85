#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vashtel {

// One line of a journey: a verb and its words, with quoted words kept whole.
struct JourneyStep {
    int line = 0;
    std::string verb;
    std::vector<std::string> words;
};

// A journey: a short script that plays the game as a player would, read from a text file.
//   scene NAME            load a scene by name
//   wait PATH [SECONDS]   until the object is shown (default 30 s of game time)
//   tap PATH              press and release at its centre; it must be what the pointer hits there
//   drag PATH to PATH     press on one, move, release on the other
//   type TEXT             type into the focused field
//   key back|enter|backspace|tab
//   expect text "TEXT" [in PATH]   a shown text that contains TEXT
//   expect shown PATH | expect hidden PATH
//   sleep SECONDS         let the game run
//   advance SPAN          move the wall clock, the backend's too, on: 30s, 10m, 2h, 3d
//   advance midnight      to the start of the next day (UTC), when daily counters reset
//   advance monday        to the start of the next Monday (UTC), when a league week begins
//   house [NAME]          a guest with a house and a first fighter (Tovrin unless named), made
//                         through the backend as the creation screens would, then the lobby;
//                         it has played the tutorials and read the news (see tutorials new)
//   tutorials new|done    forget every tutorial and arrive in the lobby again, or mark them all played
//   network on|off        the device's network comes back or goes
//   version TEXT          the app's version as the version gate sees it
//   expect quit           the game has asked to end
//   restart               quit and start again with the same data, backend database and clock
//   shot [NAME]           take a picture (with --shots), named after the screen unless named
//   check                 fail on a text too large for its box, a text key shown raw, or a control
//                         off the screen or under 96 units on its short side; `allow` excuses one
//   allow TEXT            a warning or error containing TEXT is expected
struct Journey {
    std::filesystem::path file;
    std::vector<JourneyStep> steps;

    // Throws std::runtime_error naming the file and line of a line it cannot read.
    static Journey Read(const std::filesystem::path& file);
};

}  // namespace vashtel
