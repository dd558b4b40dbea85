#include "app/drive/monkey.h"
#include "app/drive/driver.h"

#include "app/game_services.h"
#include "backend/gateway/cloud_functions.h"
#include "backend/models/shared_models.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_system.h"
#include "server/backend.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

namespace vashtel {

namespace {

// Game time with nothing to press, after which a screen counts as a dead end.
constexpr double kNoWayOnSeconds = 120;

std::filesystem::path ScreensFile(const std::filesystem::path& folder) { return folder / "monkey-screens.txt"; }

// The values the client shows of a record that must match the server's after a fresh start. The
// energy and the daily counters move with the clock, and the device keeps its own selection.
void Compare(const std::string& what, const nlohmann::json& client, const nlohmann::json& server,
             std::initializer_list<const char*> keys, std::vector<std::string>& differences) {
    for (const char* key : keys) {
        nlohmann::json mine = client.value(key, nlohmann::json()), theirs = server.value(key, nlohmann::json());
        if (mine != theirs)
            differences.push_back(
                fmt::format("{}.{}: the game has {}, the server {}", what, key, mine.dump(), theirs.dump()));
    }
}

}  // namespace

bool Driver::MonkeyFoundsHouse() const {
    // Most seeds begin in the lobby with a house, as most players do; the rest begin as new players at
    // the splash.
    return options_.monkey && options_.round == 0 && *options_.monkey % 3 != 0;
}

void Driver::NoteScreens() {
    Scene& scene = Engine::ActiveScene();
    screens_.insert(scene.Name());
    if (Object* root = scene.Root().Find("Screens/Root")) {
        for (const auto& child : root->Children()) {
            if (IsShown(*child)) screens_.insert(scene.Name() + "/" + child->Name());
        }
    }
}

void Driver::CheckAgreement() {
    // A fresh start reads everything from the server; once it has settled in the lobby, what the game
    // shows of the house and its fighters is what the server holds.
    for (int frame = 0; frame < 90 * 60 && Engine::ActiveScene().Name() != "SC_Lobby"; ++frame) Frames(1);
    if (Engine::ActiveScene().Name() != "SC_Lobby") return;
    RunFor(3);
    server::Backend* backend = game_->Services().Host().InProcessServices();
    auto state = backend->Store().LoadPlayer(CloudFunctions::GetCurrentPlayerId());
    if (!state || state->dojo.is_null()) return;
    std::vector<std::string> differences;
    Compare("house", ToJson(static_cast<const DojoData&>(SharedDojo())), state->dojo,
            {"Name", "XP", "Level", "ClaimedLevel", "Coins", "Gems", "Metals", "Prisms", "Banner"}, differences);
    if (FighterData::fighters.size() != state->fighters.size()) {
        differences.push_back(fmt::format("the game has {} fighters, the server {}", FighterData::fighters.size(),
                                          state->fighters.size()));
    } else {
        for (std::size_t k = 0; k < state->fighters.size(); ++k) {
            if (!FighterData::fighters[k]) continue;
            Compare(fmt::format("fighter {}", k), ToJson(*FighterData::fighters[k]), state->fighters[k],
                    {"Name", "Level", "XP", "AttributePoints", "Stats", "Tiers", "Weapons", "EquippedWeapons",
                     "Spirits", "EquippedSpirit", "Skills"},
                    differences);
        }
    }
    if (!differences.empty()) throw Failure{"after a restart " + differences.front()};
    ++agreements_;
}

void Driver::Monkey(char** argv) {
    MonkeyChoices choose(*options_.monkey * 1000003 + std::uint64_t(options_.round));
    if (std::ifstream saved(ScreensFile(folder_)); saved) {
        for (std::string line; std::getline(saved, line);) {
            if (line.rfind("=agreements ", 0) == 0) {
                agreements_ = std::stoi(line.substr(12));
            } else {
                screens_.insert(line);
            }
        }
    }
    // A player who closes the account page is a sign-in that failed, and the game logs it as one.
    allowed_.insert(allowed_.end(), {"OnSignInFailed cancelled", "AccountSignIn: cancelled"});
    // The driver has no display, so no clipboard: the game says so when a copy button is pressed.
    allowed_.push_back("Cannot copy to the clipboard");
    const double end = options_.minutes * 60 - options_.playedSeconds;
    if (options_.round > 0) {
        CheckAgreement();
    } else if (MonkeyFoundsHouse()) {
        // The network is sound until the house stands.
        MakeHouse("Tovrin");
    }
    if (faulty_) faulty_->SetRate(options_.faultRate);
    double nothingToPress = 0;
    auto press = [&](Vec2 canvas, Vec2 to, int moves) {
        // The log names what each press lands on, so that a failure can be read back to its cause.
        if (log_.is_open()) {
            Graphic* hit = UISystem::HitTest(canvas);
            log_ << fmt::format("{:9.2f} monkey  {} on {}\n", Played(), lastAct_,
                                hit ? hit->GetObject().Path() : std::string("nothing"));
        }
        EventSystem::Pointer(EventSystem::Action::Down, Canvas::CanvasToScreen(canvas));
        Frames(1);
        for (int step = 1; step <= moves; ++step) {
            EventSystem::Pointer(EventSystem::Action::Move,
                                 Canvas::CanvasToScreen(canvas + (to - canvas) * (float(step) / float(moves))));
            Frames(1);
        }
        EventSystem::Pointer(EventSystem::Action::Up, Canvas::CanvasToScreen(to));
        Frames(1);
    };
    while (elapsed_ < end) {
        // A quit is the player leaving; the next start is a restart.
        if (Engine::QuitRequested()) MonkeyRestart(argv);
        NoteScreens();
        std::vector<Vec2> points = PressablePoints();
        double before = elapsed_;
        Vec2 canvas = Canvas::CanvasSize();
        MonkeyChoices::Act act = choose.Next(elapsed_ > 60);
        static constexpr const char* kActs[] = {"a press", "a tap",   "a drag",         "typing",
                                                "back",    "a pause", "the background", "a restart"};
        lastAct_ = kActs[int(act)];
        switch (act) {
            case MonkeyChoices::Act::Press:
                if (!points.empty()) {
                    Vec2 at = points[choose.Index(points.size())];
                    press(at, at, 0);
                    break;
                }
                [[fallthrough]];
            case MonkeyChoices::Act::TapAnywhere: {
                Vec2 at{float(choose.Between(0, canvas.x)), float(choose.Between(0, canvas.y))};
                press(at, at, 0);
                break;
            }
            case MonkeyChoices::Act::Drag: {
                Vec2 from = points.empty()
                                ? Vec2{float(choose.Between(0, canvas.x)), float(choose.Between(0, canvas.y))}
                                : points[choose.Index(points.size())];
                Vec2 to{float(choose.Between(0, canvas.x)), float(choose.Between(0, canvas.y))};
                press(from, to, 10);
                break;
            }
            case MonkeyChoices::Act::Type:
                EventSystem::TypeText(choose.Text());
                EventSystem::PressKey(choose.Index(2) ? Key::Enter : Key::Backspace);
                Frames(1);
                break;
            case MonkeyChoices::Act::Back:
                EventSystem::PressKey(Key::Escape);
                Frames(1);
                break;
            case MonkeyChoices::Act::Pause: RunFor(choose.Between(1, 15)); break;
            case MonkeyChoices::Act::Background:
                Engine::Paused.Emit(true);
                RunFor(choose.Between(1, 20));
                Engine::Paused.Emit(false);
                break;
            case MonkeyChoices::Act::Restart: MonkeyRestart(argv);
        }
        RunFor(choose.Between(0.1, 1.2));
        if (!problems_.empty())
            throw Failure{fmt::format("at {:.0f} s in {} after {} the log says: {}", Played(),
                                      Engine::ActiveScene().Name(), lastAct_, problems_.front())};
        nothingToPress = points.empty() ? nothingToPress + (elapsed_ - before) : 0;
        if (nothingToPress > kNoWayOnSeconds) {
            throw Failure{fmt::format("at {:.0f} s nothing could be pressed for {:.0f} s in {}", Played(),
                                      nothingToPress, Engine::ActiveScene().Name())};
        }
    }
    NoteScreens();
    std::cout << fmt::format(
        "monkey {}: {:.0f} s of play, round {}, {} agreements after restarts, {} spoiled "
        "exchanges and {} log lines after them, {} screens:\n",
        *options_.monkey, Played(), options_.round, agreements_, faulty_ ? faulty_->FaultCount() : 0, excused_,
        screens_.size());
    for (const auto& screen : screens_) std::cout << "  " << screen << "\n";
}

void Driver::MonkeyRestart(char** argv) {
    {
        std::ofstream saved(ScreensFile(folder_));
        for (const auto& screen : screens_) saved << screen << "\n";
        saved << "=agreements " << agreements_ << "\n";
    }
    std::vector<std::string> own{
        "--monkey", std::to_string(*options_.monkey),   "--minutes", fmt::format("{}", options_.minutes),
        "--round",  std::to_string(options_.round + 1), "--played",  fmt::format("{}", Played())};
    if (options_.faults) own.insert(own.end(), {"--faults", "--fault-rate", fmt::format("{}", options_.faultRate)});
    if (ownsFolder_ || options_.ownsFolder) own.push_back("--owns-folder");
    StartAgain(argv[0], std::move(own));
}

}  // namespace vashtel
