/*
 * Plays scripted steps, random input or a row of fights against the real game and turns the
 * outcome into an exit status. Run builds the game with a backend in the same process, then hands
 * the steps in turn to Execute, which acts and lets time pass through Frames. Frames moves both
 * the elapsed time and the virtual wall clock, and gathers the figures for PrintStats. The log
 * listener set in the constructor collects problems while frames run, and Run fails on the first
 * of them once a step is done. Restart replaces the whole process, so what must outlive it travels
 * as arguments.
 */
#include "app/drive/driver.h"
#include "app/drive/screen_checks.h"
#include "app/drive/screen_name.h"

#include "app/drive/faulty_http.h"
#include "app/game_services.h"
#include "backend/account/account_panels.h"
#include "backend/gateway/cloud_functions.h"
#include "backend/gateway/gateway_hooks.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/device/localization.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_device.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "server/backend.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <map>

namespace vashtel {

// The last character is the unit and all before it the number: "10m" splits into 10 and 'm' and
// gives 600. A bare "30" is refused, since its '0' is taken for the unit. A missing number makes
// std::stod throw, and Run reports that like any other exception.
double ParseSpan(const std::string& text) {
    if (text.empty()) throw std::runtime_error("a span is a number and a unit: 30s, 10m, 2h, 3d");
    double number = std::stod(text.substr(0, text.size() - 1));
    switch (text.back()) {
        case 's': return number;
        case 'm': return number * 60;
        case 'h': return number * 3600;
        case 'd': return number * 86400;
        default: throw std::runtime_error("a span is a number and a unit: 30s, 10m, 2h, 3d");
    }
}

// Only an opacity of zero or less hides: a group at 0.01 counts as shown, so a wait can end while
// a fade-in has barely begun.
bool IsShown(const Object& object) {
    if (!object.IsActiveInHierarchy() || object.IsDestroyed()) return false;
    for (const Object* at = &object; at; at = at->Parent()) {
        if (auto* group = at->GetComponent<CanvasGroup>(); group && group->alpha <= 0) return false;
    }
    return true;
}

namespace {

constexpr double kFrame = 1.0 / 60.0;
// The longest a frame waits, in real time, for the backend's answers.
constexpr double kBackendWaitSeconds = 15;

// How long after a spoiled exchange the log may speak of it: past the longest delay and a retry.
constexpr double kFaultEchoSeconds = 60;

std::size_t DrawCalls(const DrawList& list) {
    std::size_t calls = 0;
    for (const View& view : list.Views()) calls += view.batches.size();
    return calls;
}

// VmHWM is the kernel's high-water mark of resident memory in kB. std::stoul skips the blanks
// before the number and stops at the unit, so 204800 kB gives 200. Without the file or the line
// the result is 0.
std::size_t PeakMemoryMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stoul(line.substr(6)) / 1024;
    }
    return 0;
}

}  // namespace

Driver::Driver(DriveOptions options, Journey journey) : options_(std::move(options)), journey_(std::move(journey)) {
    if (options_.folder) {
        folder_ = *options_.folder;
    } else {
        // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array
        // and not a literal.
        char pattern[] = "/tmp/vashtel-drive-XXXXXX";
        folder_ = mkdtemp(pattern);
        ownsFolder_ = true;
    }
    // A monkey's restart keeps the folder that its first run made, and removes it at the end.
    if (options_.ownsFolder) ownsFolder_ = true;
    SetNow(std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now()) +
           std::chrono::milliseconds(options_.clockOffsetMs));
    WallClock::SetSource([this] { return Now(); });
    Log::SetConsole(false);
    if (options_.log) log_.open(*options_.log, std::ios::app);
    Log::SetListener([this](LogLevel level, std::string_view message) {
        if (log_.is_open()) {
            // Indexed by the level's numeric value, so the names must stay in the order of
            // LogLevel.
            static constexpr const char* kLevels[] = {"debug", "info", "warning", "error"};
            log_ << fmt::format("{:9.2f} {:7} {}\n", Played(), kLevels[int(level)], message) << std::flush;
        }
        // The file above gets every line; from here on only warnings and errors can fail the run.
        if (level < LogLevel::Warning) return;
        // Frames makes the same check, but only once a frame is over. A line logged in the middle
        // of the frame that met the fault has to find the time already noted.
        if (faulty_ && faulty_->FaultCount() != faultsSeen_) {
            faultsSeen_ = faulty_->FaultCount();
            lastFaultAt_ = elapsed_;
        }
        // A failure that no task awaited is the game's own fault whatever the network did.
        bool unawaited = message.find("nobody awaited it") != std::string_view::npos;
        if (faulty_ && !unawaited && elapsed_ - lastFaultAt_ < kFaultEchoSeconds) {
            ++excused_;
            return;
        }
        // An allowed text matches anywhere in the message, and letter case counts.
        for (const auto& allowed : allowed_) {
            if (message.find(allowed) != std::string_view::npos) return;
        }
        problems_.emplace_back(message);
    });
}

