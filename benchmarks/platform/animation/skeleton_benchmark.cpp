/*
 * Measures fifty animated figures in two halves: posing them, and turning posed figures into a
 * draw list. Both halves use a Crowd, which parses one generated skeleton and gives each figure
 * its own Skeleton and AnimationState over that shared data. The drawing half also writes and
 * registers a small atlas first, because the figures' attachments name its sprite.
 */
#include "platform/animation/skeleton.h"
#include "platform/animation/skeleton_animation_state.h"
#include "platform/animation/skeleton_mesh.h"
#include "platform/graphics/atlas.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <stb/stb_image_write.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

namespace vashtel {
namespace {

constexpr int kFigures = 50;
constexpr int kBones = 18;
constexpr int kSlots = 42;

// A figure the size of a stage fighter: a chain of bones, slots spread over them, one picture per
// slot, and a looping animation that turns every bone through five keys and fires two events.
std::string FighterJson() {
    std::string bones, slots, skin, timelines;
    for (int b = 0; b < kBones; ++b) {
        // Bone b hangs from bone (b - 1) / 2: bones 1 and 2 from bone 0, bone 17 from bone 8. A
        // parent's number is lower than its child's, so it is written first; bone 0 is the root
        // and gets no parent entry.
        std::string parent = b == 0 ? "" : fmt::format(R"(, "parent": "b{}")", (b - 1) / 2);
        bones +=
            fmt::format(R"({}{{"name": "b{}"{}, "x": 12, "y": -20, "rotation": {}}})", b ? "," : "", b, parent, b * 7);
        timelines += fmt::format(R"({}"b{}": {{"rotate": [)", b ? "," : "", b);
        // Keys fall at about 0, 0.2, 0.4, 0.6 and 0.8 seconds with angles 0, 15, 0, 15, 0. The
        // first and last angles agree, so the loop closes without a jump.
        for (int k = 0; k < 5; ++k) {
            timelines += fmt::format(R"({}{{"time": {}, "angle": {}, "curve": "InOutSine"}})", k ? "," : "", k * 0.2,
                                     (k % 2) * 15);
        }
        timelines += "]}";
    }
    for (int s = 0; s < kSlots; ++s) {
        // The remainder spreads 42 slots over 18 bones: bones 0 to 5 carry three slots each, the
        // others two.
        slots += fmt::format(R"({}{{"name": "s{}", "bone": "b{}", "attachment": "a"}})", s ? "," : "", s, s % kBones);
        skin += fmt::format(R"({}"s{}": {{"a": {{"sprite": "bench/part", "x": 4, "y": 8}}}})", s ? "," : "", s);
    }
    return fmt::format(R"({{"bones": [{}], "slots": [{}], "skins": {{"Base": {{{}}}}},
        "animations": {{"idle": {{"bones": {{{}}}, "events": [{{"time": 0.3, "name": "step"}}, {{"time": 0.7, "name": "step"}}]}}}}}})",
                       bones, slots, skin, timelines);
}

struct Crowd {
    // Initialised before the constructor body runs, which hands this same data to every skeleton
    // and state.
    std::shared_ptr<const SkeletonData> data = SkeletonData::Parse(FighterJson(), "bench");
    std::vector<std::unique_ptr<Skeleton>> skeletons;
    std::vector<std::unique_ptr<AnimationState>> states;

    Crowd() {
        for (int i = 0; i < kFigures; ++i) {
            auto& skeleton = skeletons.emplace_back(std::make_unique<Skeleton>(data));
            skeleton->SetSkin("Base");
            auto& state = states.emplace_back(std::make_unique<AnimationState>(data));
            // Staggered starts put the figures at different points of the loop, from 0 for the
            // first to 0.637 seconds for the last.
            state->SetAnimation(0, "idle", true)->SetTrackTime(i * 0.013f);
        }
    }
    // The order matters: the state moves on in time, then writes its pose into the skeleton, and
    // the world transforms are worked out last so that they include that pose.
    void Step() {
        for (int i = 0; i < kFigures; ++i) {
            states[i]->Update(1 / 60.0f);
            states[i]->Apply(*skeletons[i]);
            skeletons[i]->UpdateWorldTransform();
        }
    }
};

void UpdateFiftySkeletons(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) {
        crowd.Step();
        benchmark::DoNotOptimize(crowd.skeletons.back()->Bones().back().world);
    }
    state.SetItemsProcessed(state.iterations() * kFigures);
}
BENCHMARK(UpdateFiftySkeletons);

void DrawFiftySkeletons(benchmark::State& state) {
    namespace fs = std::filesystem;
    // The process id keeps two runs at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("vashtel-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::vector<std::uint8_t> pixels(16 * 16 * 4, 255);
    stbi_write_png((folder / "bench.png").string().c_str(), 16, 16, 4, pixels.data(), 16 * 4);
    std::ofstream(folder / "bench.json") << R"({"pages": [{"file": "bench.png", "size": [16, 16]}],
        "sprites": {"bench/part": {"page": 0, "rect": [0, 0, 16, 16], "size": [40, 60], "pivot": [0.5, 0.2]}}})";
    Sprites::Add(Atlas::Load(folder / "bench.json"));
    fs::remove_all(folder);

    Crowd crowd;
    // The figures are posed once, outside the loop, so the passes draw one fixed pose and no
    // animation work is counted.
    crowd.Step();
    DrawList list;
    for (auto _ : state) {
        list.Clear();
        list.BeginView(Camera{});
        for (const auto& skeleton : crowd.skeletons) AddSkeleton({.list = list}, *skeleton);
        list.Finish();
        benchmark::DoNotOptimize(list.Indices().data());
    }
    state.SetItemsProcessed(state.iterations() * kFigures);
}
BENCHMARK(DrawFiftySkeletons);

}  // namespace
}  // namespace vashtel
