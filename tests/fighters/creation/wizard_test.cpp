/*
 * Calls the handlers behind the wizard's buttons and cards directly and reads the outcome from the
 * creation model or the card's texts. The steps pass their choices on through that one model: a
 * step writes the chosen value and its flag, and tabs clear flags again. As the model is a
 * singleton that outlives each test, SetUp puts the character data and the four flags back before
 * a step is placed. The name check stands apart and needs neither model nor scene.
 */
#include "fighters/creation/choose_name.h"
#include "fighters/creation/class_and_species.h"
#include "fighters/creation/colors_and_stats.h"
#include "fighters/creation/creation_panels.h"

#include "backend/catalogs/catalogs.h"
#include "backend/tables/table_cache.h"
#include "figures/character_look.h"
#include "platform/core/file_io.h"
#include "platform/core/random.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "project_root.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace vashtel {
namespace {

// The wizard's steps on the shared creation model, each on an object of a live scene so that its
// enable step runs, with the game's species table.
class Wizard : public ::testing::Test {
protected:
    CreateFighterModel& model = CreateFighterModel::Instance();
    // Outlives the scene, whose cards listen to it until the scene closes.
    StatsOption option;

    void SetUp() override {
        std::filesystem::path content = ProjectRoot() / "content";
        CacheableData<Species>::Instance().FromJson(ReadFileWhole(content / "tables" / "Species.json").value());
        LoadCatalogs(content / "catalogs");
        model.CharacterData = {};
        model.IsClassSelected = model.IsRaceSelected = model.IsColorsSelected = model.IsStatsSelected = false;
    }
    // Runs before the fixture's members are destroyed, so option is still alive while the scene
    // closes.
    void TearDown() override { Engine::Shutdown(); }

