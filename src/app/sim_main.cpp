// vashtel-sim: runs fights without a window and prints the bench summary or the records.
#include "combat/bench/fighter_generator.h"
#include "combat/bench/simulation.h"
#include "platform/core/log.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

using namespace vashtel;

namespace {

// Reads exactly two fighters or throws an error that begins with the path. Each entry's Stats
// array is checked for its length before the entry is converted.
std::vector<std::shared_ptr<FighterData>> ReadFighters(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw CombatDataError(path + ": cannot be read");
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(file);
        if (!json.is_array() || json.size() != 2) throw CombatDataError(path + ": expected a list of two fighters");
        std::vector<std::shared_ptr<FighterData>> fighters;
        for (const auto& entry : json) {
            auto stats = entry.find("Stats");
            if (stats == entry.end() || !stats->is_array() || stats->size() != StatCount) {
                // The number counts from 1: while the first entry is checked the list is still
                // empty, so the message says fighter 1.
                throw CombatDataError(path + ": fighter " + std::to_string(fighters.size() + 1) +
                                      ": \"Stats\" must hold " + std::to_string(StatCount) + " values");
            }
            fighters.push_back(std::make_shared<FighterData>(entry.get<FighterData>()));
        }
        return fighters;
    } catch (const nlohmann::json::exception& error) {
        // Syntax errors and wrongly typed fields both arrive here as library exceptions, and gain
        // the file's path.
        throw CombatDataError(path + ": " + error.what());
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Runs fights of two fighters and prints how they went"};
    std::string fightersPath;
    int fights = 1;
    bool records = false;
    // A fixed default, so runs without --seed start from the same seeds.
    std::uint64_t seed = 1;
    app.add_option("--fighters", fightersPath, "a JSON list of two fighters; without it they are generated");
    app.add_option("--fights", fights, "how many fights")->check(CLI::PositiveNumber);
    app.add_flag("--records", records, "print each fight's record, one compact line per fight");
    app.add_option("--seed", seed, "seed of the random sources");
    // On a bad option or --help this macro prints its text and returns from main.
    CLI11_PARSE(app, argc, argv);
    Log::SetConsole(false);

    try {
        CombatContent content = CombatContent::Load();
        auto host = content.MakeHost();
        // Three sources are derived from one seed, so that they do not start alike: seed 1 gives
        // 1, 7920 and 104732. Large seeds wrap around, as the type is unsigned.
        SeededRolls equations(seed), engine(seed * 7919 + 1), generatorRandom(seed * 104729 + 3);
        host->SetRandom(equations, engine);

        std::vector<std::shared_ptr<FighterData>> fighters;
        if (!fightersPath.empty()) {
            fighters = ReadFighters(fightersPath);
        } else {
            // The generator is handed the engine source that the host also received, besides one
            // of its own.
            FighterGenerator generator(generatorRandom, engine);
            fighters = {generator.Generate("Fighter1_ID", 20, content.tables.weapons),
                        generator.Generate("Fighter2_ID", 20, content.tables.weapons)};
        }
        host->BeginSeries(fights);
        for (int i = 0; i < fights; ++i) {
            // The same two fighter objects are passed to every fight of the series.
            auto result = host->RunOne(fighters[0], fighters[1]);
            if (records) std::cout << result->Compact() << '\n';
        }
        // The summary covers the whole series and is left out with --records, so that the output
        // stays one record per line.
        if (!records) std::cout << host->Summary() << '\n';
    } catch (const std::exception& error) {
        // Errors go to stderr, apart from the results, and the exit code becomes 1.
        std::cerr << "vashtel-sim: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
