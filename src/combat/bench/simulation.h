#pragma once

#include "combat/engine/combat_host.h"
#include "combat/engine/skill_manager.h"

#include <filesystem>
#include <memory>
#include <string>

namespace vashtel {

// The bench's host: it runs series of fights without uploading and keeps the counts of a series.
class SimulationSerializedCombatBehaviour : public SerializedCombatBehaviour {
public:
    using SerializedCombatBehaviour::SerializedCombatBehaviour;

    int repetitions = 5;
    // Never reset, so that they add up over every series this object runs.
    int char1Wins = 0;
    int char2Wins = 0;
    int currentRepetition = 0;
    long long totalTurns = 0;
    long long totalChar1HP = 0;
    long long totalChar2HP = 0;

    // Runs reps fights of the two fighters; each gets new fighter states and a new record.
    void RunSeries(const std::shared_ptr<FighterData>& myFighter, const std::shared_ptr<FighterData>& opponent,
                   int reps);
    // Runs one fight of a series and counts it.
    std::shared_ptr<BattleNetworkResult> RunOne(const std::shared_ptr<FighterData>& myFighter,
                                                const std::shared_ptr<FighterData>& opponent);
    void BeginSeries(int reps);
    // The three summary lines of the series.
    std::string Summary() const;

    void Finish(SerializedCombatCharacter& winner) override;
};

// What the bench reads from content: the tables, the skill registry and the combat tree.
struct CombatContent {
    CombatTables tables;
    SkillManager skills;
    std::filesystem::path tree;

    // Finds the project's content (VASHTEL_ROOT, or a folder above the working folder or the program)
    // and reads it; the tables come from content/tables, else from the test fixture.
    static CombatContent Load();
    std::unique_ptr<SimulationSerializedCombatBehaviour> MakeHost() const;
};

}  // namespace vashtel