Driver::~Driver() {
    // Both callbacks hold this driver's address. After a failed run the game still exists here and
    // is destroyed with the members, later than log_ and problems_, so a listener left in place
    // could write to members already gone.
    WallClock::SetSource(nullptr);
    Log::SetListener(nullptr);
}

// A failure returns 1 at once: no stats are printed and a folder made for the run stays on disk. A
// restart never comes back here, because it replaces the process.
int Driver::Run(char** argv) {
    GameOptions options{.headless = true,
                        .pictures = options_.shots.has_value(),
                        .size = options_.size,
                        .folder = folder_,
                        .overlay = options_.overlay,
                        .language = options_.language};
    // The backend runs inside the driver on its clock, with a fixed seed, and every frame waits for
    // its answers: a journey sees the same houses and the same draws every time.
    options.backend = {.place = BackendPlace::InProcess, .clock = [this] { return Now(); }, .seed = 1};
    // The game's own draws (a stage's weather among them) repeat too: a journey's every time, a
    // monkey's by its seed, each from the step or the round the driver resumes at.
    Random::SetShared(std::make_unique<SeededRandom>(options_.monkey.value_or(0) * 7919 + options_.firstStep * 104729 +
                                                     std::uint64_t(options_.round)));
    options.switchableNetwork = true;
    options.waitForBackend = true;
    if (options_.faults) {
        // The round is part of the seed, so a monkey meets other faults after each restart: seed 3
        // in round 2 gives 3 * 7919 + 2 = 23759.
        std::uint64_t seed = options_.monkey.value_or(1) * 7919 + std::uint64_t(options_.round);
        options.httpFilter = [this, seed](HttpClient& http) {
            // A monkey that founds a house first does so over a sound network, from the first frame on.
            auto faulty = std::make_unique<FaultyHttpClient>(http, seed, MonkeyFoundsHouse() ? 0 : options_.faultRate);
            // The game owns the client. This borrowed pointer only serves to read the fault count,
            // and Run clears it once the game has stopped.
            faulty_ = faulty.get();
            return faulty;
        };
    }
    // A journey that begins with a scene of its own starts there instead of at the splash.
    std::size_t first = options_.firstStep;
    // Only a run from the very beginning takes this shortcut; a restarted one resumes at its own
    // step. A "scene" without a word is left to the loop, where Execute reports it with its line.
    if (first == 0 && !journey_.steps.empty() && journey_.steps[0].verb == "scene" &&
        !journey_.steps[0].words.empty()) {
        options.firstScene = journey_.steps[0].words[0];
        first = 1;
    }
    const JourneyStep* current = nullptr;
    // What the journey allowed before a restart still holds after it.
    for (std::size_t i = 0; i < options_.firstStep && i < journey_.steps.size(); ++i) {
        if (journey_.steps[i].verb == "allow" && !journey_.steps[i].words.empty()) {
            allowed_.push_back(journey_.steps[i].words[0]);
        }
    }
    try {
        game_ = std::make_unique<Game>(options);
        game_->Start();
        game_->Services().SetNetwork(!options_.offline);
        // Set before the first frame, which is when the game asks the stand-in about its build.
        if (server::Backend* backend = game_->Services().Host().InProcessServices()) backend->SetAds(!options_.noAds);
        // A journey opens no browser: a link the game would open goes to the log instead.
        auto openLink = [](const std::string& url) { Log::Info("[drive] the game opens {}", url); };
        GatewayHooks::openLink = openLink;
        AccountPanelHooks::openLink = openLink;
        Frames(2);
        if (options_.monkey) Monkey(argv);
        if (options_.fights > 0) PlayFights(options_.fights);
        // Starts past a scene step already used as the first scene. A monkey or a series of fights
        // leaves the journey's steps unplayed.
        for (std::size_t i = first; !options_.monkey && options_.fights == 0 && i < journey_.steps.size(); ++i) {
            current = &journey_.steps[i];
            // Resumes behind this step: a restart at index 4 passes 5, otherwise the new process
            // would restart forever. Execute therefore has no "restart" verb.
            if (current->verb == "restart") Restart(argv, i + 1);
            Execute(*current);
            // Checked after every step, so that a warning is blamed on the line that was running
            // when it was logged.
            if (!problems_.empty()) throw Failure{"the log says: " + problems_.front()};
        }
        current = nullptr;
        Frames(1);
        if (!problems_.empty()) throw Failure{"the log says: " + problems_.front()};
    } catch (const Failure& failure) {
        std::cerr << fmt::format("{}:{}: {}\n", journey_.file.string(), current ? current->line : 0, failure.message);
        return 1;
    } catch (const std::exception& failure) {
        std::cerr << fmt::format("{}:{}: {}\n", journey_.file.string(), current ? current->line : 0, failure.what());
        return 1;
    }
    if (options_.stats) PrintStats();
    game_->Stop();
    faulty_ = nullptr;
    if (ownsFolder_) std::filesystem::remove_all(folder_);
    return 0;
}

