#include "stand_in_backend.h"

namespace vashtel {
namespace {

using StandInTest = StandInBackend;

TEST_F(StandInTest, AGuestStartsCreatesAHouseAndAFighterAndComesBackWithThem) {
    ASSERT_NO_FATAL_FAILURE(SignIn());
    EXPECT_TRUE(CloudFunctions::IsInitialized);
    EXPECT_TRUE(FighterData::fighters.empty());
    EXPECT_EQ(CloudFunctions::env, "prd");
    // The tables reach the client's own cache folder during sign-in, apart from the server's data.
    EXPECT_TRUE(std::filesystem::exists(folder / "client" / "cache" / "tables" / "Statics.json"));

    ASSERT_NO_FATAL_FAILURE(FoundHouse("Tovrin"));
    EXPECT_EQ(FighterData::fighters.size(), 1u);
    std::string player = CloudFunctions::GetCurrentPlayerId();

    // A later run resumes the saved session and reads the same house and fighter back.
    CloudFunctions::SignOut();
    // Emptied so that the fighter found below must have been read back from the server.
    FighterData::fighters.clear();
    Run(CloudFunctions::AnonymouslySignIn());
    EXPECT_EQ(CloudFunctions::GetCurrentPlayerId(), player);
    Run(CloudFunctions::InitializeModule());
    ASSERT_EQ(FighterData::fighters.size(), 1u);
    EXPECT_EQ(FighterData::fighters[0]->Name, std::optional<std::string>("Tovrin"));
    EXPECT_EQ(SharedFighter().Name, std::optional<std::string>("Tovrin"));
    EXPECT_TRUE(restartBoxes.empty());
}

TEST_F(StandInTest, ARefusedCallReachesTheRestartBoxWithTheServersWord) {
    ASSERT_NO_FATAL_FAILURE(SignIn());
    EXPECT_FALSE(Run(CloudFunctions::UpgradeWeapon(0, "no-such-weapon")));
    EXPECT_TRUE(CloudFunctions::IsError);
    ASSERT_EQ(restartBoxes.size(), 1u);
    EXPECT_FALSE(restartBoxes[0].empty());
    EXPECT_EQ(restartBoxes[0].find('<'), std::string::npos) << "the markers are taken off";
}

TEST_F(StandInTest, TheRestFunctionsAnswerWithTheBuildsKeys) {
    ASSERT_NO_FATAL_FAILURE(SignIn());
    auto ranking = Run(CloudFunctions::GetFightersRanking(-1));
    ASSERT_TRUE(ranking);
    EXPECT_TRUE(ranking->data.empty());
    auto bucket = Run(CloudFunctions::GetBucket("L0T0_0"));
    EXPECT_TRUE(bucket.has_value());
    // A battle that is not there gives an empty result and leaves IsError unset, unlike the
    // refused upgrade above.
    EXPECT_FALSE(Run(CloudFunctions::ReadRemoteBattle("no-such-battle")));
    EXPECT_FALSE(CloudFunctions::IsError);
}

}  // namespace
}  // namespace vashtel
