/*
 * Answers whether a game mode can be played now and gives its screen, name and icon, with small
 * helpers for showing screens and playing the click. Playability comes from DailyResources and the
 * league's state, names and icons from catalog lists indexed by the mode's number. The helpers do
 * nothing while the root or the audio manager is absent.
 */
#include "lobby/screens/game_modes.h"

#include "backend/catalogs/catalogs.h"
#include "backend/gateway/cloud_functions.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/navigation/show_behaviour.h"
#include "lobby/screens/daily_resources.h"
#include "platform/device/localization.h"

namespace vashtel {
namespace {

std::string CatalogEntry(const std::vector<std::string>& list, GameMode mode) {
    auto at = static_cast<std::size_t>(mode);
    // The lists must follow the enum's numbering. A mode past the end of a short list gives empty
    // text.
    return at < list.size() ? list[at] : "";
}

void Play(SoundType sound) {
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

}  // namespace

bool CanPlay(GameMode mode) {
    switch (mode) {
        case GameMode::FriendlyMatch: return true;
        // Tickets are looked at only while the league is active, and that look may run the daily
        // reset.
        case GameMode::LeagueMatch: return CloudFunctions::IsLeagueActive() && DailyResources::HasTickets();
        case GameMode::QuickMatch: return DailyResources::HasEnergy();
    }
    // Reached only by a value outside the three modes, which counts as not playable.
    return false;
}

std::string ModeScreen(GameMode mode) {
    switch (mode) {
        case GameMode::QuickMatch: return "QuickMatch";
        case GameMode::FriendlyMatch: return "FriendlyMatch";
        case GameMode::LeagueMatch: return "LeagueMatch";
    }
    return "";
}

std::string ModeName(GameMode mode) {
    std::string key = CatalogEntry(CharacterManager::Instance().Data().gameModeKeys, mode);
    // An empty key skips the localization lookup and leaves the name blank.
    return key.empty() ? "" : Localization::Get(key);
}

std::string ModeIcon(GameMode mode) { return CatalogEntry(CharacterManager::Instance().Data().gameModeIcons, mode); }

void ShowScreen(const std::string& path, bool stacked) {
    if (auto* root = RootShowBehaviour::Instance()) root->Show(path, stacked);
}

void HideScreen(const std::string& path) {
    if (auto* root = RootShowBehaviour::Instance()) root->Hide(path);
}

void PlayClick() { Play(SoundType::ButtonClick); }

}  // namespace vashtel
