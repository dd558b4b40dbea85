#include "platform/audio/audio_output.h"

#include "log_lines.h"
#include "platform/audio/audio_source.h"
#include "platform/core/file_io.h"
#include "platform/core/log.h"
#include "project_root.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace vashtel {
namespace {

std::filesystem::path Fixture(const char* name) { return ProjectRoot() / "tests/fixtures/sound" / name; }

TEST(AudioClip, DecodesOggVorbisAndNamesDamagedFiles) {
    auto clip = AudioClip::Load(Fixture("tone.ogg"));
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->Rate(), 22050);
    EXPECT_NEAR(clip->Length(), 0.25, 0.001);
    float peak = 0;
    for (std::size_t i = 0; i < clip->Frames(); ++i) peak = std::max(peak, clip->Sample(i, 0));
    EXPECT_NEAR(peak, 0.5f, 0.05f);

    std::string bytes = *ReadFileWhole(Fixture("tone.ogg"));
    auto messageOf = [](std::string_view data) {
        try {
            AudioClip::Decode(data, "sound/Hit.ogg");
        } catch (const AudioError& error) {
            return std::string(error.what());
        }
        return std::string("decoded");
    };
    EXPECT_EQ(messageOf(""), "sound/Hit.ogg: not an Ogg Vorbis stream");
    EXPECT_EQ(messageOf("RIFF....WAVEfmt "), "sound/Hit.ogg: not an Ogg Vorbis stream");
    EXPECT_EQ(messageOf(std::string_view(bytes).substr(0, 200)).substr(0, 15), "sound/Hit.ogg: ");
    EXPECT_THROW(AudioClip::Load(Fixture("missing.ogg")), AudioError);
}

// A streamed track is whole at once in length, plays its first second at once, and ends with the
// samples a whole decoding gives; a short clip decodes at once, and a clip dropped while it decodes
// stops its worker.
TEST(AudioClip, StreamsLongTracksToTheSameSamples) {
    auto whole = AudioClip::Load(Fixture("long-tone.ogg"));
    auto streamed = AudioClip::Stream(Fixture("long-tone.ogg"));
    ASSERT_EQ(streamed->Frames(), whole->Frames());
    EXPECT_EQ(streamed->Channels(), 2);
    EXPECT_EQ(streamed->Rate(), whole->Rate());
    for (std::size_t frame = 0; frame < std::size_t(whole->Rate()); frame += 97)
        ASSERT_EQ(streamed->Sample(frame, 1), whole->Sample(frame, 1)) << frame;
    for (int wait = 0; !streamed->Complete() && wait < 500; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(streamed->Complete());
    for (std::size_t frame = 0; frame < whole->Frames(); ++frame) {
        ASSERT_EQ(streamed->Sample(frame, 0), whole->Sample(frame, 0)) << frame;
        ASSERT_EQ(streamed->Sample(frame, 1), whole->Sample(frame, 1)) << frame;
    }
    EXPECT_TRUE(AudioClip::Stream(Fixture("tone.ogg"))->Complete());
    AudioClip::Stream(Fixture("long-tone.ogg")).reset();
    EXPECT_THROW(AudioClip::Stream(Fixture("missing.ogg")), AudioError);
}

// Nothing at Warning or above reaches the log while the output runs.
struct QuietLog {
    std::vector<std::string> problems;
    QuietLog() { CollectLogLines(problems); }
    ~QuietLog() { Log::SetListener(nullptr); }
};

TEST(AudioOutput, NoSoundDeviceMeansSilenceNotFailure) {
    QuietLog log;
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto mixer = Mixer::WithGameGroups();
    AudioOutput output(*mixer);
    EXPECT_FALSE(output.HasDevice());
    AudioSource sfx(*mixer, "SFX");
    sfx.SetClip(AudioClip::Load(Fixture("tone.ogg")));
    sfx.Play();
    // Without a device the frame moves the sound on, so a clip still ends when it should.
    for (int frame = 0; frame < 12; ++frame) output.Advance(1 / 60.0);
    EXPECT_TRUE(sfx.IsPlaying());
    EXPECT_NEAR(sfx.Time(), 0.2, 0.001);
    for (int frame = 0; frame < 4; ++frame) output.Advance(1 / 60.0);
    EXPECT_FALSE(sfx.IsPlaying());
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
}

TEST(AudioOutput, PlaysThroughADevice) {
    QuietLog log;
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto mixer = Mixer::WithGameGroups();
    AudioOutput output(*mixer);
    ASSERT_TRUE(output.HasDevice());
    AudioSource music(*mixer, "Music");
    music.SetClip(AudioClip::Load(Fixture("tone.ogg")));
    music.Play();
    // The device asks for sound on its own; Advance leaves the timing to it.
    output.Advance(10);
    EXPECT_TRUE(music.IsPlaying());
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (music.IsPlaying() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(log.problems.empty());
}

}  // namespace
}  // namespace vashtel
