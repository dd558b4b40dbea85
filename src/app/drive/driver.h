#pragma once

#include "app/drive/faulty_http.h"
#include "app/drive/frame_times.h"
#include "app/drive/journey.h"
#include "app/game.h"
#include "platform/core/date_time.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>

namespace vashtel {

class Object;

// "30s", "10m", "2h", "3d" in seconds; throws for anything else.
double ParseSpan(const std::string& text);
// Fades count: an object under a group at no opacity is not shown, whatever its flags say.
bool IsShown(const Object& object);

struct DriveOptions {
    Vec2 size{1280, 720};
    std::string language = "en";
    std::optional<std::filesystem::path> shots;
    bool stats = false;
    std::optional<std::filesystem::path> overlay;
    // Set when the driver starts itself again for a restart: the same data, the clock where it was.
    std::optional<std::filesystem::path> folder;
    std::size_t firstStep = 0;
    std::int64_t clockOffsetMs = 0;
    // The device's network, which a restart keeps as the journey left it.
    bool offline = false;
    // Whether the stand-in offers rewarded videos, which the game reads when it starts.
    bool noAds = false;
    // A run of random input from this seed instead of a journey, for this many minutes of game time,
    // over a network that now and then fails.
    std::optional<std::uint64_t> monkey;
    double minutes = 5;
    bool faults = false;
    // The share of exchanges that the bad network spoils.
    double faultRate = 0.25;
    // Carried across a monkey's restarts: how many there were, and the game time played before.
    int round = 0;
    double playedSeconds = 0;
    bool ownsFolder = false;
    // Quick matches to play one after another instead of a journey, with the resident size every ten.
    int fights = 0;
    // Where every line of the game's log goes, with the game time, excused or not; a restart appends.
    std::optional<std::filesystem::path> log;
};

// Plays a journey through the real game without a display, on a virtual clock: sixty frames to a
// second of game time however fast the machine is. It fails, naming the journey's line, on a step
// that fails or never ends, and on any warning or error in the log that the journey did not allow.
class Driver {
public:
    Driver(DriveOptions options, Journey journey);
    ~Driver();
    // The exit status: 0 when the whole journey passed.
    int Run(char** argv);

private:
    struct Failure {
        std::string message;
    };

    void Execute(const JourneyStep& step);
    void Advance(const std::string& span);
    void MakeHouse(const std::string& fighterName);
    // Gives the selected fighter or its house experience, reputation, an amount of a currency or an
    // opened lootbox, on
    // the server, and enters the lobby again with the new data.
    void Give(const std::string& what, int amount);
    // Gives the selected fighter the weapon, spirit or skin of that id, as a reward pays it.
    void GiveItem(const std::string& kind, const std::string& id);
    // The latest fight the stand-in stored for the player holds the value at the JSON pointer: a
    // string as itself, anything else as its JSON.
    void ExpectRecord(const std::string& pointer, const std::string& value);
    // Marks every tutorial as finished, or forgets them all and arrives in the lobby again.
    void SetTutorials(bool done);
    DateTime Now() const { return DateTime(std::chrono::milliseconds(nowMs_.load())); }
    void SetNow(DateTime now) { nowMs_ = now.time_since_epoch().count(); }
    // How far the virtual clock stands from the real one, for the next run after a restart.
    std::int64_t ClockOffsetMs() const;
    // Fails with every text that overflows, key shown raw and control off the screen or too small
    // for a finger, except those the journey allowed.
    void CheckScreen();
    void Frames(int count);
    void RunFor(double seconds);
    void RunUntil(const std::function<bool()>& done, double timeout, const std::string& what);
    Object* Find(const std::string& path) const;
    Object& Shown(const std::string& path);
    // Scrolls the list that holds the object until its centre shows.
    void BringIntoView(Object& object);
    void Tap(Object& object);
    void Drag(Object& from, Object& to);
    bool HasText(const std::string& text, Object* within) const;
    [[noreturn]] void Restart(char** argv, std::size_t nextStep);
    // Stops the game and starts this program again in this process's place, with the arguments
    // that every run shares and then the run's own.
    [[noreturn]] void StartAgain(const char* program, std::vector<std::string> own);
    void PrintStats() const;
    // Presses, drags, types, pauses and restarts at random until the run's minutes are played. It
    // fails on a screen with nothing to press for long, and on a client that disagrees with the
    // server after a restart.
    void Monkey(char** argv);
    [[noreturn]] void MonkeyRestart(char** argv);
    void CheckAgreement();
    bool MonkeyFoundsHouse() const;
    void PlayFights(int count);
    void BackToLobby();
    void NoteScreens();
    double Played() const { return options_.playedSeconds + elapsed_; }

    DriveOptions options_;
    Journey journey_;
    std::unique_ptr<Game> game_;
    std::filesystem::path folder_;
    bool ownsFolder_ = false;
    // The virtual wall clock in milliseconds; the in-process backend reads it from its own thread.
    std::atomic<std::int64_t> nowMs_ = 0;
    double elapsed_ = 0;  // virtual seconds of frames since the start
    std::vector<std::string> allowed_;
    std::vector<std::string> problems_;
    FrameTimes frameMs_;
    std::size_t maxDrawCalls_ = 0;
    std::size_t maxTextureBytes_ = 0;
    double sceneLoadMs_ = 0, sceneLoadMsMax_ = 0;
    std::optional<double> startToLobbyMs_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    std::set<std::string> screens_;
    // The bad network of a run with faults, and when it last spoiled an exchange: what the log says
    // soon after is the game's answer to the network, not a fault of its own.
    FaultyHttpClient* faulty_ = nullptr;
    std::size_t faultsSeen_ = 0;
    double lastFaultAt_ = -1e9;
    std::size_t excused_ = 0;
    std::string lastAct_;
    int agreements_ = 0;
    std::ofstream log_;
};

}  // namespace vashtel
