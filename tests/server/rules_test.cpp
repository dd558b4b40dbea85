/*
 * Checks the rules for houses, fighters, equipment, upgrades, purchases and repeated requests
 * through the same calls a client makes. A test usually makes a player, patches the saved state to
 * reach a situation that play would take long to bring about, makes a call and compares the answer
 * with the state read back. Some refusals are read from the answer's error field, where an empty
 * string means success, and others through Code(). Many checks depend on what earlier calls in the
 * same test spent or left untouched, so their order matters.
 */
#include "backend/records/responses.h"
#include "server/rules/progression.h"
#include "server_fixture.h"

namespace vashtel::server::testing {
namespace {

using RulesTest = ServerTest;

TEST_F(RulesTest, CreationFoundsTheHouseAndAFighterTheClientCanRead) {
    Guest();
    // A guest has no house until CreateDojo makes one, and a second creation is refused instead of
    // replacing the first.
    EXPECT_TRUE(Protected({"Dojo"}).empty());
    auto dojo = Call("CreateDojo", {{"banner", {1, 2, 3, 4, 5, 6}}, {"language", "fr"}});
    ASSERT_EQ(dojo.status, 200);
    EXPECT_EQ(dojo.json["dojoData"]["Coins"], 500);
    EXPECT_EQ(dojo.json["dojoData"]["Level"], 1);
    EXPECT_EQ(Call("CreateDojo", {{"banner", {1, 2, 3, 4, 5, 6}}, {"language", "fr"}}).json["error"], "DojoExists");

    auto options = Call("GetFighterStats", {{"ClassType", 3}, {"NumStats", 4}});
    ASSERT_EQ(options.json["stats"].size(), 4u);
    const Json& option = options.json["stats"][1];
    // The seed alone gives the option back, so the creation needs nothing else.
    EXPECT_EQ(progression::StatOption(backend_->Tables(), 3, option["seed"])["Stats"], option["Stats"]);

    // The seed starts one above an offered one, to show that the server accepts seeds it has
    // offered and not just any number. The right seed is put in afterwards.
    Json args = {{"Name", "Mika"},
                 {"ClassType", 3},
                 {"SpecieIdx", 6},
                 {"Color1Idx", 3},
                 {"Color2Idx", 4},
                 {"EditablePartIdx", 1},
                 {"StatsSeed", option["seed"].get<int>() + 1}};
    EXPECT_EQ(Call("CreateFighter", args).Code(), "BadArgument");
    args["StatsSeed"] = option["seed"];
    // The names have two characters, fifteen counting the space, and punctuation. These refusals,
    // like the one for the wrong species below, leave the offer open, since the same seed succeeds
    // later.
    for (const char* name : {"ab", "fifteen letters", "bad-name!"}) {
        args["Name"] = name;
        auto refused = Call("CreateFighter", args);
        EXPECT_EQ(refused.json["error"], "BadFormatName") << name << " " << refused.text;
    }
    args["Name"] = "Mika";
    args["SpecieIdx"] = 0;  // a Bulwark species for a Sprinter
    EXPECT_EQ(Call("CreateFighter", args).Code(), "BadArgument");
    args["SpecieIdx"] = 6;
    auto made = Call("CreateFighter", args);
    ASSERT_EQ(made.status, 200);
    // Reading the answer into the response record proves that its fields fit the type, which plain
    // JSON comparisons would not show.
    FighterDataResponse response;
    FromJson(made.json, response);
    ASSERT_TRUE(response.fighterData);
    EXPECT_EQ(response.fighterData->Stats, option["Stats"].get<StatArray>());
    EXPECT_EQ(response.fighterData->EquippedWeapons.size(), 2u);
    EXPECT_EQ(Protected({"Selected"})["Selected"], 0);
    EXPECT_EQ(Fighter(0)["Id"], made.json["fighterData"]["Id"]);
    // The offers are spent: the same seed does not make a second fighter.
    EXPECT_EQ(Call("CreateFighter", args).Code(), "BadArgument");
}

TEST_F(RulesTest, RosterSlotsOpenWithTheHouseAndAReleaseClosesTheGap) {
    NewPlayer();
    // Stats must be requested before each creation, because a successful one spends the offers.
    // The refusals for a locked slot and for missing gems do not, so the same arguments go through
    // once the house has the level and the gems.
    auto stats = Call("GetFighterStats", {{"ClassType", 1}, {"NumStats", 1}});
    Json args = {{"Name", "Second"},
                 {"ClassType", 1},
                 {"SpecieIdx", 3},
                 {"Color1Idx", 0},
                 {"Color2Idx", 0},
                 {"EditablePartIdx", 0},
                 {"StatsSeed", stats.json["stats"][0]["seed"]}};
    EXPECT_EQ(Call("CreateFighter", args).json["error"], "SlotLocked");
    Patch([](PlayerState& state) { state.dojo["Level"] = 6; });
    // The second slot costs 100 gems, more than a new house holds.
    EXPECT_EQ(Call("CreateFighter", args).json["error"], "NotEnoughGems");
    EXPECT_EQ(Dojo()["Gems"], 60);
    Patch([](PlayerState& state) { state.dojo["Gems"] = 400; });
    ASSERT_EQ(Call("CreateFighter", args).json["error"], "");
    // The second creation spent its offer, so the third fighter needs a new one, and its species
    // has to suit the new class.
    stats = Call("GetFighterStats", {{"ClassType", 2}, {"NumStats", 1}});
    args["Name"] = "Third";
    args["ClassType"] = 2;
    args["SpecieIdx"] = 5;
    args["StatsSeed"] = stats.json["stats"][0]["seed"];
    ASSERT_EQ(Call("CreateFighter", args).json["error"], "");
    EXPECT_EQ(Dojo()["Gems"], 400 - 100 - 250);

    // The third fighter is current; releasing the first moves the others up one slot each.
    EXPECT_EQ(Call("WeleaseFightewByIdx", {{"fighterIdx", 2}}).Code(), "CurrentFighter");
    ASSERT_EQ(Call("WeleaseFightewByIdx", {{"fighterIdx", 0}}).status, 200);
    // Two fighters remain in slots 0 and 1. Their stored Idx and the selection move with them: the
    // selected fighter was in slot 2 and is now in slot 1. The old last key has to disappear, or
    // the same fighter would be saved twice.
    auto saved = Protected({"Fighter0", "Fighter1", "Fighter2", "Selected"});
    EXPECT_EQ(saved["Fighter0"]["Name"], "Second");
    EXPECT_EQ(saved["Fighter1"]["Name"], "Third");
    EXPECT_EQ(saved["Fighter1"]["Idx"], 1);
    EXPECT_FALSE(saved.contains("Fighter2"));
    EXPECT_EQ(saved["Selected"], 1);
    // 400 gems less 100 and 250 leave 50. The release gives back 125, half the price of the third
    // slot, which is the one that falls empty, although the fighter released was in the first.
    EXPECT_EQ(Dojo()["Gems"], 50 + 125);
    EXPECT_EQ(Call("WeleaseFightewByIdx", {{"fighterIdx", 5}}).Code(), "BadFighter");
}

TEST_F(RulesTest, EquipmentChecksOwnershipCountAndMastery) {
    Json fighter = NewPlayer();
    std::string a = fighter["Weapons"][0]["id"], b = fighter["Weapons"][1]["id"];
    struct Case {
        Json ids;
        std::string code;
    };
    // The four-weapon case contains two unowned ids and still answers TooManyWeapons, so the count
    // is checked before ownership. A repeated id and a value that is not a list are both bad
    // arguments.
    for (const auto& [ids, code] : std::vector<Case>{{Json::array({"katana"}), "NotOwned"},
                                                     {Json::array({a, a}), "BadArgument"},
                                                     {Json::array({a, b, "x", "y"}), "TooManyWeapons"},
                                                     {Json(5), "BadArgument"}}) {
        EXPECT_EQ(Call("EquipWeapons", {{"fighterIdx", 0}, {"weaponsIds", ids}}).Code(), code) << ids.dump();
    }
    // The refusals above must leave the starting pair equipped. An empty list, by contrast, is a
    // valid request that takes the weapons off.
    EXPECT_EQ(Fighter(0)["EquippedWeapons"].size(), 2u);
    EXPECT_EQ(Call("EquipWeapons", {{"fighterIdx", 0}, {"weaponsIds", Json::array()}}).json["EquippedWeapons"],
              Json::array());

    // Two legendary weapons take 2 x 14 x 2 = 56 mastery, far above the 20 of level 1.
    Patch([](PlayerState& state) {
        state.fighters[0]["Weapons"].push_back({{"id", "dragon_fang"}, {"lvl", 5}});
        state.fighters[0]["Weapons"].push_back({{"id", "kusarigama"}, {"lvl", 5}});
        // Coins and metals are raised here for the three upgrades further down, not for the equip
        // call.
        state.dojo["Coins"] = 100000;
        state.dojo["Metals"] = 100000;
    });
    EXPECT_EQ(Call("EquipWeapons", {{"fighterIdx", 0}, {"weaponsIds", {"dragon_fang", "kusarigama"}}}).Code(),
              "MasteryExceeded");
    // The empty list above cleared the loadout and the legendary pair was refused, so the starting
    // pair has to be put back before its upgrades can be seen in EquippedWeapons.
    ASSERT_EQ(Call("EquipWeapons", {{"fighterIdx", 0}, {"weaponsIds", {a, b}}}).status, 200);
    // Upgrades may leave the loadout above the cap: 2 x 1.75 x 6 = 21 > 20 after one upgrade.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(Call("UpgradeWeapon", {{"fighterIdx", 0}, {"weaponId", a}}).status, 200);
    // Three upgrades take the weapon from level 1 to 4, and the equipped copy must follow the
    // owned one.
    EXPECT_EQ(Fighter(0)["EquippedWeapons"][0]["lvl"], 4);
    // The mastery cap is checked when equipping, not when upgrading. The pair stays on after its
    // upgrades, yet asking for that same pair again is refused.
    EXPECT_EQ(Call("EquipWeapons", {{"fighterIdx", 0}, {"weaponsIds", {a, b}}}).Code(), "MasteryExceeded");

    EXPECT_EQ(Call("EquipWardrobe", {{"fighterIdx", 0}, {"skinId", "Base"}}).json["CharacterData"]["EquippedSkin"],
              "Base");
    EXPECT_EQ(Call("EquipWardrobe", {{"fighterIdx", 0}, {"skinId", "bull_plate"}}).Code(), "NotOwned");
    EXPECT_EQ(Call("EquipSpirit", {{"fighterIdx", 0}, {"spiritId", "sp_tengu"}}).Code(), "NotOwned");
    // A null id takes the spirit off and so needs no ownership, unlike the named spirit above.
    EXPECT_EQ(Call("EquipSpirit", {{"fighterIdx", 0}, {"spiritId", nullptr}}).json["EquippedSpirit"]["id"], nullptr);
}

TEST_F(RulesTest, UpgradesPayTheirCostsAndStopAtTheTop) {
    Json fighter = NewPlayer();
    std::string weapon = fighter["Weapons"][0]["id"];
    EXPECT_EQ(Call("UpgradeWeapon", {{"fighterIdx", 0}, {"weaponId", weapon}}).Code(), "NotEnoughMetals");
    // The house could pay the coins but not the metals. Nothing may be taken when one of the two
    // is short.
    EXPECT_EQ(Dojo()["Coins"], 500);
    // Eight metals are exactly the price of the first upgrade, which brings them to 0 and takes
    // 120 coins.
    Patch([](PlayerState& state) { state.dojo["Metals"] = 8; });
    auto upgraded = Call("UpgradeWeapon", {{"fighterIdx", 0}, {"weaponId", weapon}});
    ASSERT_EQ(upgraded.status, 200);
    EXPECT_EQ(upgraded.json["dojo"]["Coins"], 500 - 120);
    EXPECT_EQ(upgraded.json["dojo"]["Metals"], 0);
    EXPECT_EQ(upgraded.json["fighter"]["Weapons"][0]["lvl"], 2);
    Patch([](PlayerState& state) {
        state.fighters[0]["Weapons"][0]["lvl"] = 10;
        state.fighters[0]["Spirits"].push_back({{"id", "sp_harpy"}, {"lvl", 2}});
        state.dojo["Prisms"] = 17;
        state.dojo["Coins"] = 250;
    });
    // The house has no metals left at this point, so MaxLevel also shows that the level is checked
    // before the cost.
    EXPECT_EQ(Call("UpgradeWeapon", {{"fighterIdx", 0}, {"weaponId", weapon}}).Code(), "MaxLevel");
    // An uncommon spirit from level 2 costs 250 coins and 17 prisms: exactly what the house holds.
    auto spirit = Call("UpgradeSpirit", {{"fighterIdx", 0}, {"spiritId", "sp_harpy"}});
    ASSERT_EQ(spirit.status, 200);
    // A balance equal to the price is enough, and both currencies end at 0.
    EXPECT_EQ(spirit.json["dojo"]["Coins"], 0);
    EXPECT_EQ(spirit.json["dojo"]["Prisms"], 0);
}

TEST_F(RulesTest, StatRollsSpendPointsWithinTheTierRangeAndCap) {
    NewPlayer();
    EXPECT_EQ(Call("UpgradeStat", {{"fighterIdx", 0}, {"stat", 1}}).Code(), "NoAttributePoints");
    Patch([](PlayerState& state) { state.fighters[0]["AttributePoints"] = 3; });
    Json before = Fighter(0);
    auto rolled = Call("UpgradeStat", {{"fighterIdx", 0}, {"stat", 0}});
    ASSERT_EQ(rolled.status, 200);
    int tier = before["Tiers"][0];
    // Tiers count from 1 and the table from 0, hence the subtraction. The gain is a roll within
    // the tier's range times 7: a range of 1 to 3 would allow 7, 14 or 21, which is why the bounds
    // are scaled and the remainder is checked.
    const Json& range = backend_->Tables().Statics()["TierUpgradeRanges"][tier - 1];
    int value = rolled.json["value"];
    EXPECT_GE(value, 7 * range["min"].get<int>());
    EXPECT_LE(value, 7 * range["max"].get<int>());
    EXPECT_EQ(value % 7, 0);
    EXPECT_EQ(rolled.json["fighter"]["Stats"][0], before["Stats"][0].get<int>() + value);
    EXPECT_EQ(rolled.json["fighter"]["AttributePoints"], 2);
    // The stat rolled last cannot be rolled again straight away. The cap is therefore tested on
    // stat 2, since stat 0 would answer SameStat.
    EXPECT_EQ(Call("UpgradeStat", {{"fighterIdx", 0}, {"stat", 0}}).Code(), "SameStat");
    EXPECT_EQ(Call("UpgradeStat", {{"fighterIdx", 0}, {"stat", 6}}).Code(), "BadArgument");
    Patch([](PlayerState& state) { state.fighters[0]["Stats"][2] = 1000; });
    EXPECT_EQ(Call("UpgradeStat", {{"fighterIdx", 0}, {"stat", 2}}).Code(), "StatCapped");
    // One successful roll took the points from 3 to 2, and the three refusals after it cost
    // nothing.
    EXPECT_EQ(Fighter(0)["AttributePoints"], 2);
}

TEST_F(RulesTest, PurchasesFollowTheDailyLimitsAndPrices) {
    NewPlayer();
    // Energy: 10, then 20 gems; the third would cost 30 of the 30 left, the fourth is over the limit.
    for (int price : {10, 20, 30}) {
        int gems = Dojo()["Gems"];
        auto bought = Call("BuyHard", {{"buyableItem", 2}});
        ASSERT_EQ(bought.status, 200) << price;
        EXPECT_EQ(bought.json["dojo"]["Gems"], gems - price);
    }
    // Three purchases add 30 energy each to the starting 30. The fourth answers DailyLimit with no
    // gems left, so the limit is checked before the price.
    EXPECT_EQ(Fighter(0)["DailyRewards"]["energy"], 30 + 90);
    EXPECT_EQ(Call("BuyHard", {{"buyableItem", 2}}).Code(), "DailyLimit");
    EXPECT_EQ(Dojo()["Gems"], 0);

    // Tickets only when none are left.
    EXPECT_EQ(Call("BuyHard", {{"buyableItem", 3}}).Code(), "TicketsLeft");
    // The purchase just above is refused for TicketsLeft even with 0 gems, and the price matters
    // only once the tickets are gone. An advertisement gives one ticket, where the daily renewal
    // gives six.
    EXPECT_EQ(Call("PlayAds", {{"buyableItem", 3}}).Code(), "TicketsLeft");
    Patch([](PlayerState& state) { state.fighters[0]["DailyRewards"]["leagueTickets"] = 0; });
    EXPECT_EQ(Call("BuyHard", {{"buyableItem", 3}}).Code(), "NotEnoughGems");
    EXPECT_EQ(Call("PlayAds", {{"buyableItem", 3}}).json["fighter"]["DailyRewards"]["leagueTickets"], 1);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(Call("PlayAds", {{"buyableItem", 2}}).status, 200);
    EXPECT_EQ(Call("PlayAds", {{"buyableItem", 2}}).Code(), "DailyLimit");
    EXPECT_EQ(Call("PlayAds", {{"buyableItem", 1}}).Code(), "BadArgument");

    // A new server day resets the counters and brings the tickets back.
    clock_.Advance(std::chrono::hours(12));
    // Twelve hours after Monday noon is exactly midnight, the start of the new day. The reset
    // happens before this call is counted, so adsEnergy is 1 and not 4, and the single ticket left
    // becomes six.
    auto next = Call("PlayAds", {{"buyableItem", 2}});
    ASSERT_EQ(next.status, 200);
    EXPECT_EQ(next.json["fighter"]["DailyRewards"]["adsEnergy"], 1);
    EXPECT_EQ(next.json["fighter"]["DailyRewards"]["leagueTickets"], 6);
    EXPECT_EQ(next.json["fighter"]["DailyRewards"]["date"], "2026-12-29");
}

TEST_F(RulesTest, ARepeatedRequestGetsTheFirstAnswerAndChangesNothing) {
    NewPlayer();
    // The last argument identifies the request. The second call with the same one returns the
    // stored text, and the gems go from 60 to 50 once.
    auto first = Call("BuyHard", {{"buyableItem", 2}}, "req-1");
    auto again = Call("BuyHard", {{"buyableItem", 2}}, "req-1");
    EXPECT_EQ(first.text, again.text);
    EXPECT_EQ(Dojo()["Gems"], 50);
    // A refusal is remembered too, even once the call would pass.
    EXPECT_EQ(Call("UpgradeStat", {{"fighterIdx", 0}, {"stat", 1}}, "req-2").Code(), "NoAttributePoints");
    Patch([](PlayerState& state) { state.fighters[0]["AttributePoints"] = 1; });
    EXPECT_EQ(Call("UpgradeStat", {{"fighterIdx", 0}, {"stat", 1}}, "req-2").Code(), "NoAttributePoints");
    // A new request id is judged against the present state, which now has the point.
    EXPECT_EQ(Call("UpgradeStat", {{"fighterIdx", 0}, {"stat", 1}}, "req-3").status, 200);
}

TEST_F(RulesTest, BadCallsAreRefusedClearly) {
    NewPlayer();
    struct Case {
        const char* endpoint;
        Json args;
        const char* code;
    };
    // Each case is refused with 422 and its own code, while an unknown endpoint gives 404. The
    // first sends the index as text, which is not converted to a number. NoLeague comes from the
    // fighter still being below level 5.
    for (const auto& c : std::vector<Case>{{"SetCurrentFighter", {{"fighterIdx", "0"}}, "BadArgument"},
                                           {"SetCurrentFighter", {{"fighterIdx", 3}}, "BadFighter"},
                                           {"MatchMaking", {{"Count", 0}}, "BadArgument"},
                                           {"GetFighterStats", {{"ClassType", 9}, {"NumStats", 4}}, "BadArgument"},
                                           {"ClaimDojo", {{"fighterIdx", 0}}, "NothingToClaim"},
                                           {"MatchMakingLeague", Json::object(), "NoLeague"},
                                           {"GetFightersByPlayerId", {{"playerId", "nobody"}}, "NoSuchPlayer"},
                                           {"TestCombat", {{"win", true}}, "DebugOnly"},
                                           {"ResetAccount", Json::object(), "DebugOnly"}}) {
        auto answer = Call(c.endpoint, c.args);
        EXPECT_EQ(answer.status, 422) << c.endpoint;
        EXPECT_EQ(answer.Code(), c.code) << c.endpoint << " " << answer.text;
    }
    EXPECT_EQ(Call("NoSuchEndpoint", Json::object()).status, 404);
    EXPECT_EQ(Call("GetFightersByPlayerId", {{"playerId", playerId_}}).Code(), "OwnHouse");
    EXPECT_EQ(Dojo()["Coins"], 500);
}

TEST_F(RulesTest, TheHouseRenamesOnceAWeekAndClaimsItsLevels) {
    NewPlayer();
    EXPECT_EQ(Call("ChangeDojo", {{"Name", "x!"}, {"Banner", {0, 0, 0, 0, 0, 0}}}).json["error"], "BadFormatName");
    ASSERT_EQ(Call("ChangeDojo", {{"Name", "Lotus Hall"}, {"Banner", {0, 0, 0, 0, 0, 1}}}).json["error"], "");
    EXPECT_EQ(Call("ChangeDojo", {{"Name", "Other Hall"}, {"Banner", {0, 0, 0, 0, 0, 1}}}).json["error"],
              "NameCooldown");
    // The banner alone may change at any time.
    EXPECT_EQ(Call("ChangeDojo", {{"Name", "Lotus Hall"}, {"Banner", {2, 0, 0, 0, 0, 1}}}).json["error"], "");
    // A banner needs six numbers; keeping the present name does not excuse a short one.
    EXPECT_EQ(Call("ChangeDojo", {{"Name", "Lotus Hall"}, {"Banner", {0, 0, 0}}}).Code(), "BadArgument");
    // Exactly seven days after the first rename is already enough, so the cooldown includes its
    // last moment.
    clock_.Advance(std::chrono::days(7));
    EXPECT_EQ(Call("ChangeDojo", {{"Name", "Other Hall"}, {"Banner", {0, 0, 0, 0, 0, 1}}}).json["error"], "");

    // Each claim pays one level, not the whole distance: at house level 3 the claimed level goes
    // to 2, then 3, and a further claim finds nothing.
    Patch([](PlayerState& state) { state.dojo["Level"] = 3; });
    auto second = Call("ClaimDojo", {{"fighterIdx", 0}});
    ASSERT_EQ(second.status, 200);
    ClaimDojoResponse claim;
    FromJson(second.json, claim);
    ASSERT_TRUE(claim.dojo);
    EXPECT_EQ(claim.dojo->ClaimedLevel, 2);
    auto third = Call("ClaimDojo", {{"fighterIdx", 0}});
    EXPECT_EQ(third.json["dojo"]["ClaimedLevel"], 3);
    EXPECT_EQ(third.json["rewards"][0]["type"], 18);  // the gems that open the second slot
    EXPECT_EQ(Call("ClaimDojo", {{"fighterIdx", 0}}).Code(), "NothingToClaim");
}

}  // namespace
}  // namespace vashtel::server::testing