    template <class T>
    T& Place() {
        return Engine::ActiveScene().Root().CreateChild("Step").AddComponent<T>();
    }
};

TEST_F(Wizard, AClassWithTwoCreatableSpeciesShowsTheThirdCardLocked) {
    auto& list = Place<UIChooseSpeciesListController>();
    model.CharacterData.ClassType = ClassType::Raider;
    list.Raise();
    // Open entries carry the index of their species; -1 marks the place for which the class has
    // none.
    EXPECT_EQ(list.items[0].index, 3);
    EXPECT_EQ(list.items[1].index, 4);
    EXPECT_EQ(list.items[2].index, -1);
    for (const auto& item : list.items) {
        EXPECT_EQ(item.characterData.ClassType, ClassType::Raider);
        EXPECT_FALSE(item.selected());
    }

    auto& card = Place<UIChooseSpecieButton>();
    card.SetModel(&list.items[2]);
    EXPECT_TRUE(card.IsLocked());
    EXPECT_EQ(card.Name(), "UI_Coming_Soon");
    int reported = 0;
    auto connection = card.onSelectEvent.Connect([&](detail::SpecieModel&) { ++reported; });
    card.OnSelectItem();
    EXPECT_EQ(reported, 0) << "a locked card chooses nothing";
    // The same card now gets an open entry, so SetModel must also lift the lock it set before, or
    // the count would stay at 0.
    card.SetModel(&list.items[0]);
    card.OnSelectItem();
    EXPECT_EQ(reported, 1);

    // A class with three creatable species opens every card.
    model.CharacterData.ClassType = ClassType::Bulwark;
    list.Raise();
    EXPECT_EQ(list.items[2].index, 2);
}

TEST_F(Wizard, EnteringTheSpeciesStepForgetsTheSpeciesAndMovingOnNeedsOne) {
    // Set before the step is placed, because placing it runs the enable step that has to wipe this
    // value.
    model.CharacterData.SpecieIdx = 4;
    auto& step = Place<UIChooseSpecie>();
    EXPECT_EQ(model.CharacterData.SpecieIdx, -1);
    step.OnButtonNext();
    EXPECT_FALSE(model.IsRaceSelected);
    detail::SpecieModel human;
    human.index = 3;
    // The selection itself marks the step as done; OnButtonNext is not called again.
    step.OnSpecieChangeSelection(&human);
    EXPECT_EQ(model.CharacterData.SpecieIdx, 3);
    EXPECT_TRUE(model.IsRaceSelected);
}

TEST_F(Wizard, RandomLooksReachEveryEntryOfThePalettesAndShowFromOne) {
    model.CharacterData.SpecieIdx = 0;
    auto& step = Place<UIChooseColor>();
    CharacterLookController figure;
    // Three different sizes, so that a mixed-up palette would show. Each maximum is the last
    // index, one less than the size: 5 colours give 4.
    figure.look.custom1Colors.resize(5);
    figure.look.custom2Colors.resize(3);
    figure.look.overlaySkins.resize(2);
    step.OnIntanciatedCharacter(figure);
    EXPECT_EQ(step.MaxPrimaryColor, 4);
    EXPECT_EQ(step.MaxSecondaryColor, 2);
    EXPECT_EQ(step.MaxCustomizable, 1);
    // A fixed seed makes the draws the same on every run.
    Random::SetShared(std::make_unique<SeededRandom>(7));
    std::set<float> primary, secondary, part;
    // 200 draws leave practically no chance of missing an entry: for one of five colours it is 0.8
    // to the power of 200. Comparing whole sets also catches an index beyond the palette.
    for (int i = 0; i < 200; ++i) {
        step.OnRandomClick();
        primary.insert(model.CharacterData.Color1Idx);
        secondary.insert(model.CharacterData.Color2Idx);
        part.insert(model.CharacterData.EditablePartIdx);
    }
    EXPECT_EQ(primary, (std::set<float>{0, 1, 2, 3, 4}));
    EXPECT_EQ(secondary, (std::set<float>{0, 1, 2}));
    EXPECT_EQ(part, (std::set<float>{0, 1}));
    step.PrimaryColorValue(4);
    EXPECT_EQ(step.PrimaryColorToString(), "5");

    // The figure is built again as the look changes; that does not draw a new look.
    step.PrimaryColorValue(2);
    step.OnIntanciatedCharacter(figure);
    EXPECT_EQ(model.CharacterData.Color1Idx, 2);
}

TEST_F(Wizard, AStepTabClearsOnlyTheStepsFromItOn) {
    auto& tabs = Place<BuildSelector>();
    model.IsClassSelected = model.IsRaceSelected = model.IsColorsSelected = model.IsStatsSelected = true;
    // Colours come third, after class and species and before stats, so the first two flags stay
    // and the last two fall.
    tabs.OnColorsButtonDown();
    EXPECT_TRUE(model.IsClassSelected);
    EXPECT_TRUE(model.IsRaceSelected);
    EXPECT_FALSE(model.IsColorsSelected);
    EXPECT_FALSE(model.IsStatsSelected);
    tabs.OnClassButtonDown();
    EXPECT_FALSE(model.IsClassSelected);
}

TEST_F(Wizard, AStatOptionShowsItsTiersAndTheStepWaitsForAChoice) {
    auto& step = Place<UIChooseStats>();
    step.OnButtonNext();
    option.data.seed = 41;
    // In stat order HP, STR, TOU, AGI, ACC, SPE: 5 shows as S, 3 as B and 1 as D. HP and STR, the
    // two S tiers, make the Vanguard pair.
    option.data.Tiers = {5, 5, 3, 3, 3, 1};
    step.OnStatsSelectinChanged(&option);
    // Must stop the test on failure, since the next line dereferences the stats.
    ASSERT_TRUE(model.stats);
    EXPECT_EQ(model.stats->seed, 41);

    auto& card = Place<UIStatsComponent>();
    card.SetModel(&option);
    EXPECT_EQ(card.HPText(), "S");
    EXPECT_EQ(card.TOUText(), "B");
    EXPECT_EQ(card.SPEText(), "D");
    EXPECT_EQ(card.HPImage(), "ui/tier/s");
    EXPECT_EQ(card.SPEImage(), "ui/tier/d");
    EXPECT_EQ(card.BuildType(), "Archetype_Vanguard");

    // A null selection takes the choice back, so the model holds no stats afterwards.
    step.OnStatsSelectinChanged(nullptr);
    EXPECT_FALSE(model.stats);
}

TEST(FighterName, HasThreeToFourteenCharactersAsTheDeviceCountsThem) {
    struct Case {
        const char* name;
        bool fits;
    };
    // Length is counted in UTF-16 units, not in bytes or visible characters. "ÉÉ" takes four bytes
    // but only two units, so it is too short. The last name has 13 characters, yet its first two
    // need two units each: 4 + 11 = 15, one too many. Its literal is split because the hex escape
    // would otherwise swallow the letters a to f.
    const Case cases[] = {{"Al", false},
                          {"Ali", true},
                          {"Fourteen chars", true},
                          {"Fifteen chars!!", false},
                          {"Éva", true},
                          {"ÉÉ", false},
                          {"Kōji the Bold", true},
                          {"\xF0\x9F\x90\xAF\xF0\x9F\x90\xAF"
                           "abcdefghijk",
                           false}};
    for (const auto& c : cases) EXPECT_EQ(UIChooseName::NameFits(c.name), c.fits) << c.name;
}

}  // namespace
}  // namespace vashtel
