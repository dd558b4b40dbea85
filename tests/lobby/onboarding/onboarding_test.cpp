/*
 * Plays the onboarding scenes in fixed time steps and checks the typed dialogues, the film and the
 * example fight. The fixture registers the component types, lays the test folder over the content
 * and installs a scene builder that notes each scene's name but builds just those ending in "Lab".
 * Tests load such a scene, tap or let frames pass, and read the objects' state. Whether the film
 * was seen is kept in a preferences file of the test's own, so a test that wants no film marks it
 * as seen before loading the scene.
 */
#include "lobby/onboarding/leon_dialogues.h"
#include "lobby/onboarding/play_video_once.h"

#include "backend/settings/settings.h"
#include "backend/tables/content_tables.h"
#include "backend/tables/table_cache.h"
#include "figures/menu_figures.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/binding/content_binding.h"
#include "foundation/overlays/overlay_types.h"
#include "foundation/widgets/widget_types.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/device/preferences.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/video_player.h"
#include "platform/scene/content.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "project_root.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace vashtel {
namespace {

// The onboarding's dialogues and film as content builds them, over a scene of their own; a scene
// they ask for is noted rather than built.
class Onboarding : public ::testing::Test {
protected:
    // The random number in the name keeps runs from reading each other's marks.
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / fmt::format("vashtel-onboarding-{:x}.json", std::random_device()());
    // Built from file, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    Preferences preferences{file};
    // Scene names in the order they were asked for; back() is the latest request.
    std::vector<std::string> loaded;

