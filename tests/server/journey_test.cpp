/*
 * Plays 56 days against the backend and keeps its own books beside it. Earn adds the reward lines
 * of each answer to the ledger, a paid upgrade subtracts its cost, and Check compares the ledger
 * with the house. Every answer that pays has to go through Earn before the next Check, or the
 * balances drift apart. The clock moves on one day at the end of each round.
 */
#include "server_fixture.h"

#include <map>

namespace vashtel::server::testing {
namespace {

// A player who plays every day for eight weeks: every fight the energy and tickets allow, every claim and
// every upgrade the house can pay for. After each answer the house holds exactly what the ledger says.
class JourneyTest : public ServerTest {
protected:
    // Expected balance by currency name, in the same spelling as the house's fields.
    std::map<std::string, long long> ledger_;
    // Sum of all experience lines, compared with the fighter's XP once at the end.
    long long xp_ = 0;
    int calls_ = 0;

    // Turns the type of a reward line into the house field it pays into. Two types can feed one
    // field, as 1 and 27 both do for Coins; nullptr means that the line changes no balance.
    static const char* Currency(int type) {
        switch (type) {
            case 1:
            case 27: return "Coins";
            case 18: return "Gems";
            case 2:
            case 25: return "Metals";
            case 3:
            case 26: return "Prisms";
            default: return nullptr;
        }
    }

    void Earn(const Json& lines) {
        // An answer without rewards or a lootbox has no array here and adds nothing.
        if (!lines.is_array()) return;
        for (const auto& line : lines) {
            // A line of type 1 with amount 25 adds 25 to Coins, and one of type 0 with amount 4
            // adds 4 to xp_.
            if (const char* currency = Currency(line["type"])) ledger_[currency] += line["amount"].get<int>();
            if (line["type"] == 0) xp_ += line["amount"].get<int>();
        }
    }

