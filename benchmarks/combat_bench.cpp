/*
 * Times whole fights between two generated level-20 fighters, once without skills and once with
 * six each. Content, host, seeded rolls and fighters are made before the loop, so a pass costs one
 * fight and the adding up of its turns.
 */
#include "combat/bench/fighter_generator.h"
#include "combat/bench/simulation.h"

#include <benchmark/benchmark.h>

namespace vashtel {
namespace {

// Fights per second of two level-20 fighters, with no skills or with six each.
void Fights(benchmark::State& state) {
    // The library may call this function several times while it settles the iteration count; a
    // static loads the tables once for all of them.
    static CombatContent content = CombatContent::Load();
    auto host = content.MakeHost();
    SeededRolls equations(1), engine(2), random(3);
    host->SetRandom(equations, engine);
    FighterGenerator generator(random, engine);
    std::vector<std::string> skills1, skills2;
    if (state.range(0)) {
        skills1 = {"Berserker", "KeenEye", "Beverage", "PerfectLunge", "Ironclad", "Sharpening"};
        skills2 = {"Sturdiness", "ActionReaction", "Limit", "Shattering", "ThickSkin", "TurbulenceArea"};
    }
    auto f1 = generator.Generate("Fighter1_ID", 20, content.tables.weapons, skills1);
    auto f2 = generator.Generate("Fighter2_ID", 20, content.tables.weapons, skills2);
    f1->EquippedSpirit = {content.tables.spirits.data[0].ID, 3};
    long long turns = 0;
    for (auto _ : state) {
        auto battle = host->Fight(f1, f2);
        turns += static_cast<long long>(battle->Result->t.size());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["fights_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The average length of a fight: 300 turns over 20 passes give 15.
    state.counters["turns_per_fight"] = static_cast<double>(turns) / static_cast<double>(state.iterations());
}
BENCHMARK(Fights)->Arg(0)->Arg(1)->ArgName("skills");

}  // namespace
}  // namespace vashtel
