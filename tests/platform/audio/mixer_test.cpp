/*
 * Renders a Mixer into memory without any sound device: clips built from computed samples play
 * through AudioSources, and the result is judged by the last sample's level or by the pitch
 * counted from zero crossings. Sound time moves only by what Render asks for, so Render is the
 * clock of each test. Its durations add up, and the expectations on Time and IsPlaying depend on
 * every earlier call in the same test.
 */
#include "platform/audio/mixer.h"
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace vashtel {
namespace {

constexpr int kRate = 48000;

// A flat signal turns the mixer's output into the plain sum of value times gain over the playing
// sources, so a single sample is enough to check the volumes.
std::shared_ptr<const AudioClip> Constant(float value, double seconds, int rate = kRate) {
    return AudioClip::FromSamples(std::vector<float>(static_cast<std::size_t>(seconds * rate), value), 1, rate,
                                  "constant");
}

std::shared_ptr<const AudioClip> Sine(double hertz, double seconds, int rate = kRate) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * hertz * double(i) / rate));
    return AudioClip::FromSamples(samples, 1, rate, "sine");
}

// The buffer holds two floats per frame, so a step of 2048 floats is 1024 frames. The last block
// is cut to what remains: 0.01 s at 48000 is 480 frames, asked for in one short block.
std::vector<float> Render(Mixer& mixer, double seconds) {
    std::vector<float> out(static_cast<std::size_t>(seconds * mixer.Rate()) * 2);
    // In blocks, as a device asks for them.
    for (std::size_t at = 0; at < out.size(); at += 2048)
        mixer.Render(out.data() + at, std::min<std::size_t>(1024, (out.size() - at) / 2));
    return out;
}

// The pitch of a stereo buffer's left channel, from its rising zero crossings.
double Frequency(const std::vector<float>& stereo, int rate) {
    int crossings = 0;
    std::size_t first = 0, last = 0;
    for (std::size_t i = 2; i < stereo.size(); i += 2) {
        if (stereo[i - 2] < 0 && stereo[i] >= 0) {
            if (crossings++ == 0) first = i / 2;
            last = i / 2;
        }
    }
    // N crossings enclose N - 1 periods. Crossings at frames 100, 200 and 300 give 2 * 48000 / 200
    // = 480 Hz. With fewer than two there is no period to measure, and 0 is returned.
    return crossings > 1 ? (crossings - 1) * double(rate) / double(last - first) : 0;
}

TEST(Mixer, ConvertsBetweenLinearVolumesAndDecibels) {
    struct {
        // The conversion is clamped at both ends: 0.0001 and below, zero and negatives included,
        // give -80, and anything above 1 gives 0.
        float linear, decibels;
    } cases[] = {{1, 0}, {0, -80}, {0.0001f, -80}, {-1, -80}, {2, 0}, {0.5f, -6.0206f}, {0.1f, -20}};
    for (auto c : cases) EXPECT_NEAR(LinearToDecibels(c.linear), c.decibels, 1e-3) << c.linear;
    EXPECT_NEAR(DecibelsToLinear(-6.0206f), 0.5f, 1e-4);
    EXPECT_NEAR(DecibelsToLinear(LinearToDecibels(0.3f)), 0.3f, 1e-5);
    // The floor does not convert back to silence. A muted group still passes 0.0001 of its signal,
    // which is why that factor appears in the totals of the next test.
    EXPECT_NEAR(DecibelsToLinear(-80), 0.0001f, 1e-7);
}

