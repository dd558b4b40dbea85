#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace vashtel::testing {
namespace {

std::filesystem::path SoundFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content/sound";
}

nlohmann::json SoundTable() {
    std::ifstream in(SoundFolder() / "sounds.json");
    return nlohmann::json::parse(in);
}

// A baked sound decoded to interleaved floats.
struct Decoded {
    int channels = 0;
    long rate = 0;
    std::vector<float> samples;

    std::size_t Frames() const { return channels ? samples.size() / std::size_t(channels) : 0; }
    double Seconds() const { return rate ? double(Frames()) / double(rate) : 0; }
};

Decoded Decode(const std::filesystem::path& ogg) {
    Decoded sound;
    OggVorbis_File file;
    if (ov_fopen(ogg.c_str(), &file) != 0) return sound;
    sound.channels = ov_info(&file, -1)->channels;
    sound.rate = ov_info(&file, -1)->rate;
    int section = 0;
    float** pcm = nullptr;
    for (long frames; (frames = ov_read_float(&file, &pcm, 4096, &section)) > 0;) {
        for (long i = 0; i < frames; ++i) {
            for (int c = 0; c < sound.channels; ++c) sound.samples.push_back(pcm[c][i]);
        }
    }
    ov_clear(&file);
    return sound;
}

double Db(double power) { return 10 * std::log10(std::max(power, 1e-12)); }

double PeakDb(const Decoded& sound) {
    float peak = 0;
    for (float s : sound.samples) peak = std::max(peak, std::abs(s));
    return Db(double(peak) * peak);
}

// RMS level of frames [from, to), all channels together.
double RmsDb(const Decoded& sound, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from * std::size_t(sound.channels); i < to * std::size_t(sound.channels); ++i) {
        sum += double(sound.samples[i]) * sound.samples[i];
    }
    return Db(sum / double(std::max<std::size_t>(1, (to - from) * std::size_t(sound.channels))));
}

// The level of the loudest tenth of a second: how loud a short effect sounds, whatever its length.
double LoudestDb(const Decoded& sound) {
    std::size_t window = std::min<std::size_t>(sound.Frames(), std::size_t(sound.rate / 10));
    double loudest = -120;
    for (std::size_t from = 0; from + window <= sound.Frames(); from += std::size_t(sound.rate / 100)) {
        loudest = std::max(loudest, RmsDb(sound, from, from + window));
    }
    return loudest;
}

std::map<std::string, Decoded> Effects() {
    std::map<std::string, Decoded> effects;
    nlohmann::json table = SoundTable();
    for (const nlohmann::json& row : table.at("sounds")) {
        for (const nlohmann::json& clip : row.at("audioClips")) {
            std::string name = clip;
            if (!effects.contains(name)) effects[name] = Decode(SoundFolder() / (name + ".ogg"));
        }
    }
    return effects;
}

// The table lists the kinds in their numbered order, each once and each with files the build baked,
// and names every track the audio service plays.
TEST(BakedSound, TableCoversEveryKindAndTrack) {
    nlohmann::json table = SoundTable();
    const nlohmann::json& sounds = table.at("sounds");
    ASSERT_EQ(sounds.size(), 109u);
    std::set<std::string> names;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        const nlohmann::json& row = sounds[i];
        std::string name = row.at("soundType");
        EXPECT_EQ(row.at("number"), i) << name;
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
        ASSERT_FALSE(row.at("audioClips").empty()) << name;
        for (const nlohmann::json& clip : row.at("audioClips")) {
            EXPECT_TRUE(std::filesystem::exists(SoundFolder() / (clip.get<std::string>() + ".ogg"))) << name;
        }
    }
    // A few fixed points of the numbering, which other tables store as numbers.
    for (auto [number, name] :
         {std::pair{0, "ImpactMetal"}, {43, "ButtonClick"}, {96, "BLANK"}, {108, "SkillSlowSpell"}}) {
        EXPECT_EQ(sounds[std::size_t(number)].at("soundType"), name);
    }
    for (const char* track :
         {"BattleMusic", "BattleLeagueMusic", "LobbyMusic", "VictoryMusic", "DefeatMusic", "RainAmbience"}) {
        ASSERT_TRUE(table.at("music").contains(track)) << track;
        std::string file = table["music"][track];
        EXPECT_TRUE(std::filesystem::exists(SoundFolder() / (file + ".ogg"))) << track;
    }
}

// No baked sample reaches full scale: every sound keeps half a decibel of headroom after encoding.
TEST(BakedSound, NothingClips) {
    std::size_t checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SoundFolder())) {
        if (entry.path().extension() != ".ogg") continue;
        Decoded sound = Decode(entry.path());
        ASSERT_GT(sound.Frames(), 0u) << entry.path().filename();
        EXPECT_LT(PeakDb(sound), -0.5) << entry.path().filename();
        ++checked;
    }
    EXPECT_GE(checked, 109u);
}

// Effects sit in one band of loudness, measured over their loudest moment, and the long tracks in
// theirs over the whole loop, with the rain below the music; the silent kind is silent.
TEST(BakedSound, LevelsAreEvenPerCategory) {
    for (const auto& [name, sound] : Effects()) {
        if (name == "BLANK") {
            EXPECT_LT(PeakDb(sound), -90) << name;
            continue;
        }
        double loudest = LoudestDb(sound);
        EXPECT_GE(loudest, -24) << name;
        EXPECT_LE(loudest, -8) << name;
    }
    nlohmann::json music = SoundTable().at("music");
    for (const auto& [track, file] : music.items()) {
        Decoded sound = Decode(SoundFolder() / (file.get<std::string>() + ".ogg"));
        double level = RmsDb(sound, 0, sound.Frames());
        auto [low, high] = track == "RainAmbience" ? std::pair{-30.0, -22.0} : std::pair{-23.0, -17.0};
        EXPECT_GE(level, low) << track;
        EXPECT_LE(level, high) << track;
    }
}

// Each long track is a loop of at least 45 seconds whose end runs into its start: the level on
// either side of the join matches and the wave does not jump there, so no click marks the loop point.
TEST(BakedSound, LoopsAreLongAndJoinCleanly) {
    nlohmann::json music = SoundTable().at("music");
    for (const auto& [track, file] : music.items()) {
        SCOPED_TRACE(track);
        Decoded sound = Decode(SoundFolder() / (file.get<std::string>() + ".ogg"));
        ASSERT_GE(sound.Seconds(), 45.0);
        std::size_t frames = sound.Frames(), half = std::size_t(sound.rate / 2);
        EXPECT_NEAR(RmsDb(sound, frames - half, frames), RmsDb(sound, 0, half), 6.0);
        // The step across the join against the largest step within 20 ms on either side of it.
        std::size_t near = std::size_t(sound.rate / 50);
        for (int c = 0; c < sound.channels; ++c) {
            auto at = [&](std::size_t frame) {
                return sound.samples[frame * std::size_t(sound.channels) + std::size_t(c)];
            };
            float largest = 0;
            for (std::size_t i = 0; i + 1 < near; ++i) {
                largest =
                    std::max({largest, std::abs(at(i + 1) - at(i)), std::abs(at(frames - 1 - i) - at(frames - 2 - i))});
            }
            EXPECT_LE(std::abs(at(0) - at(frames - 1)), 1.5f * largest + 0.005f) << "channel " << c;
        }
    }
}

}  // namespace
}  // namespace vashtel::testing
