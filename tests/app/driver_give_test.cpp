#include "app/drive/driver.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <random>

namespace vashtel {
namespace {

// A journey written to a file of its own and played by the driver, with what it printed on failure.
struct Played {
    int status = 0;
    std::string errors;
};

Played Play(const std::string& steps) {
    auto file = std::filesystem::temp_directory_path() / fmt::format("give-{:x}.journey", std::random_device()());
    std::ofstream(file) << steps;
    Journey journey = Journey::Read(file);
    char program[] = "vashtel-drive";
    char* argv[] = {program, nullptr};
    ::testing::internal::CaptureStderr();
    Played played;
    {
        Driver driver(DriveOptions{}, std::move(journey));
        played.status = driver.Run(argv);
    }
    played.errors = ::testing::internal::GetCapturedStderr();
    std::filesystem::remove(file);
    return played;
}

// Points are added to the fighter's own week and the league screen shows them: 400 given, then 150
// taken away, leaves 250; a loss below nothing stops at the league's floor, so 30
// more then gives 30. The game keeps a board for 15 minutes, so the second look comes later.
TEST(DriverGive, LeaguePointsAddToTheWeekOfAFighterThatPlaysOne) {
    Played played = Play(R"(wait Guest
house
advance monday
advance 2h
give xp 72
give league 400
give league -150
tap LeagueEntry
wait Standing
sleep 1s
expect text "250" in Score
tap Back
wait MainScreen
advance 20m
give league -1000
give league 30
tap LeagueEntry
wait Standing
sleep 1s
expect text "30" in Score
)");
    EXPECT_EQ(played.status, 0) << played.errors;
}

// A fighter below the league's level plays no week: the step fails and names its line.
TEST(DriverGive, LeaguePointsForAFighterOutsideALeagueFailTheStep) {
    Played played = Play("wait Guest\nhouse\ngive league 10\n");
    EXPECT_EQ(played.status, 1);
    EXPECT_NE(played.errors.find(":3: give league needs a fighter that plays a league"), std::string::npos)
        << played.errors;
}

}  // namespace
}  // namespace vashtel