TEST(Mixer, EachVolumeParameterScalesItsOwnGroup) {
    auto mixer = Mixer::WithGameGroups(kRate);
    AudioSource music(*mixer, "Music"), sfx(*mixer, "SFX"), ambience(*mixer, "Ambience");
    for (AudioSource* source : {&music, &sfx, &ambience}) {
        source->SetClip(Constant(0.2f, 1));
        source->Play();
    }
    EXPECT_NEAR(Render(*mixer, 0.01).back(), 0.6f, 1e-3);
    struct {
        const char* parameter;
        float decibels;
        float total;
    } cases[] = {
        {"MusicVolume", LinearToDecibels(0.5f), 0.2f * (0.5f + 1 + 1)},
        {"SFXVolume", LinearToDecibels(0), 0.2f * (0.5f + 0.0001f + 1)},
        {"AmbienceVolume", LinearToDecibels(0.25f), 0.2f * (0.5f + 0.0001f + 0.25f)},
    };
    // Settings stay in force from one case to the next, so each total includes the earlier ones:
    // after the second case it is 0.2 * (0.5 + 0.0001 + 1).
    for (auto c : cases) {
        ASSERT_TRUE(mixer->SetFloat(c.parameter, c.decibels));
        float read = 1;
        ASSERT_TRUE(mixer->GetFloat(c.parameter, read));
        EXPECT_FLOAT_EQ(read, c.decibels);
        EXPECT_NEAR(Render(*mixer, 0.01).back(), c.total, 1e-3) << c.parameter;
    }
    // A source's own volume multiplies its group's: 0.5 * 0.5 leaves 0.25 of the music.
    music.SetVolume(0.5f);
    EXPECT_NEAR(Render(*mixer, 0.01).back(), 0.2f * (0.25f + 0.0001f + 0.25f), 1e-3);

    float value = 0;
    EXPECT_FALSE(mixer->SetFloat("MasterVolume", 0));
    EXPECT_FALSE(mixer->GetFloat("MasterVolume", value));
    ASSERT_TRUE(mixer->GetFloat("PitchShift", value));
    EXPECT_EQ(value, 1);
    EXPECT_THROW(AudioSource(*mixer, "Voices"), std::invalid_argument);
}

TEST(Mixer, PitchChangesSpeedAndTheShiftTakesThePitchBack) {
    auto mixer = Mixer::WithGameGroups(kRate);
    AudioSource sfx(*mixer, "SFX");
    sfx.SetClip(Sine(440, 2));
    sfx.SetPitch(2);
    sfx.Play();
    EXPECT_NEAR(Frequency(Render(*mixer, 0.5), kRate), 880, 5);
    // Half a second of output at pitch 2 uses up one second of the clip.
    EXPECT_NEAR(sfx.Time(), 1.0, 0.01);

    // Played twice as fast, the shifter's factor of one half keeps the clip's own note.
    ASSERT_TRUE(mixer->SetFloat("PitchShift", 1 / sfx.Pitch()));
    Render(*mixer, 0.1);  // the shifter's start-up lag
    EXPECT_NEAR(Frequency(Render(*mixer, 0.3), kRate), 440, 10);
    EXPECT_TRUE(sfx.IsPlaying());
    // By now 1.1 s have been rendered at double speed, which is 2.2 s of a 2 s clip. The shift
    // changes the note but not how fast the clip runs out.
    Render(*mixer, 0.2);
    EXPECT_FALSE(sfx.IsPlaying());
}

TEST(Mixer, SourcesLoopConvertRatesAndCutTheirOneShots) {
    auto mixer = Mixer::WithGameGroups(kRate);
    AudioSource music(*mixer, "Music"), sfx(*mixer, "SFX");
    // A clip at half the mixer's rate still lasts its own length.
    music.SetClip(Sine(300, 0.25, kRate / 2));
    music.Play();
    EXPECT_NEAR(Frequency(Render(*mixer, 0.2), kRate), 300, 5);
    Render(*mixer, 0.06);
    EXPECT_FALSE(music.IsPlaying());
    music.SetLoop(true);
    music.Play();
    Render(*mixer, 0.6);
    EXPECT_TRUE(music.IsPlaying());
    // 0.6 s into a looping clip of 0.25 s is two whole rounds and 0.1 s of the third.
    EXPECT_NEAR(music.Time(), 0.1, 0.01);
    music.SetClip(Constant(0.1f, 1));
    EXPECT_FALSE(music.IsPlaying());

    // One-shots overlap on one source, and stopping it cuts every one.
    auto shot = Constant(0.3f, 0.5);
    sfx.PlayOneShot(shot);
    sfx.PlayOneShot(shot, 0.5f);
    sfx.PlayOneShot(nullptr);
    EXPECT_EQ(sfx.OneShotCount(), 2u);
    // The second shot plays at half volume and the null one adds nothing: 0.3 + 0.15 = 0.45. The
    // music is silent here because SetClip stopped it.
    EXPECT_NEAR(Render(*mixer, 0.01).back(), 0.45f, 1e-3);
    sfx.Stop();
    EXPECT_EQ(sfx.OneShotCount(), 0u);
    EXPECT_EQ(Render(*mixer, 0.01).back(), 0);
    sfx.PlayOneShot(shot);
    Render(*mixer, 0.51);
    EXPECT_EQ(sfx.OneShotCount(), 0u);
}

}  // namespace
}  // namespace vashtel
