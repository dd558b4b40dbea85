/*
 * Drives the last step of creating a fighter: it shows the choices held in the model, writes the
 * typed name back to it, and asks the server for the fighter. Both buttons run Create, which
 * refreshes the fighter list, reports the gift weapon and opens the lobby. busy_ guards that whole
 * path.
 */
#include "fighters/creation/choose_name.h"

#include "backend/catalogs/catalogs.h"
#include "backend/gateway/cloud_functions.h"
#include "backend/gateway/gateway_hooks.h"
#include "backend/models/scene_manager.h"
#include "fighters/creation/colors_and_stats.h"
#include "figures/banner.h"
#include "figures/menu_figures.h"

namespace vashtel {

bool UIChooseName::NameFits(const std::string& name) {
    // Characters beyond the basic plane take two UTF-16 units; continuation bytes take none.
    std::size_t units = 0;
    // Counting lead bytes gives the UTF-16 length: "José" is five bytes but four units and fits,
    // while a single emoji is two units and does not. The accepted range is 3 to 14.
    for (unsigned char c : name) {
        if ((c & 0xC0) == 0x80) continue;
        units += c >= 0xF0 ? 2 : 1;
    }
    return units >= 3 && units < 15;
}

std::string UIChooseName::currentBanner() const { return BannerText(Model().banner); }

std::string UIChooseName::Stats() const { return Model().stats ? ArchetypeName(*Model().stats) : ""; }

std::string UIChooseName::fighterTypeIcon() const {
    const auto& icons = CharacterManager::Instance().Data().typeIcons;
    auto index = static_cast<std::size_t>(Model().CharacterData.ClassType);
    // A class without an icon in the catalog shows an empty one instead of reading past the list.
    return index < icons.size() ? icons[index] : "";
}

void UIChooseName::FighterName(const std::string& name) {
    Model().fighterName = name;
    Model().Raise();
}

Task<> UIChooseName::OnNextClicked() { return Create(true); }
Task<> UIChooseName::CreateNewWarrior() { return Create(false); }

Task<> UIChooseName::Create(bool withHouse) {
    // One creation at a time: a second tap while the server works would make a second fighter.
    if (busy_) co_return;
    // Set before the first co_await, so a second call finds it even while this one is suspended.
    busy_ = true;
    Raise();
    Click();
    try {
        if (!co_await CreateFighterModel::CreateFighter(withHouse)) {
            if (withHouse) {
                Log::Warning("Error creando nuevo Luchador.");
            } else {
                Log::Error("Error creando nuevo Luchador.");
            }
            // Each failure path frees the screen for another try; success leaves it busy while the
            // lobby loads.
            busy_ = false;
            Raise();
            co_return;
        }
        // The list has to be fetched again first, since the new fighter is taken to be its last
        // entry.
        co_await CloudFunctions::GetFighters();
        if (!FighterData::fighters.empty()) {
            const FighterData& fighter = *FighterData::fighters.back();
            // The second weapon of a new fighter is its gift, and is marked as new.
            if (fighter.Weapons.size() > 1 && fighter.Weapons[1].id && GatewayHooks::checkRewards) {
                Reward gift;
                gift.type = RewardType::Weapon;
                gift.id = *fighter.Weapons[1].id;
                GatewayHooks::checkRewards(fighter.Id.value_or(""), RewardList{std::vector<Reward>{gift}});
            }
        }
        SceneManager::LoadGameScene(Scenes::SC_Lobby);
    } catch (const std::exception& error) {
        Log::Error("Error accediendo a GetNewFighterStats {}", error.what());
        busy_ = false;
        Raise();
    }
}

void UIChooseName::Describe(Type<UIChooseName>& type) {
    using C = UIChooseName;
    // FighterName is both getter and setter under one name, so the casts choose the overload for
    // reading and the one for writing.
    type.Property("DojoName", &C::DojoName)
        .Property("currentBanner", &C::currentBanner)
        .Property("Stats", &C::Stats)
        .Property("fighterType", &C::fighterType)
        .Property("fighterTypeIcon", &C::fighterTypeIcon)
        .Property("speciesType", &C::speciesType)
        .Property("CurrentSpecie", &C::CurrentSpecie)
        .Property("characterData", &C::characterData)
        .Property("FighterName", static_cast<const std::string& (C::*)() const>(&C::FighterName),
                  static_cast<void (C::*)(const std::string&)>(&C::FighterName))
        .Property("NameWritten", &C::NameWritten)
        .Property("Busy", &C::Busy)
        .Property("minNameLength", &C::minNameLength)
        .Property("maxNameLength", &C::maxNameLength)
        .Method("OnNextClicked", &C::OnNextClicked)
        .Method("CreateNewWarrior", &C::CreateNewWarrior);
}

}  // namespace vashtel