void Driver::Execute(const JourneyStep& step) {
    const auto& w = step.words;
    // Must run before the words are indexed. Surplus words pass without complaint.
    auto need = [&](std::size_t count) {
        if (w.size() < count) throw Failure{fmt::format("'{}' needs {} word(s)", step.verb, count)};
    };
    if (step.verb == "scene") {
        need(1);
        Engine::LoadScene(w[0]);
        Frames(2);
    } else if (step.verb == "wait") {
        need(1);
        double timeout = w.size() > 1 ? ParseSpan(w[1]) : 30;
        RunUntil(
            [&] {
                // Looked up afresh on every check, since a scene change may destroy the object or
                // bring it into being.
                Object* o = Find(w[0]);
                return o && IsShown(*o);
            },
            timeout, w[0] + " to show");
    } else if (step.verb == "tap" && w.size() >= 3 && w[1] == "until") {
        // A chest takes one press more for each rarity it climbs, which the journey cannot know
        // beforehand: it presses once a second until what follows the presses is shown.
        double timeout = w.size() > 3 ? ParseSpan(w[3]) : 30;
        Tap(Shown(w[0]));
        RunUntil(
            [&] {
                // The goal is tested before each further press, so no press lands once it is
                // shown.
                if (Object* done = Find(w[2]); done && IsShown(*done)) return true;
                RunFor(1);
                if (Object* again = Find(w[0]); again && IsShown(*again)) Tap(*again);
                return false;
            },
            timeout, w[2] + " to show");
    } else if (step.verb == "tap") {
        need(1);
        Tap(Shown(w[0]));
    } else if (step.verb == "drag") {
        // The second word is never read; it only lets the step read as "drag A to B".
        need(3);
        Drag(Shown(w[0]), Shown(w[2]));
    } else if (step.verb == "type") {
        need(1);
        EventSystem::TypeText(w[0]);
        Frames(1);
    } else if (step.verb == "key") {
        need(1);
        static const std::map<std::string, Key> keys{
            {"back", Key::Escape}, {"enter", Key::Enter}, {"backspace", Key::Backspace}, {"tab", Key::Tab}};
        auto key = keys.find(w[0]);
        if (key == keys.end()) throw Failure{"unknown key " + w[0]};
        EventSystem::PressKey(key->second);
        Frames(1);
    } else if (step.verb == "expect") {
        need(1);
        // "quit" is the one expectation that stands alone.
        if (w[0] != "quit") need(2);
        if (w[0] == "text") {
            Object* within = w.size() >= 4 && w[2] == "in" ? &Shown(w[3]) : nullptr;
            // "@Key" is that key's text in the journey's language, so one journey runs in each.
            const std::string wanted = w[1].size() > 1 && w[1][0] == '@' ? Localization::Get(w[1].substr(1)) : w[1];
            RunUntil([&] { return HasText(wanted, within); }, 5, fmt::format("the text \"{}\"", wanted));
        } else if (w[0] == "shown") {
            Shown(w[1]);
        } else if (w[0] == "quit") {
            if (!Engine::QuitRequested()) throw Failure{"the game did not ask to quit"};
        } else if (w[0] == "record") {
            need(3);
            ExpectRecord(w[1], w[2]);
        } else if (w[0] == "hidden") {
            // An object that does not exist counts as hidden. Unlike the text check, this one
            // looks once and does not wait.
            Object* o = Find(w[1]);
            if (o && IsShown(*o)) throw Failure{w[1] + " is shown"};
        } else {
            throw Failure{"expect text, shown, hidden, record or quit"};
        }
    } else if (step.verb == "sleep") {
        need(1);
        // Plays every frame of the span, so "10m" costs 36000 frames; "advance" moves the clock in
        // one jump and plays a single frame.
        RunFor(ParseSpan(w[0]));
    } else if (step.verb == "advance") {
        need(1);
        Advance(w[0]);
        Frames(1);
    } else if (step.verb == "house") {
        MakeHouse(w.empty() ? "Tovrin" : w[0]);
    } else if (step.verb == "give") {
        need(2);
        if (w[0] == "weapon" || w[0] == "spirit" || w[0] == "skin")
            GiveItem(w[0], w[1]);
        else
            Give(w[0], std::stoi(w[1]));
    } else if (step.verb == "tutorials") {
        need(1);
        if (w[0] != "new" && w[0] != "done") throw Failure{"tutorials new or tutorials done"};
        SetTutorials(w[0] == "done");
    } else if (step.verb == "network") {
        need(1);
        if (w[0] != "on" && w[0] != "off") throw Failure{"network on or network off"};
        // Kept in the options as well, because Restart reads it there to pass the state on.
        options_.offline = w[0] == "off";
        game_->Services().SetNetwork(!options_.offline);
        Frames(1);
    } else if (step.verb == "ads") {
        need(1);
        if (w[0] != "on" && w[0] != "off") throw Failure{"ads on or ads off"};
        // Takes effect at the next restart, as Run tells the backend about videos only before the
        // first frame.
        options_.noAds = w[0] == "off";
    } else if (step.verb == "version") {
        need(1);
        CloudFunctions::Services().appVersion = w[0];
    } else if (step.verb == "shot") {
        Frames(1);
        // Without a name the picture is named after the screen it shows.
        std::string name = w.empty() ? ScreenName() : w[0];
        // Without a picture folder or a graphics device the step passes and saves nothing, so the
        // same journey runs either way.
        if (options_.shots && game_->Device()) {
            std::filesystem::create_directories(*options_.shots);
            if (!game_->Device()->SavePicture(*options_.shots / (name + ".png")))
                throw Failure{"the picture was not saved"};
        }
    } else if (step.verb == "check") {
        Frames(1);
        CheckScreen();
    } else if (step.verb == "allow") {
        need(1);
        allowed_.push_back(w[0]);
    } else {
        throw Failure{"unknown step '" + step.verb + "'"};
    }
}