    void SetUp() override {
        Types::Register<Component>("Component");
        RegisterGraphicsTypes();
        RegisterInterfaceTypes();
        RegisterBindingTypes();
        RegisterOverlayTypes();
        RegisterWidgetTypes();
        RegisterAudioTypes();
        Types::Register<SkeletonGraphic, Graphic>("SkeletonGraphic");
        RegisterOnboardingTypes();
        RegisterFigureTypes();
        Graphics::LoadContent();
        ContentBinding::Install();
        Content::SetOverlay(ProjectRoot() / "tests" / "lobby" / "onboarding");
        // "SC_Creation" does not end in "Lab", so asking for it leaves a name in loaded and an
        // unbuilt scene, which is enough to prove the step was taken.
        Engine::SetSceneBuilder([this](Scene& scene) {
            loaded.push_back(scene.Name());
            if (scene.Name().ends_with("Lab")) ContentLoader::BuildScene(scene);
        });
        PlayVideoOnce::SetStore(&preferences);
        Log::SetConsole(false);
    }
    void TearDown() override {
        // The order matters: the scene goes while the store it may use is still set, then the
        // pointer is cleared before the preferences member is destroyed, and the file is removed
        // last.
        Engine::Shutdown();
        PlayVideoOnce::SetStore(nullptr);
        std::filesystem::remove(file);
    }
    void Open() {
        Engine::LoadScene("OnboardingLab");
        // Three frames are 0.15 seconds of scene time: enough for the scene to start, and short
        // enough that the first line is still being typed when the welcome test looks.
        Frames(3);
    }
    static void Frames(int count) {
        // The step is fixed, so 20 frames are one second of scene time however fast the machine
        // runs.
        for (int i = 0; i < count; ++i) Engine::Frame(0.05);
    }
    static Object& Find(const char* path) {
        Object* found = Engine::ActiveScene().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    static Label& Words(const char* dialogue) {
        return *Engine::ActiveScene().Root().FindDeep(dialogue)->Find("Words/Content/Text")->GetComponent<Label>();
    }
    static void Tap(const char* dialogue) {
        Engine::ActiveScene().Root().FindDeep(dialogue)->GetComponent<Button>()->Click();
        // One frame passes after the click so that its effect can be checked right after Tap
        // returns.
        Frames(1);
    }
};

// Each line takes two taps, one to complete the typing and one to move on. With two lines, the
// third tap completes the last line and the fourth hides the dialogue and starts the fight.
TEST_F(Onboarding, TheWelcomeTypesEachLineAndThenStartsTheFight) {
    preferences.SetInt("VideoSeen_IntroCinematic", 1);
    Open();
    EXPECT_FALSE(Find("Screens/Onboarding/Film").IsActiveSelf()) << "a film seen once is not shown again";
    Label& words = Words("DialoguePanelFirst");
    EXPECT_EQ(words.Text(), "Onboarding_Phrase_0_1");
    EXPECT_TRUE(words.IsTyping());
    Tap("DialoguePanelFirst");
    EXPECT_FALSE(words.IsTyping()) << "a tap while typing shows the whole line";
    EXPECT_EQ(words.Text(), "Onboarding_Phrase_0_1");
    Tap("DialoguePanelFirst");
    EXPECT_EQ(words.Text(), "Onboarding_Phrase_0_2");
    EXPECT_TRUE(words.IsTyping());
    Tap("DialoguePanelFirst");
    EXPECT_FALSE(Find("OnboardingCombat").IsActiveSelf()) << "completing the last line does not end it";
    Tap("DialoguePanelFirst");
    EXPECT_TRUE(Find("OnboardingCombat").IsActiveSelf());
    EXPECT_TRUE(Find("Screens/UICombat").IsActiveSelf());
    EXPECT_FALSE(Find("Screens/Onboarding/DialoguePanelFirst").IsActiveSelf());
}

TEST_F(Onboarding, TheWordsAfterTheFightOpenTheCreationAtTheThirdWholeLine) {
    preferences.SetInt("VideoSeen_IntroCinematic", 1);
    Open();
    // The dialogue is switched on directly, without a fight being played, and gets one frame to
    // begin its first line.
    Find("Screens/Onboarding/DialoguePanelSecond").SetActive(true);
    Frames(1);
    Label& words = Words("DialoguePanelSecond");
    // The check between the two taps shows that a completed line alone asks for no scene. On the
    // third round the second tap is the sixth in all, and that one leads to the creation.
    for (int line = 1; line <= 3; ++line) {
        EXPECT_EQ(words.Text(), fmt::format("Onboarding_Phrase_1_{}", line));
        Tap("DialoguePanelSecond");
        EXPECT_EQ(loaded.back(), "OnboardingLab");
        Tap("DialoguePanelSecond");
    }
    Frames(1);
    EXPECT_EQ(loaded.back(), "SC_Creation");
}

TEST_F(Onboarding, TheFilmPlaysOnceAndGivesThePlayerTheirOwnMusicVolumeBack) {
    if (!Content::Exists("video/IntroCinematic.ogv")) GTEST_SKIP() << "the film is not baked in this build";
    // A value below full volume, so that restoring the player's setting can be told from simply
    // going back to 1.
    Settings::Instance().settingsData.MusicVolume = 0.6f;
    // The manager sits in the persistent scene and exists before Open, so loading the lab scene
    // does not remove it and the film finds it when it starts.
    auto& audio = Engine::PersistentScene().Root().CreateChild("Audio").AddComponent<AudioManager>();
    Open();
    Object& film = Find("Screens/Onboarding/Film");
    ASSERT_TRUE(film.IsActiveSelf());
    float volume = 0;
    ASSERT_TRUE(audio.GetMixer().GetFloat("MusicVolume", volume));
    // The mixer holds decibels while settings and the constant are linear, so the value is
    // converted before comparing; 0.6, for example, is about -4.4 dB.
    EXPECT_NEAR(DecibelsToLinear(volume), PlayVideoOnce::kMusicWhilePlaying, 1e-3);

    // The end of the film is signalled by hand, so the test does not depend on its length or on
    // decoding it.
    film.GetComponentInChildren<VideoPlayer>()->Finished.Emit();
    EXPECT_FALSE(film.IsActiveSelf());
    ASSERT_TRUE(audio.GetMixer().GetFloat("MusicVolume", volume));
    EXPECT_NEAR(DecibelsToLinear(volume), 0.6f, 1e-3) << "the player's own volume, not full";
    // A second Preferences object reads the file afresh; asking the fixture's own would not show
    // that the mark was written out.
    EXPECT_EQ(Preferences(file).GetInt("VideoSeen_IntroCinematic"), 1) << "kept on disk";
}

TEST_F(Onboarding, TheExampleFightRunsItsFightersInAndFadesWhileARecordWithoutOneShowsNothing) {
    // The species rows are loaded before the scene because its figures refer to species by index.
    CacheableData<Species>::Instance().FromJson(Content::ReadText("tables/Species.json"));
    Engine::LoadScene("ExampleLab");
    Frames(1);
    auto at = [](const char* path) { return RectOf(Find(path))->AnchoredPosition(); };
    EXPECT_EQ(at("Screens/Example/Fighter1"), Vec2(400, 0)) << "each waits at its mirrored place";
    EXPECT_EQ(at("Screens/Empty/Fighter2"), Vec2(-400, 0));
    // With the frame before, this makes 13 frames or 0.65 seconds, by which time both runs are
    // over: Fighter1 has crossed from 400 to -400 and Fighter2 the other way.
    Frames(12);
    EXPECT_EQ(at("Screens/Example/Fighter1"), Vec2(-400, 0));
    EXPECT_EQ(at("Screens/Example/Fighter2"), Vec2(400, 0));
    EXPECT_EQ(Find("Screens/Example/MyName").GetComponent<Label>()->Text(), "Kaito");
    // The figures wear the record's looks: Kaito, a Raider of species 3, against a Bulwark of species 0.
    auto look = [](const char* path) { return Find(path).GetComponent<InstanciableUICharacter>(); };
    EXPECT_EQ(look("Screens/Example/Fighter1/Look")->characterData().SpecieIdx, 3);
    EXPECT_EQ(look("Screens/Example/Fighter1/Look")->characterData().Color1Idx, 2);
    EXPECT_EQ(look("Screens/Example/Fighter2/Look")->characterData().SpecieIdx, 0);
    EXPECT_EQ(look("Screens/Example/Fighter2/Look")->characterData().Color1Idx, 6);
    EXPECT_NE(look("Screens/Example/Fighter1/Look")->skeletonGraphic(), nullptr) << "a figure stands";
    // Another 2.5 seconds cover the fade. The panel without a fight is checked after the same
    // time, so its alpha of 1 and its unmoved fighter are not just a matter of looking too early.
    Frames(50);
    EXPECT_EQ(Find("Screens/Example").GetComponent<CanvasGroup>()->alpha, 0);
    EXPECT_EQ(at("Screens/Empty/Fighter1"), Vec2(400, 0)) << "no fight, no run";
    EXPECT_EQ(Find("Screens/Empty").GetComponent<CanvasGroup>()->alpha, 1);
}

}  // namespace
}  // namespace vashtel
