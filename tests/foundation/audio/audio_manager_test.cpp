/*
 * Puts the audio service into a scene with a mixer, two generated clips and a small sound table,
 * and reads the results back from mixer parameters and audio sources. Fades advance by the steps
 * that the tests pass to Engine::Frame, so a value read before the next frame is what the call
 * itself did. The last test runs without the fixture, on the baked content, and therefore needs
 * the content root that TearDown puts back.
 */
#include "foundation/audio/audio_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/scene/content.h"
#include "platform/scene/engine.h"
#include "project_root.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

std::shared_ptr<const AudioClip> Tone(std::string name) {
    return AudioClip::FromSamples(std::vector<float>(4800, 0.1f), 1, 48000, std::move(name));
}

class Audio : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAudioTypes();
        contentRoot = Content::Root();
        Content::SetRoot(ProjectRoot() / "tests/fixtures");
        ProvideSound("lobby", Tone("lobby"));
        ProvideSound("battle", Tone("battle"));
        mixer = Mixer::WithGameGroups();
        // The object is inactive while the component is added, so the mixer and the library are in
        // place before the service wakes.
        Object& object = Engine::ActiveScene().CreateObject("Audio");
        object.SetActive(false);
        audio = &object.AddComponent<AudioManager>();
        audio->audioMixer = mixer.get();
        audio->soundLibrary = SoundLibrary::Parse(R"({
            "music": {"LobbyMusic": "lobby", "BattleMusic": "battle"},
            "sounds": [
                {"soundType": "ButtonClick", "audioClips": ["tone"]},
                {"soundType": "ButtonClick", "audioClips": ["lobby"]},
                {"soundType": "Victory", "audioClips": ["not-baked-yet"]}
            ]})",
                                                  "test");
        object.SetActive(true);
        Engine::Frame(0);
    }
    void TearDown() override {
        // The engine goes down while the mixer still exists: the service holds a bare pointer to
        // it, and the fixture's members are destroyed only after TearDown.
        Engine::Shutdown();
        // The next test of the program reads the baked content again, not these fixtures.
        Content::SetRoot(contentRoot);
    }

    float Parameter(const char* name) const {
        float value = 0;
        mixer->GetFloat(name, value);
        return value;
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Frame(0.1);
    }

    std::filesystem::path contentRoot;
    std::unique_ptr<Mixer> mixer;
    AudioManager* audio = nullptr;
};

TEST_F(Audio, ATrackFadesInFromSilenceAndANewOneWaitsForTheOldToFadeOut) {
    audio->SetMusicVolume(0.5f);
    audio->PlayLobbyMusic();
    EXPECT_EQ(audio->MusicSource()->Clip()->Name(), "lobby");
    EXPECT_LT(Parameter("MusicVolume"), -20);
    Frames(6);  // half the volume after half of the second
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), LinearToDecibels(0.5f));

    audio->PlayLobbyMusic();  // already playing: nothing changes
    EXPECT_EQ(audio->QueuedMusic(), 0u);

    audio->PlayBattleMusic();
    EXPECT_EQ(audio->MusicSource()->Clip()->Name(), "lobby");
    // Fading out from 0.5 takes half a second, so after 0.6 s the clip has changed; six more
    // frames bring the new track up to the same level.
    Frames(6);
    EXPECT_EQ(audio->MusicSource()->Clip()->Name(), "battle");
    Frames(6);
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), LinearToDecibels(0.5f));
}

TEST_F(Audio, SilenceIsEightyDecibelsDownAndAFadeTowardItEndsAtOnce) {
    audio->SetMusicVolume(0);
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), -80);
    // A fade from silence to a volume of 0 has no distance to cover, so the level is right with no
    // frame run, and the source plays all the same.
    audio->PlayLobbyMusic();
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), -80);
    EXPECT_TRUE(audio->MusicSource()->IsPlaying());
}

TEST_F(Audio, EffectsPitchFollowsTheCombatSpeedButNotAPause) {
    Engine::SetTimeScale(2.3);
    Engine::Frame(0.016);
    // A time scale of 2.3 is expected to give a pitch of 2.0, and PitchShift is the inverse of
    // that pitch: 1 / 2.0 = 0.5.
    EXPECT_FLOAT_EQ(audio->SfxSource()->Pitch(), 2.0f);
    EXPECT_FLOAT_EQ(Parameter("PitchShift"), 0.5f);
    Engine::SetTimeScale(0);
    Engine::Frame(0.016);
    EXPECT_FLOAT_EQ(audio->SfxSource()->Pitch(), 2.0f);
    audio->Reset();
    EXPECT_EQ(audio->SfxSource()->Pitch(), 1);
    EXPECT_EQ(Parameter("PitchShift"), 1);
    Engine::SetTimeScale(1);
}

TEST_F(Audio, TheFirstEntryOfAKindPlaysAndUnbakedOrMissingKindsPlayNothing) {
    EXPECT_EQ(audio->soundLibrary.GetAudioClip(SoundType::ButtonClick), LoadSound("tone"));
    audio->PlaySound(SoundType::ButtonClick);
    EXPECT_EQ(audio->SfxSource()->OneShotCount(), 1u);
    // Victory has an entry whose clip cannot be found and Hurt has no entry; neither call throws,
    // and the count stays at 1.
    audio->PlaySound(SoundType::Victory);
    audio->PlaySound(SoundType::Hurt);
    EXPECT_EQ(audio->SfxSource()->OneShotCount(), 1u);
    EXPECT_EQ(audio->soundLibrary.MissingFiles(), std::vector<std::string>{"not-baked-yet"});

    EXPECT_FALSE(audio->soundLibrary.NoDuplicateSounds());
    // Lookup takes the first entry of a kind, but removal keeps the later of the two, so
    // ButtonClick turns from "tone" into "lobby".
    audio->soundLibrary.RemoveDuplicates();
    EXPECT_TRUE(audio->soundLibrary.NoDuplicateSounds());
    EXPECT_EQ(audio->soundLibrary.GetAudioClip(SoundType::ButtonClick)->Name(), "lobby");
}

TEST_F(Audio, ASecondServiceRemovesItself) {
    Object& second = Engine::ActiveScene().CreateObject("Second");
    second.AddComponent<AudioManager>().audioMixer = mixer.get();
    EXPECT_TRUE(second.IsDestroyed());
    EXPECT_EQ(AudioManager::Instance(), audio);
}

TEST(SoundTable, EveryKindHasItsRowAndItsBakedFile) {
    // The baked content beside the program.
    SoundLibrary library = SoundLibrary::FromContent();
    EXPECT_TRUE(library.NoDuplicateSounds());
    // Walks the enum by number, so the kinds must run from 0 to kSoundTypeCount - 1 without gaps.
    for (int kind = 0; kind < kSoundTypeCount; ++kind) {
        auto type = static_cast<SoundType>(kind);
        bool listed = false;
        for (const auto& entry : library.Sounds) listed = listed || entry.soundType == type;
        EXPECT_TRUE(listed) << SoundTypeName(type);
    }
    EXPECT_EQ(library.tracks.size(), 6u);
    EXPECT_EQ(library.MissingFiles(), std::vector<std::string>{});
    // An unknown kind is an error while parsing, unlike an absent clip, which is only listed by
    // MissingFiles.
    EXPECT_THROW(SoundLibrary::Parse(R"({"sounds": [{"soundType": "Thunder", "audioClips": ["x"]}]})", "t"),
                 std::runtime_error);
}

}  // namespace
}  // namespace vashtel