// The allowed texts are the ones the log listener uses, so one "allow" covers both. All remaining
// findings go into a single failure.
void Driver::CheckScreen() {
    std::vector<std::string> findings = ScreenChecks::Run();
    std::erase_if(findings, [&](const std::string& finding) {
        return std::ranges::any_of(allowed_,
                                   [&](const auto& allowed) { return finding.find(allowed) != std::string::npos; });
    });
    if (findings.empty()) return;
    std::string message = "the screen is broken:";
    for (const auto& finding : findings) message += "\n  " + finding;
    throw Failure{message};
}

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // The wait for the backend's answers is the backend's time, not the frame's.
        game_->Services().Settle(kBackendWaitSeconds);
        // Noted before the frame: a scene swapped within a single frame shows only as a changed
        // address afterwards.
        const Scene* scene = &Engine::ActiveScene();
        bool loading = Engine::IsLoadingScene();
        auto begin = std::chrono::steady_clock::now();
        game_->Frame(kFrame);
        // With pictures the frame's time includes its drawing, which the software driver defers.
        if (options_.stats && game_->Device()) game_->Device()->Finish();
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        frameMs_.Add(ms);
        elapsed_ += kFrame;
        nowMs_ += std::int64_t(std::lround(kFrame * 1000));
        if (faulty_ && faulty_->FaultCount() != faultsSeen_) {
            faultsSeen_ = faulty_->FaultCount();
            lastFaultAt_ = elapsed_;
        }
        if (loading || Engine::IsLoadingScene() || scene != &Engine::ActiveScene()) {
            // Sums the frames of one load: 40, 30 and 20 ms make 90, which the first ordinary
            // frame afterwards compares with the longest so far.
            sceneLoadMs_ += ms;
        } else if (sceneLoadMs_ > 0) {
            sceneLoadMsMax_ = std::max(sceneLoadMsMax_, sceneLoadMs_);
            sceneLoadMs_ = 0;
        }
        if (!startToLobbyMs_ && Engine::ActiveScene().Name() == "SC_Lobby")
            startToLobbyMs_ =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started_).count();
        // Without a device the draw list's batches are the calls a device would make.
        std::size_t calls = game_->Device() ? game_->Device()->Stats().drawCalls : DrawCalls(Graphics::LastFrame());
        maxDrawCalls_ = std::max(maxDrawCalls_, calls);
        if (game_->Device()) maxTextureBytes_ = std::max(maxTextureBytes_, game_->Device()->TextureBytes());
    }
}

