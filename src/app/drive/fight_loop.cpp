#include "app/drive/driver.h"

#include "platform/scene/engine.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>

namespace vashtel {

namespace {

std::size_t ResidentMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stoul(line.substr(6)) / 1024;
    }
    return 0;
}

// What stands between a fight's end and the lobby: the results, level-ups and their chests, in the
// order they are tried. A chest keeps its tap area once it has burst, so its continue button goes first.
constexpr const char* kOnTheWayBack[] = {"QuickContinue", "Skip", "LevelUpNext", "Continue", "Tap", "LevelUpDone"};

}  // namespace

void Driver::BackToLobby() {
    // The lobby counts once its main screen is shown with nothing of a fight's aftermath over it.
    RunUntil(
        [&] {
            for (const char* name : kOnTheWayBack) {
                Object* step = Find(name);
                if (step && IsShown(*step)) {
                    RunFor(1);
                    if (IsShown(*step)) Tap(*step);
                    return false;
                }
            }
            Object* main = Find("MainScreen");
            if (Engine::ActiveScene().Name() != "SC_Lobby" || !main || !IsShown(*main)) return false;
            RunFor(1);
            Object* play = Find("Play");
            return play && IsShown(*play);
        },
        120, "the lobby after the fight");
}

void Driver::PlayFights(int count) {
    MakeHouse("Tovrin");
    std::cout << fmt::format("fights 0: resident {} MB\n", ResidentMb()) << std::flush;
    for (int fight = 1; fight <= count; ++fight) {
        // Energy for five fights at a time, given as the rules give it.
        if (fight % 5 == 1) Give("energy", 30);
        BackToLobby();
        Tap(Shown("Play"));
        RunUntil(
            [&] {
                Object* card = Find("Screens/Root/QuickMatch/QuickMatchCards/List/Content/0");
                return card && IsShown(*card);
            },
            30, "the opponents");
        RunFor(1);
        Tap(Shown(fmt::format("Screens/Root/QuickMatch/QuickMatchCards/List/Content/{}", fight % 4)));
        RunFor(1);
        Tap(Shown("QuickMatchFight"));
        RunFor(5);
        RunUntil(
            [&] {
                Object* next = Find("Screens/Root/Controls/Continue");
                return Engine::ActiveScene().Name() != "SC_Lobby" && !Engine::IsLoadingScene() && next &&
                       IsShown(*next);
            },
            240, "the fight's end");
        RunFor(1);
        Tap(Shown("Screens/Root/Controls/Continue"));
        BackToLobby();
        RunFor(4);
        if (fight % 10 == 0) std::cout << fmt::format("fights {}: resident {} MB\n", fight, ResidentMb()) << std::flush;
        if (!problems_.empty()) throw Failure{fmt::format("in fight {} the log says: {}", fight, problems_.front())};
    }
}

}  // namespace vashtel