    void Check(const Json& dojo, const std::string& where) {
        ++calls_;
        for (const char* currency : {"Coins", "Gems", "Metals", "Prisms"}) {
            // A failed ASSERT leaves only this function, not the test, so one wrong balance can be
            // reported again at later checks.
            ASSERT_EQ(dojo[currency].get<long long>(), ledger_[currency]) << currency << " after " << where;
            ASSERT_GE(dojo[currency].get<long long>(), 0);
        }
    }
};

TEST_F(JourneyTest, EightWeeksOfPlayAddUp) {
    NewPlayer(1, 3);
    // Must equal what a new house starts with, since every later balance builds on it.
    ledger_ = {{"Coins", 500}, {"Gems", 60}, {"Metals", 0}, {"Prisms", 0}};
    const Json& upgradeCosts = backend_->Tables().Table("UpgradeWeapons")["data"];
    int wins = 0, fights = 0, seasons = 0;
    for (int day = 0; day < 56; ++day) {
        auto season = Call("ClaimSeason", {{"fighterIdx", 0}});
        ASSERT_EQ(season.status, 200) << season.text;
        if (season.json["hasData"] == true) {
            Earn(season.json["rewards"]);
            Earn(season.json["lootbox"]);
            Check(season.json["dojo"], "a season claim");
            // A second claim on the same day must find nothing, so a season is paid once.
            ASSERT_EQ(Call("ClaimSeason", {{"fighterIdx", 0}}).json["hasData"], false);
            ++seasons;
        }
        Json fighter;
        for (int fight = 0; fight < 6; ++fight) {
            bool win = random_.Unit() < 0.55;
            SCOPED_TRACE("day " + std::to_string(day));
            auto answer = QuickMatch(0, win);
            // A refused match pays nothing, so the loop ends before the ledger is touched.
            if (answer.Code() == "NotEnoughEnergy") break;
            ASSERT_EQ(answer.status, 200) << answer.text;
            Earn(answer.json["rewards"]);
            Earn(answer.json["lootbox"]);
            Check(answer.json["dojo"], "a quick match");
            wins += win;
            ++fights;
        }
        if (Fighter(0)["Level"] >= 5) {
            for (int fight = 0; fight < 6; ++fight) {
                auto found = Call("MatchMakingLeague", Json::object());
                ASSERT_EQ(found.status, 200) << found.text;
                const Json& opponent = found.json["items"][0];
                bool win = random_.Unit() < 0.55;
                // The fighter is read again for each record, because the match before may have
                // changed it.
                Json record = Combat(2, playerId_, Fighter(0), opponent["playerId"], opponent["fighter"], win);
                auto answer = Call("UploadCombat", {{"json", record.dump()}});
                if (answer.Code() == "NoTickets") break;
                ASSERT_EQ(answer.status, 200) << answer.text;
                Earn(answer.json["rewards"]);
                Earn(answer.json["lootbox"]);
                Check(answer.json["dojo"], "a league match");
                ++fights;
            }
        }
        // House levels, in order.
        for (;;) {
            // Several levels can be due on one day, so claims go on until the backend has none
            // left.
            auto claim = Call("ClaimDojo", {{"fighterIdx", 0}});
            if (claim.Code() == "NothingToClaim") break;
            ASSERT_EQ(claim.status, 200) << claim.text;
            Earn(claim.json["rewards"]);
            Earn(claim.json["lootbox"]);
            Check(claim.json["dojo"], "a house claim");
        }
        // Attribute points, never the same stat twice in a row.
        for (int stat = day % 6; Fighter(0)["AttributePoints"] > 0; stat = (stat + 1) % 6) {
            auto rolled = Call("UpgradeStat", {{"fighterIdx", 0}, {"stat", stat}});
            // A refused roll spends no point. continue still runs the loop's step, so the next
            // stat is tried: on day 8 the order starts at 2, then 3, 4, 5, 0 and 1.
            if (rolled.Code() == "SameStat" || rolled.Code() == "StatCapped") continue;
            ASSERT_EQ(rolled.status, 200) << rolled.text;
        }
        // The first equipped weapon, whenever the house can pay for it.
        fighter = Fighter(0);
        if (!fighter["EquippedWeapons"].empty()) {
            std::string weapon = fighter["EquippedWeapons"][0]["id"];
            int level = fighter["EquippedWeapons"][0]["lvl"];
            int rarity = (*backend_->Tables().Weapon(weapon))["Rarity"];
            if (level < 10) {
                // Row 0 holds the price of leaving level 1, hence level - 1; the weapon's rarity
                // picks the entry within the row.
                const Json& cost = upgradeCosts[level - 1]["Costs"][rarity];
                auto upgraded = Call("UpgradeWeapon", {{"fighterIdx", 0}, {"weaponId", weapon}});
                if (upgraded.status == 200) {
                    // Charged only once the upgrade went through. A refusal must carry a code that
                    // starts with NotEnough, and the ledger stays as it was.
                    ledger_["Coins"] -= cost["Coins"].get<int>();
                    ledger_["Metals"] -= cost["Metals"].get<int>();
                    Check(upgraded.json["dojo"], "an upgrade");
                } else {
                    ASSERT_TRUE(upgraded.Code().rfind("NotEnough", 0) == 0) << upgraded.text;
                }
            }
        }
        // Reads the stored house itself, which also catches a change that no answer has reported.
        Check(Dojo(), "the day's end");
        clock_.Advance(std::chrono::days(1));
    }
    Json fighter = Fighter(0);
    Json dojo = Dojo();
    // XP is a running total that levelling up does not reset, so it must equal the sum of all
    // experience lines.
    EXPECT_EQ(fighter["XP"].get<long long>(), xp_);
    // Floors and not exact figures, as the totals depend on which fights were drawn as wins.
    EXPECT_GE(seasons, 7);
    EXPECT_GE(fighter["Level"], 20);
    EXPECT_GE(dojo["Level"], 8);
    ::testing::Test::RecordProperty("fights", fights);
    std::printf(
        "eight weeks: %d fights (%d quick wins), fighter level %d, house level %d, %d seasons, %d checks,"
        " coins %lld, gems %lld, metals %lld, prisms %lld\n",
        fights, wins, fighter["Level"].get<int>(), dojo["Level"].get<int>(), seasons, calls_, ledger_["Coins"],
        ledger_["Gems"], ledger_["Metals"], ledger_["Prisms"]);
}

}  // namespace
}  // namespace vashtel::server::testing
