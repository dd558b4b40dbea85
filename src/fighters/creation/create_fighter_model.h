#pragma once

#include "backend/records/fighter_data.h"
#include "backend/records/responses.h"
#include "foundation/binding/data_model.h"
#include "platform/core/task.h"

#include <optional>
#include <string>
#include <vector>

namespace vashtel {

// What the player chooses while creating a fighter (and, for the first one, the house): class,
// species, look, one of the server's stat options and a name, with the house's name and banner. One
// shared instance lives for the whole run, so choices outlast a change of scene; the house editor of
// the lobby uses its name and banner as its working copy.
class CreateFighterModel : public BaseSingeltonizableData {
public:
    // The shared instance, the same one that the wizard's controls find.
    static CreateFighterModel& Instance() { return SingletonDataModel<CreateFighterModel>::Instance(); }

    enum class BuildPanel : int { Class, Race, Colors, Stats };

    CreateFighterModel();

    std::string dojoName;
    // Symbol, shape, pattern, pattern scale, colour A and colour B, as indices into the banner parts.
    std::vector<float> banner;
    std::string fighterName;
    vashtel::CharacterData CharacterData;
    // The stat option chosen; none while the player has not picked one.
    std::optional<StatsData> stats;
    BuildPanel currentBuildPanel = BuildPanel::Class;
    bool IsClassSelected = false;
    bool IsRaceSelected = false;
    bool IsColorsSelected = false;
    bool IsStatsSelected = false;
    // The options the server offered for the chosen class; none until it answers, or when it fails.
    std::optional<std::vector<StatsData>> statsDatas;

    // Asks the server for stat options of the chosen class; the name typed so far is dropped.
    static Task<> GetStats(int nStats);
    // Creates the player's house with the chosen banner, then gives it the typed name.
    static Task<bool> CreateDojo();
    // Creates the fighter; with createDojo, first the house when the player has none yet.
    static Task<bool> CreateFighter(bool createDojo);

    // Whether the player already owns a house (one made in an earlier, unfinished creation counts).
    static bool HouseExists();
};

// The shared model, as the wizard's controls bind it.
inline CreateFighterModel& Creation() { return CreateFighterModel::Instance(); }

}  // namespace vashtel
