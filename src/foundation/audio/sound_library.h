#pragma once

#include "foundation/audio/sound_type.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vashtel {

class AudioClip;

// The sounds of each kind and the named music tracks, as the table sound/sounds.json lists them by
// file name. A file that has not been baked yet gives no clip, so its kind plays nothing.
class SoundLibrary {
public:
    struct SoundEntry {
        SoundType soundType = SoundType::BLANK;
        std::vector<std::string> audioClips;  // file names under sound/, without ".ogg"
    };

    std::vector<SoundEntry> Sounds;
    // BattleMusic, BattleLeagueMusic, LobbyMusic, VictoryMusic, DefeatMusic, RainAmbience.
    std::map<std::string, std::string, std::less<>> tracks;

    // Reads the table from its text; a row naming no kind or a missing field throws, naming `source`.
    static SoundLibrary Parse(std::string_view json, std::string_view source);
    // The table the content bake put beside the sounds.
    static SoundLibrary FromContent();

    // The first entry of the kind gives its first clip; none without an entry or a file.
    std::shared_ptr<const AudioClip> GetAudioClip(SoundType soundType) const;
    // One clip of the first entry of the kind, chosen at random.
    std::shared_ptr<const AudioClip> GetRandomAudioClip(SoundType soundType) const;
    // A named track ("LobbyMusic"); none without a row or a file.
    std::shared_ptr<const AudioClip> Track(std::string_view name) const;

    bool NoDuplicateSounds() const;
    // Keeps the last entry of each kind and logs every one removed.
    void RemoveDuplicates();
    // The file names that the table names and nothing provides yet, in table order.
    std::vector<std::string> MissingFiles() const;

private:
    const SoundEntry* Entry(SoundType soundType) const;
};

// Loads sound/<name>.ogg once; none when the file does not exist.
std::shared_ptr<const AudioClip> LoadSound(std::string_view name);
// Puts a clip made in code under a file name, as if it had been loaded.
void ProvideSound(std::string name, std::shared_ptr<const AudioClip> clip);

}  // namespace vashtel
