#include "fighters/creation/create_fighter_model.h"

#include "backend/gateway/cloud_functions.h"
#include "backend/models/shared_models.h"
#include "figures/banner.h"
#include "platform/device/localization.h"

#include <cmath>

namespace vashtel {

namespace {
int Truncated(float value) { return static_cast<int>(std::trunc(value)); }
}  // namespace

CreateFighterModel::CreateFighterModel() : banner(BannerScriptableData::Shared().GetRandomBanner()) {}

bool CreateFighterModel::HouseExists() {
    const DojoData& house = CurrentDojoData::Instance();
    return house.Level > 0 || house.Name.has_value();
}

Task<> CreateFighterModel::GetStats(int nStats) {
    CreateFighterModel& model = Instance();
    auto options = co_await CloudFunctions::GetNewFighterStats(static_cast<int>(model.CharacterData.ClassType), nStats);
    model.statsDatas = std::move(options);
    model.fighterName.clear();
    model.Raise();
}

Task<bool> CreateFighterModel::CreateDojo() {
    CreateFighterModel& model = Instance();
    std::vector<int> banner = BannerIndices(model.banner);
    // A house made by an earlier creation that was left unfinished is not made again: the server
    // refuses a second house, and the player only has to finish naming it.
    if (!HouseExists()) {
        if (!co_await CloudFunctions::CreateDojo(banner, Localization::Language())) co_return false;
    }
    // The server names a new house itself; the name the player typed goes in afterwards, with the
    // banner, unless the house already has both.
    const DojoData& house = CurrentDojoData::Instance();
    bool sameName = model.dojoName.empty() || house.Name.value_or("") == model.dojoName;
    if (sameName && house.Banner == banner) co_return true;
    std::string name = model.dojoName.empty() ? house.Name.value_or("") : model.dojoName;
    co_return co_await CloudFunctions::ChangeDojo(std::move(name), std::move(banner));
}

Task<bool> CreateFighterModel::CreateFighter(bool createDojo) {
    CreateFighterModel& model = Instance();
    // A house left by an unfinished creation is only named; a house refused before is made now.
    if (createDojo) {
        co_await CreateDojo();
        if (CloudFunctions::IsError) co_return false;
    }
    const vashtel::CharacterData& look = model.CharacterData;
    co_return co_await CloudFunctions::CreateFighter(
        model.fighterName, static_cast<int>(look.ClassType), look.SpecieIdx, Truncated(look.Color1Idx),
        Truncated(look.Color2Idx), Truncated(look.EditablePartIdx), model.stats ? model.stats->seed : 0);
}

}  // namespace vashtel
