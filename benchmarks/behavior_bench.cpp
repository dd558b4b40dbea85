#include "platform/behavior/basic_tasks.h"
#include "platform/behavior/behavior_tree.h"

#include <benchmark/benchmark.h>

namespace vashtel {
namespace {

// A task that only counts its visits, so that the measure is the tree's own cost.
class CountVisit : public BehaviorTask {
public:
    Shared<int> visits;
    void OnStart() override { ++visits.Ref(); }
    static void Describe(Type<CountVisit>& type) { type.Property("visits", &CountVisit::visits); }
};

// One visit is a node entered and left: each pass runs the sequence and its eight tasks.
void NodeVisit(benchmark::State& state) {
    RegisterBehaviorTypes();
    Types::Register<CountVisit, BehaviorTask>("CountVisit");
    std::string leaves;
    for (int i = 0; i < 8; ++i) leaves += R"(<CountVisit visits="$v"/>)";
    auto tree =
        BehaviorTree::LoadText(R"(<Tree><Repeat count="1000"><Sequence>)" + leaves + "</Sequence></Repeat></Tree>");
    std::int64_t visits = 0;
    for (auto _ : state) {
        tree->Start();
        tree->Tick();
        visits += 1 + 1000 * 9;
    }
    benchmark::DoNotOptimize(*tree->Variables().Find<int>("v"));
    state.SetItemsProcessed(visits);
    state.counters["ns_per_visit"] =
        benchmark::Counter(static_cast<double>(visits), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(NodeVisit);

}  // namespace
}  // namespace vashtel
