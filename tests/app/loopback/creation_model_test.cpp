#include "fighters/creation/create_fighter_model.h"

#include "backend/models/shared_models.h"
#include "fighters/creation/choose_name.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "stand_in_backend.h"

namespace vashtel {
namespace {

// The creation model against the stand-in backend: what it sends, what the server keeps, and how a
// refusal stops it.
struct CreationModel : StandInBackend {
    // One instance serves the whole process, so whatever a test leaves in it is still there when
    // the next test begins.
    CreateFighterModel& model = CreateFighterModel::Instance();

    void SetUp() override {
        StandInBackend::SetUp();
        ASSERT_NO_FATAL_FAILURE(SignIn());
        model.dojoName.clear();
        model.fighterName.clear();
        model.banner = {0, 0, 0, 0, 0, 0};
        model.CharacterData = {};
        // Empty optionals stand for options not fetched yet; a test that reads stats has to go
        // through ChooseFighter first.
        model.stats.reset();
        model.statsDatas.reset();
    }
    // A class, a species and a look, with the server's first option for that class.
    void ChooseFighter(ClassType type, int species) {
        model.CharacterData.ClassType = type;
        model.CharacterData.SpecieIdx = species;
        model.CharacterData.Color1Idx = 3.0f;
        // The made fighter carries these floats cut to whole numbers: 2.7 becomes 2, where
        // rounding would give 3, and 1.2 becomes 1.
        model.CharacterData.Color2Idx = 2.7f;
        model.CharacterData.EditablePartIdx = 1.2f;
        // Clears fighterName as a side effect, so a test types the name after calling this helper,
        // not before.
        Run(CreateFighterModel::GetStats(4));
        ASSERT_TRUE(model.statsDatas && model.statsDatas->size() == 4) << CloudFunctions::ErrorMessage;
        model.stats = (*model.statsDatas)[1];
    }
    // Asks the server first, which refreshes FighterData::fighters; the count, and reads of the
    // list after it, then show what is stored there.
    int FightersOnServer() {
        Run(CloudFunctions::GetFighters());
        return static_cast<int>(FighterData::fighters.size());
    }
};

TEST_F(CreationModel, TheHouseKeepsTheTypedNameAndItsBannerInWholeNumbers) {
    model.dojoName = "Tiger Gate";
    // Cutting turns 4.9, 5.9 and 9.99 into 4, 5 and 9; rounding would give 5, 6 and 10 and fail
    // the comparison below.
    model.banner = {2.0f, 4.9f, 5.9f, 1.0f, 3.0f, 9.99f};
    ASSERT_TRUE(Run(CreateFighterModel::CreateDojo())) << CloudFunctions::ErrorMessage;
    // What the server keeps, read back as the next start reads it.
    CurrentDojoData::Instance().Name.reset();
    // The name was emptied just before, so the one compared next has to come from this answer.
    ASSERT_TRUE(Run(CloudFunctions::GetDojo()));
    EXPECT_EQ(CurrentDojoData::Instance().Name.value_or(""), "Tiger Gate");
    EXPECT_EQ(CurrentDojoData::Instance().Banner, (std::vector<int>{2, 4, 5, 1, 3, 9}));
    EXPECT_TRUE(warnings.empty()) << ::testing::PrintToString(warnings);
}

TEST_F(CreationModel, TheFirstFighterIsMadeWithTheHouseFromTheChoices) {
    model.fighterName = "Typed before";
    ChooseFighter(ClassType::Raider, 3);
    EXPECT_EQ(model.fighterName, "") << "new options drop the name typed so far";
    model.fighterName = "Rennick";
    model.dojoName = "Moon Gate";
    int seed = model.stats->seed;

    // No CreateDojo call comes before this, so the house checked below is founded by this same
    // call, from dojoName.
    ASSERT_TRUE(Run(CreateFighterModel::CreateFighter(true))) << CloudFunctions::ErrorMessage;
    ASSERT_EQ(FightersOnServer(), 1);
    const FighterData& made = *FighterData::fighters[0];
    EXPECT_EQ(made.Name.value_or(""), "Rennick");
    EXPECT_EQ(made.CharacterData.ClassType, ClassType::Raider);
    EXPECT_EQ(made.CharacterData.SpecieIdx, 3);
    EXPECT_EQ(made.CharacterData.Color1Idx, 3.0f);
    EXPECT_EQ(made.CharacterData.Color2Idx, 2.0f);
    EXPECT_EQ(made.CharacterData.EditablePartIdx, 1.0f);
    EXPECT_EQ(CurrentDojoData::Instance().Name.value_or(""), "Moon Gate");
    EXPECT_NE(seed, 0);
}

TEST_F(CreationModel, ARefusedHouseNameStopsBeforeTheFighterAndACorrectedOneFinishes) {
    ChooseFighter(ClassType::Bulwark, 0);
    model.fighterName = "Gorath";
    model.dojoName = "Bad_Name";
    EXPECT_FALSE(Run(CreateFighterModel::CreateFighter(true)));
    EXPECT_EQ(warnings, (std::vector<std::string>{"MSG_BadFormatName"}));
    EXPECT_EQ(FightersOnServer(), 0) << "no fighter is asked for after a refused house";

    // The house stands already; pressing again with a good name finishes without a second house.
    warnings.clear();
    model.dojoName = "Good Name";
    // The class, look, stats and fighter name from the first press are still in the model, so only
    // the house name had to change.
    ASSERT_TRUE(Run(CreateFighterModel::CreateFighter(true))) << CloudFunctions::ErrorMessage;
    EXPECT_TRUE(warnings.empty()) << ::testing::PrintToString(warnings);
    EXPECT_EQ(FightersOnServer(), 1);
    EXPECT_EQ(CurrentDojoData::Instance().Name.value_or(""), "Good Name");
}

TEST_F(CreationModel, APlayerWhoLeftAfterTheHouseFinishesAtTheNextStart) {
    model.dojoName = "River Hall";
    ASSERT_TRUE(Run(CreateFighterModel::CreateDojo()));

    // The next start reads the house back; the model starts empty.
    CurrentDojoData::Instance() = {};
    Run(CloudFunctions::InitializeModule());
    // With no typed house name left, creation has to go on with the house just read back, and
    // River Hall must survive it.
    model.dojoName.clear();
    EXPECT_TRUE(CreateFighterModel::HouseExists());
    ChooseFighter(ClassType::Sprinter, 6);
    model.fighterName = "Nadia";
    ASSERT_TRUE(Run(CreateFighterModel::CreateFighter(true))) << CloudFunctions::ErrorMessage;
    EXPECT_TRUE(warnings.empty()) << ::testing::PrintToString(warnings);
    EXPECT_EQ(CurrentDojoData::Instance().Name.value_or(""), "River Hall");
    EXPECT_EQ(FightersOnServer(), 1);
}

TEST_F(CreationModel, AFailedStatRequestLeavesNoOptionsAndStillDropsTheName) {
    model.CharacterData.ClassType = ClassType::Raider;
    // Two old entries are planted so that an empty optional afterwards proves the failed request
    // dropped them.
    model.statsDatas = std::vector<StatsData>(2);
    model.fighterName = "Half typed";
    // Without a session the stat request below cannot succeed.
    CloudFunctions::SignOut();
    Run(CreateFighterModel::GetStats(4));
    EXPECT_FALSE(model.statsDatas.has_value());
    EXPECT_EQ(model.fighterName, "");
}

TEST_F(CreationModel, TheNameStepMarksTheNewFightersSecondWeaponAndOpensTheLobby) {
    std::vector<std::string> loaded;
    // Records the name of each scene to be built and adds nothing to it, so the lobby's content is
    // not needed here.
    Engine::SetSceneBuilder([&](Scene& scene) { loaded.push_back(scene.Name()); });
    std::vector<std::pair<std::string, std::string>> marked;
    GatewayHooks::checkRewards = [&](const std::string& fighter, const RewardList& rewards) {
        // Keeps only weapons that are new to the player; a missing reward list counts as an empty
        // one.
        for (const Reward& reward : rewards.value_or(std::vector<Reward>{}))
            if (reward.type == RewardType::Weapon && !reward.repeated) marked.emplace_back(fighter, *reward.id);
    };
    ChooseFighter(ClassType::Strategist, 5);
    model.fighterName = "Oren";
    model.dojoName = "Cloud Hall";
    auto& name = Engine::ActiveScene().Root().CreateChild("Name").AddComponent<UIChooseName>();
    Run(name.OnNextClicked());
    // The scene change asked for by the name step is carried out by the engine's frame, so one has
    // to pass before the list of loaded scenes is read.
    Engine::Frame(0.05);

    ASSERT_EQ(FighterData::fighters.size(), 1u);
    const FighterData& made = *FighterData::fighters.back();
    ASSERT_EQ(made.Weapons.size(), 2u) << "a new fighter starts with two weapons";
    EXPECT_EQ(marked, (std::vector<std::pair<std::string, std::string>>{{*made.Id, *made.Weapons[1].id}}));
    EXPECT_EQ(loaded, (std::vector<std::string>{"SC_Lobby"}));
    // The hook refers to a local of this test, so it is taken off before that local goes away.
    GatewayHooks::checkRewards = nullptr;
    Engine::Shutdown();
}

}  // namespace
}  // namespace vashtel
