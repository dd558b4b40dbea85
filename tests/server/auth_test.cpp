/*
 * Drives the sign-in routes over HTTP and checks which token or password opens which player. The
 * fixture's token_ and playerId_ hold the current session, and signing in as another guest
 * replaces both. Time moves by the manual clock, so expiry is reached without waiting. Where an
 * answer cannot show what was kept, the store is read directly.
 */
#include "server/crypto.h"
#include "server_fixture.h"

namespace vashtel::server::testing {
namespace {

using AuthTest = ServerTest;

TEST_F(AuthTest, GuestSessionResumesAndSignsOut) {
    std::string first = Guest();
    std::string player = playerId_;
    EXPECT_EQ(Call("GetServerTime", Json::object()).text, "2026-12-28T12:00:00Z");

    auto resumed = Post("/auth/guest", {{"sessionToken", first}});
    ASSERT_EQ(resumed.status, 200);
    EXPECT_EQ(resumed.json["playerId"], player);
    // The old token still resumes for a while, as a client whose answer was lost needs it to; then it
    // gives way to the new one.
    auto again = Post("/auth/guest", {{"sessionToken", first}});
    ASSERT_EQ(again.status, 200);
    EXPECT_EQ(again.json["playerId"], player);
    // Eleven minutes are past the time the old token keeps working; the exact limit is not pinned
    // here.
    clock_.Advance(std::chrono::minutes(11));
    EXPECT_EQ(Post("/auth/guest", {{"sessionToken", first}}).status, 401);

    // The token from the first resume is still good after those minutes, and signing out is what
    // ends it.
    token_ = resumed.json["sessionToken"];
    EXPECT_EQ(Post("/auth/sign-out", Json::object(), token_).status, 200);
    EXPECT_EQ(Call("GetServerTime", Json::object()).status, 401);
}

TEST_F(AuthTest, SessionsExpireAndTokensAreStoredHashed) {
    Guest();
    auto stored = backend_->Store().SessionPlayer(Sha256Hex(token_), clock_.Now().time_since_epoch().count());
    EXPECT_EQ(stored, playerId_);
    // The raw token finds nothing. Time 0 rules out expiry as the reason, which leaves the key:
    // sessions are found by the token's hash.
    EXPECT_FALSE(backend_->Store().SessionPlayer(token_, 0).has_value());
    clock_.Advance(std::chrono::days(31));
    EXPECT_EQ(Call("GetServerTime", Json::object()).status, 401);
    EXPECT_EQ(Post("/modules/VashtelServices/GetServerTime", Json::object(), "not-a-token").status, 401);
}

TEST_F(AuthTest, AccountsSignInLinkAndForceLink) {
    auto made = Post("/auth/account", {{"name", "ana"}, {"password", "correct horse"}});
    ASSERT_EQ(made.status, 200);
    std::string owner = made.json["playerId"];
    // One route both creates an account and signs in to it, so a known name with the right
    // password must give back the same player.
    EXPECT_EQ(Post("/auth/account", {{"name", "ana"}, {"password", "correct horse"}}).json["playerId"], owner);
    EXPECT_EQ(Post("/auth/account", {{"name", "ana"}, {"password", "wrong horse"}}).status, 401);
    // rfind with position 0 matches only at the start, so this is a prefix test on the stored
    // password.
    EXPECT_EQ(backend_->Store().FindAccount("ana")->password.rfind("scrypt$", 0), 0u);

    // From here playerId_ is the guest, while owner still holds the account's first player.
    Guest();
    auto taken = Post("/auth/link", {{"name", "ana"}, {"password", "correct horse"}}, token_);
    EXPECT_EQ(taken.status, 409);
    EXPECT_EQ(taken.json["code"], "AccountAlreadyLinked");
    // The force flag overrides the conflict, not the password check.
    EXPECT_EQ(Post("/auth/link", {{"name", "ana"}, {"password", "wrong horse"}, {"force", true}}, token_).status, 401);
    EXPECT_EQ(Post("/auth/link", {{"name", "ana"}, {"password", "correct horse"}, {"force", true}}, token_).status,
              200);
    // After the forced link the same name and password open the guest's player and no longer
    // owner.
    EXPECT_EQ(Post("/auth/account", {{"name", "ana"}, {"password", "correct horse"}}).json["playerId"], playerId_);
    EXPECT_EQ(Post("/auth/link", {{"name", "new.one"}, {"password", "another pass"}}, token_).status, 200);
}

TEST_F(AuthTest, DeletingTheAccountErasesThePlayer) {
    NewPlayer();
    std::string player = playerId_;
    ASSERT_TRUE(backend_->Store().PlayerExists(player));
    EXPECT_EQ(Post("/auth/delete", Json::object(), token_).status, 200);
    EXPECT_FALSE(backend_->Store().PlayerExists(player));
    EXPECT_FALSE(backend_->Store().LoadValue(player, "protected", "Dojo").has_value());
    EXPECT_EQ(Call("GetServerTime", Json::object()).status, 401);
}

TEST_F(AuthTest, BadBodiesAreRefused) {
    EXPECT_EQ(Post("/auth/guest", Json::array()).status, 400);
    EXPECT_EQ(Post("/auth/account", {{"name", "x"}, {"password", "12345678"}}).status, 400);
    // 2 << 20 is 2,097,152 spaces. They are no valid JSON either, so 413 instead of 400 shows that
    // size is judged before content.
    auto huge = client_->Post("/auth/guest", std::string(2 << 20, ' '), "application/json");
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->status, 413);
}

}  // namespace
}  // namespace vashtel::server::testing
