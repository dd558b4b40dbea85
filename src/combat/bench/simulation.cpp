/*
 * Runs fights in a row and tallies their outcome, and loads the content such fights need.
 * BeginSeries clears the per-series totals, RunOne counts and runs a fight, Finish adds its
 * winner, turns and final HP, and Summary averages them. CombatContent::Load locates the project
 * folder and reads tables and skills, while MakeHost parses the combat tree anew for each host.
 */
#include "combat/bench/simulation.h"

#include <fmt/format.h>

#include <unistd.h>
#include <cstdlib>

namespace vashtel {

void SimulationSerializedCombatBehaviour::BeginSeries(int reps) {
    repetitions = reps;
    currentRepetition = 0;
    totalTurns = 0;
    totalChar1HP = 0;
    totalChar2HP = 0;
}

std::shared_ptr<BattleNetworkResult> SimulationSerializedCombatBehaviour::RunOne(
    const std::shared_ptr<FighterData>& myFighter, const std::shared_ptr<FighterData>& opponent) {
    ++currentRepetition;
    return Fight(myFighter, opponent);
}

void SimulationSerializedCombatBehaviour::RunSeries(const std::shared_ptr<FighterData>& myFighter,
                                                    const std::shared_ptr<FighterData>& opponent, int reps) {
    BeginSeries(reps);
    while (currentRepetition < repetitions) RunOne(myFighter, opponent);
}

std::string SimulationSerializedCombatBehaviour::Summary() const {
    // The divisor is the planned number of fights, so the averages hold once the series has run to
    // its end; at least 1 avoids a division by zero. Division is on integers: 47 turns over 5
    // fights show as 9.
    long long n = std::max(1, repetitions);
    return fmt::format(
        "Character 1 Wins: {}, Character 2 Wins: {}.\nAverage number of turns: {}\n"
        "Average finishing HP Character 1: {}, Character 2: {}",
        char1Wins, char2Wins, totalTurns / n, totalChar1HP / n, totalChar2HP / n);
}

void SimulationSerializedCombatBehaviour::Finish(SerializedCombatCharacter& winner) {
    auto result = BuildResult(winner);
    if (winner.Id() != SerializedChar1().Id()) {
        ++char2Wins;
    } else {
        ++char1Wins;
    }
    const auto& turns = result->Result->t;
    totalTurns += static_cast<long long>(turns.size());
    if (!turns.empty()) {
        // Attacker and defender are roles within a turn, so the id maps the HP back to the
        // characters. If character 2 attacks last and ends with 30 HP against 0, 0 goes to the
        // first total and 30 to the second.
        const SerializedTurn& last = turns.back();
        bool firstAttacks = last.att.id == SerializedChar1().NetworkFighter->Id;
        totalChar1HP += firstAttacks ? last.att.curHp : last.def.curHp;
        totalChar2HP += firstAttacks ? last.def.curHp : last.att.curHp;
    }
}

namespace {

std::filesystem::path ProjectRoot() {
    namespace fs = std::filesystem;
    auto holds = [](const fs::path& folder) { return fs::exists(folder / "content" / "trees" / "combat.xml"); };
    // A VASHTEL_ROOT that lacks the combat tree is ignored and the search goes on.
    if (const char* root = std::getenv("VASHTEL_ROOT"); root && holds(root)) return root;
    std::vector<fs::path> starts = {fs::current_path()};
    char self[4096];
    ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
    // readlink adds no terminating null, so the string is built from the returned length.
    if (length > 0) starts.push_back(fs::path(std::string(self, static_cast<std::size_t>(length))).parent_path());
    for (fs::path folder : starts) {
        for (; !folder.empty(); folder = folder.parent_path()) {
            if (holds(folder)) return folder;
            // The parent of a root path is the path itself, so without this break the climb would
            // never end.
            if (folder == folder.parent_path()) break;
        }
    }
    throw CombatDataError("the project's content folder was not found (set VASHTEL_ROOT)");
}

}  // namespace

CombatContent CombatContent::Load() {
    namespace fs = std::filesystem;
    RegisterCombatTypes();
    fs::path root = ProjectRoot();
    CombatContent content;
    fs::path tables = root / "content" / "tables";
    // One missing file switches the whole folder, so weapons and spirits never come from different
    // sets.
    if (!fs::exists(tables / "Weapons.json") || !fs::exists(tables / "Spirits.json")) {
        tables = root / "tests" / "fixtures" / "tables";
    }
    content.tables = CombatTables::Load(tables);
    content.skills.LoadFile(root / "content" / "catalogs" / "skill_registry.json");
    content.tree = root / "content" / "trees" / "combat.xml";
    return content;
}

std::unique_ptr<SimulationSerializedCombatBehaviour> CombatContent::MakeHost() const {
    auto host = std::make_unique<SimulationSerializedCombatBehaviour>(tables, skills, BehaviorTree::LoadFile(tree));
    host->LogRecords = false;
    return host;
}

}  // namespace vashtel
