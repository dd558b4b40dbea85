#include "app/game.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <exception>
#include <thread>

namespace {

// A stop from outside (Ctrl+C, the system's shutdown) ends the game as its own quit does, so the
// equipment is sent and the backend beside it stops.
std::atomic<bool> stopAsked = false;
extern "C" void AskToStop(int) { stopAsked = true; }

// A phone's display paces the frames; a window that does not wait for its display would draw as fast
// as the machine goes, and the drawing would take the cores that decoding and the backend need.
constexpr std::chrono::duration<double> kFrame{1.0 / 60};

}  // namespace

// The game: no arguments, no environment; it finds its content beside the program.
int main() {
    std::signal(SIGINT, AskToStop);
    std::signal(SIGTERM, AskToStop);
    try {
        vashtel::Game game({});
        game.Start();
        auto last = std::chrono::steady_clock::now();
        for (;;) {
            auto now = std::chrono::steady_clock::now();
            // A long stall (a debugger, a suspended laptop) moves the game on by one short step, not all at once.
            double seconds = std::min(std::chrono::duration<double>(now - last).count(), 0.1);
            last = now;
            if (stopAsked) vashtel::Engine::RequestQuit();
            if (!game.Frame(seconds)) break;
            std::this_thread::sleep_until(now +
                                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(kFrame));
        }
        game.FinishBeforeQuit();
        game.Stop();
        return 0;
    } catch (const std::exception& failure) {
        vashtel::Log::Error("The game stopped: {}", failure.what());
        return 1;
    }
}
