#pragma once

#include "backend/records/enums.h"
#include "backend/records/nullable.h"
#include "foundation/binding/data_model.h"
#include "platform/core/record.h"
#include "platform/device/preferences.h"

#include <functional>
#include <optional>
#include <string>

namespace vashtel {

// Which floating texts a combat shows.
enum class TextInConmbat : int { All, JustDamage, None, _last };

// The kind of account that is signed in: a guest, or the platform account.
enum class IdentityProviders : int { Anonymous, Provider };

// The player's device-side choices, kept as one JSON text in the preferences under "Settings". Saving
// setters write at once; volumes and language wait for the next save.
class Settings : public BaseSingeltonizableData {
public:
    struct SettingsData {
        float MusicVolume = 1;
        float SfxVolume = 1;
        std::optional<std::string> Language;
        std::optional<std::string> Notifications;
        vashtel::GameMode GameMode = vashtel::GameMode::QuickMatch;
        vashtel::TextInConmbat TextInConmbat = vashtel::TextInConmbat::All;
        float GameSpeed = 1;
        IdentityProviders IdentityProvider = IdentityProviders::Anonymous;
        bool showAttributePointsWarning = true;

        static constexpr auto Fields() {
            return std::tuple{Field("MusicVolume", &SettingsData::MusicVolume),
                              Field("SfxVolume", &SettingsData::SfxVolume),
                              Field("Language", &SettingsData::Language),
                              Field("Notifications", &SettingsData::Notifications),
                              Field("GameMode", &SettingsData::GameMode),
                              Field("TextInConmbat", &SettingsData::TextInConmbat),
                              Field("GameSpeed", &SettingsData::GameSpeed),
                              Field("IdentityProvider", &SettingsData::IdentityProvider),
                              Field("showAttributePointsWarning", &SettingsData::showAttributePointsWarning)};
        }
    };

    static Settings& Instance();
    // The store the record lives in; the app hands in the player's preferences.
    static void SetStore(Preferences* store);
    // Where the volumes go: the audio service connects these when it starts.
    static inline std::function<void(float)> applyMusicVolume;
    static inline std::function<void(float)> applyEffectsVolume;
    static inline std::function<void(float)> applyAmbienceVolume;

    void Load();
    void Save();
    void Flush();

    SettingsData settingsData;

    float MusicVolume() const { return settingsData.MusicVolume; }
    void MusicVolume(float value);
    float SfxVolume() const { return settingsData.SfxVolume; }
    void SfxVolume(float value);
    const std::optional<std::string>& Language() const { return settingsData.Language; }
    void Language(std::optional<std::string> value);
    const std::optional<std::string>& Notifications() const { return settingsData.Notifications; }
    void Notifications(std::optional<std::string> value);
    vashtel::GameMode GameMode() const { return settingsData.GameMode; }
    void GameMode(vashtel::GameMode value);
    float GameSpeed() const { return settingsData.GameSpeed; }
    void GameSpeed(float value);
    IdentityProviders IdentityProvider() const { return settingsData.IdentityProvider; }
    void IdentityProvider(IdentityProviders value);
    vashtel::TextInConmbat TextInCombat() const { return settingsData.TextInConmbat; }
    void TextInCombat(vashtel::TextInConmbat value);
    bool ShowAttributePointsWarning() const { return settingsData.showAttributePointsWarning; }
    void ShowAttributePointsWarning(bool value);

    // The stored text of a record: nine keys in order, a text never set written as "".
    static std::string Serialize(const SettingsData& data);
};

}  // namespace vashtel
