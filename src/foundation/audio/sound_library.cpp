/*
 * Reads the sound table from JSON and turns kinds and track names into clips. Lookups go from an
 * entry or track to a file name and then through LoadClip, which keeps its results in one map
 * shared by all libraries. Parse rejects a faulty table with an exception, while a file that does
 * not exist gives a null clip that callers must expect. Several entries of one kind are allowed,
 * and lookups use the first until RemoveDuplicates is called.
 */
#include "foundation/audio/sound_library.h"

#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/content.h"

#include <nlohmann/json.hpp>

#include <set>

namespace vashtel {

namespace {

std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& Loaded() {
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> loaded;
    return loaded;
}

}  // namespace

void ProvideSound(std::string name, std::shared_ptr<const AudioClip> clip) {
    // Assignment replaces what is there, even a null remembered from an earlier failed lookup;
    // clips already handed out stay alive through their own pointers.
    Loaded()[std::move(name)] = std::move(clip);
}

namespace {

// Tracks last a minute or more and decode while they play; a sound effect is short and decodes
// whole, so that a fault in its file shows where it is loaded.
std::shared_ptr<const AudioClip> LoadClip(std::string_view name, bool stream) {
    auto& loaded = Loaded();
    // The name alone is the key, so the first load decides between streaming and whole decoding,
    // and later calls get that clip whatever they ask for.
    if (auto it = loaded.find(name); it != loaded.end()) return it->second;
    std::string relative = "sound/" + std::string(name) + ".ogg";
    std::shared_ptr<const AudioClip> clip;
    if (Content::Exists(relative)) {
        auto path = Content::Path(relative);
        clip = stream ? AudioClip::Stream(path) : AudioClip::Load(path);
    }
    // A null clip is stored too, so a missing file is looked for just once.
    loaded.emplace(std::string(name), clip);
    return clip;
}

}  // namespace

std::shared_ptr<const AudioClip> LoadSound(std::string_view name) { return LoadClip(name, false); }

SoundLibrary SoundLibrary::Parse(std::string_view text, std::string_view source) {
    SoundLibrary library;
    // Always throws, so the code after a failed check may rely on it, as with reading *kind below.
    auto fail = [&](const std::string& message) { throw std::runtime_error(std::string(source) + ": " + message); };
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        fail(error.what());
    }
    // Both sections are optional. They are held in named values because items() refers to its
    // object and must not outlive it in the loop.
    const nlohmann::json music = json.value("music", nlohmann::json::object());
    const nlohmann::json sounds = json.value("sounds", nlohmann::json::array());
    for (const auto& [name, file] : music.items()) {
        if (!file.is_string()) fail("the track " + name + " names no file");
        library.tracks[name] = file.get<std::string>();
    }
    for (const auto& row : sounds) {
        if (!row.contains("soundType") || !row["soundType"].is_string()) fail("a sound row has no soundType");
        auto kind = SoundTypeByName(row["soundType"].get<std::string>());
        if (!kind) fail("'" + row["soundType"].get<std::string>() + "' is no kind of sound");
        SoundEntry entry{.soundType = *kind};
        const nlohmann::json clips = row.value("audioClips", nlohmann::json::array());
        for (const auto& clip : clips) {
            if (!clip.is_string()) fail("a clip of " + std::string(SoundTypeName(*kind)) + " is not a file name");
            entry.audioClips.push_back(clip.get<std::string>());
        }
        if (entry.audioClips.empty()) fail(std::string(SoundTypeName(*kind)) + " has no clip");
        library.Sounds.push_back(std::move(entry));
    }
    return library;
}

SoundLibrary SoundLibrary::FromContent() {
    if (!Content::Exists("sound/sounds.json")) return {};
    return Parse(Content::ReadText("sound/sounds.json"), "sound/sounds.json");
}

const SoundLibrary::SoundEntry* SoundLibrary::Entry(SoundType soundType) const {
    for (const auto& entry : Sounds) {
        if (entry.soundType == soundType) return &entry;
    }
    return nullptr;
}

std::shared_ptr<const AudioClip> SoundLibrary::GetAudioClip(SoundType soundType) const {
    const SoundEntry* entry = Entry(soundType);
    return entry && !entry->audioClips.empty() ? LoadSound(entry->audioClips.front()) : nullptr;
}

std::shared_ptr<const AudioClip> SoundLibrary::GetRandomAudioClip(SoundType soundType) const {
    const SoundEntry* entry = Entry(soundType);
    if (!entry || entry->audioClips.empty()) return nullptr;
    // Relies on the upper bound being excluded: with three clips the index is 0, 1 or 2.
    int index = Random::Range(0, int(entry->audioClips.size()));
    return LoadSound(entry->audioClips[std::size_t(index)]);
}

std::shared_ptr<const AudioClip> SoundLibrary::Track(std::string_view name) const {
    auto it = tracks.find(name);
    return it == tracks.end() ? nullptr : LoadClip(it->second, true);
}

bool SoundLibrary::NoDuplicateSounds() const {
    std::set<SoundType> seen;
    for (const auto& entry : Sounds) {
        if (!seen.insert(entry.soundType).second) return false;
    }
    return true;
}

void SoundLibrary::RemoveDuplicates() {
    std::set<SoundType> seen;
    // Walks from the back so that the last entry of a kind is met first and kept: of A1, B, A2 it
    // removes A1, the one lookups used before. Erasing shifts just the entries already visited,
    // and an empty list never enters the loop.
    for (std::size_t i = Sounds.size(); i-- > 0;) {
        if (seen.insert(Sounds[i].soundType).second) continue;
        Log::Info("Duplicate found and removed: {}", SoundTypeName(Sounds[i].soundType));
        Sounds.erase(Sounds.begin() + std::ptrdiff_t(i));
    }
}

std::vector<std::string> SoundLibrary::MissingFiles() const {
    std::vector<std::string> missing;
    auto note = [&](const std::string& name) {
        // The test really loads each file and leaves it in the cache. A missing name used in two
        // places is listed twice.
        if (!LoadSound(name)) missing.push_back(name);
    };
    for (const auto& entry : Sounds) {
        for (const auto& clip : entry.audioClips) note(clip);
    }
    for (const auto& [name, file] : tracks) note(file);
    return missing;
}

}  // namespace vashtel
