/*
 * Keeps the player's settings in one shared record, reads it from the store as JSON and writes it
 * back. Load fills the record and passes volumes and language on to the audio hooks and
 * Localization. Setters change one field, and those that persist go through Save, which also calls
 * Raise. SetStore has to come before Load, or the defaults apply and saving writes nothing.
 */
#include "backend/settings/settings.h"

#include "platform/core/log.h"
#include "platform/device/localization.h"

namespace vashtel {

namespace {
// Not owned; the object must stay alive for as long as settings are loaded or saved.
Preferences* store = nullptr;
constexpr std::string_view kKey = "Settings";
}  // namespace

// The one record is the shared model of the type, so that the controls bound to the type and the
// code that calls Instance() read and raise the same object.
Settings& Settings::Instance() { return SingletonDataModel<Settings>::Instance(); }

void Settings::SetStore(Preferences* preferences) { store = preferences; }

std::string Settings::Serialize(const SettingsData& data) {
    nlohmann::ordered_json json;
    // Walks Fields(), and ordered_json keeps insertion order, so reordering Fields() changes the
    // stored text.
    ForEachField<SettingsData>([&](const auto& field) {
        using Member = std::remove_cvref_t<decltype(data.*field.member)>;
        if constexpr (std::is_same_v<Member, std::optional<std::string>>) {
            json[std::string(field.key)] = (data.*field.member).value_or("");
        } else {
            json[std::string(field.key)] = data.*field.member;
        }
    });
    return json.dump();
}

void Settings::Load() {
    SettingsData loaded;
    if (store && store->HasKey(kKey)) {
        // A stored text that cannot be read gives the defaults rather than half a record.
        try {
            SettingsData read;
            vashtel::FromJson(nlohmann::json::parse(store->GetString(kKey)), read);
            loaded = std::move(read);
        } catch (const nlohmann::json::exception& error) {
            Log::Warning("The stored settings are unreadable and the defaults apply: {}", error.what());
        }
    }
    settingsData = std::move(loaded);
    // The setters store the same values again for their side effects: without these calls the
    // record would be loaded but sound and language would not follow.
    MusicVolume(settingsData.MusicVolume);
    SfxVolume(settingsData.SfxVolume);
    Language(settingsData.Language);
}

void Settings::Save() {
    if (store) {
        store->SetString(kKey, Serialize(settingsData));
        store->Save();
    }
    Raise();
}

// Resets notifications, speed and identity provider; volumes, language, game mode and the other
// choices stay.
void Settings::Flush() {
    Notifications(std::nullopt);
    settingsData.GameSpeed = 1;
    Save();
    IdentityProvider(IdentityProviders::Anonymous);
}

void Settings::MusicVolume(float value) {
    settingsData.MusicVolume = value;
    // The hook is empty until audio connects it, and calling an empty std::function throws.
    if (applyMusicVolume) applyMusicVolume(value);
}

void Settings::SfxVolume(float value) {
    settingsData.SfxVolume = value;
    if (applyEffectsVolume) applyEffectsVolume(value);
    // Ambience has no setting of its own and follows the effects volume.
    if (applyAmbienceVolume) applyAmbienceVolume(value);
}

void Settings::Language(std::optional<std::string> value) {
    settingsData.Language = std::move(value);
    // An unset language leaves the current one in place.
    if (settingsData.Language) Localization::SetLanguage(*settingsData.Language);
}

void Settings::Notifications(std::optional<std::string> value) {
    settingsData.Notifications = std::move(value);
    Save();
}

void Settings::GameMode(vashtel::GameMode value) {
    settingsData.GameMode = value;
    Save();
    Raise();
}

void Settings::GameSpeed(float value) {
    settingsData.GameSpeed = value;
    Save();
}

void Settings::IdentityProvider(IdentityProviders value) {
    settingsData.IdentityProvider = value;
    Save();
}

void Settings::TextInCombat(vashtel::TextInConmbat value) {
    settingsData.TextInConmbat = value;
    Save();
    Raise();
}

void Settings::ShowAttributePointsWarning(bool value) {
    settingsData.showAttributePointsWarning = value;
    Save();
    Raise();
}

}  // namespace vashtel