// Rounds to whole frames but plays at least one: 0.5 s is 30 frames, 0.001 s is one.
void Driver::RunFor(double seconds) { Frames(std::max(1, int(std::lround(seconds / kFrame)))); }

// The condition is tested before each frame, so one that already holds costs no time, and a
// timeout of zero still gets one test.
void Driver::RunUntil(const std::function<bool()>& done, double timeout, const std::string& what) {
    for (int frame = 0, frames = int(timeout / kFrame); frame <= frames; ++frame) {
        if (done()) return;
        Frames(1);
    }
    throw Failure{fmt::format("waited {:.0f} s for {}", timeout, what)};
}

// Passes on what steps may have changed since the start. Allowed texts are not among the
// arguments: Run collects them again from the steps before "--from".
void Driver::Restart(char** argv, std::size_t nextStep) {
    std::vector<std::string> own{"--from", std::to_string(nextStep)};
    if (options_.shots) own.insert(own.end(), {"--shots", options_.shots->string()});
    if (options_.offline) own.push_back("--offline");
    if (options_.noAds) own.push_back("--no-ads");
    own.push_back(journey_.file.string());
    StartAgain(argv[0], std::move(own));
}

void Driver::StartAgain(const char* program, std::vector<std::string> own) {
    // execv runs no destructors, so the game must be stopped and destroyed first.
    game_->Stop();
    game_.reset();
    std::vector<std::string> args{
        program,          "--size",          fmt::format("{}x{}", int(options_.size.x), int(options_.size.y)),
        "--language",     options_.language, "--folder",
        folder_.string(), "--clock-offset",  std::to_string(ClockOffsetMs())};
    if (options_.stats) args.push_back("--stats");
    if (options_.overlay) args.insert(args.end(), {"--overlay", options_.overlay->string()});
    if (options_.log) args.insert(args.end(), {"--log", options_.log->string()});
    args.insert(args.end(), std::make_move_iterator(own.begin()), std::make_move_iterator(own.end()));
    std::vector<char*> raw;
    raw.reserve(args.size() + 1);
    // These pointers lead into the strings of args, which must not change from here on. The
    // closing null is what ends the list for execv.
    for (auto& arg : args) raw.push_back(arg.data());
    raw.push_back(nullptr);
    // Names the running binary itself, whatever argv[0] or the working directory says. execv
    // returns only when it fails, so reaching the throw means no new process image was loaded.
    execv("/proc/self/exe", raw.data());
    throw Failure{"the driver could not start again"};
}

// One line of JSON on standard output, while failures go to standard error. A lobby never reached
// prints null, and a load still under way counts towards the longest one.
void Driver::PrintStats() const {
    auto at = [&](double q) { return frameMs_.Quantile(q); };
    std::cout << fmt::format(
                     R"({{"frame_ms_p50":{:.3f},"frame_ms_p99":{:.3f},"draw_calls_max":{},"scene_load_ms_max":{:.1f},)"
                     R"("start_to_lobby_ms":{},"peak_rss_mb":{},"texture_mb_max":{}}})",
                     at(0.5), at(0.99), maxDrawCalls_, std::max(sceneLoadMsMax_, sceneLoadMs_),
                     startToLobbyMs_ ? fmt::format("{:.0f}", *startToLobbyMs_) : "null", PeakMemoryMb(),
                     maxTextureBytes_ >> 20)
              << "\n";
}

}  // namespace vashtel
