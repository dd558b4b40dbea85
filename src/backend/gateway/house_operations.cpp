/*
 * Carries the player's house, roster and battle records between the server and the shared models.
 * A call either awaits an endpoint through Module() or reads stored items with LoadDataProtected,
 * and the result is then written into the models. UpdateDojo and UpdatePlayer do that writing
 * where several models show the same record, while GetFighters and CreateFighter also set the
 * selection. Positions in FighterData::fighters serve as fighter slots. Caught failures go to Fail
 * and give a false or empty result, but GetDojo, GetFighters and ResetAccount let exceptions reach
 * the caller.
 */
#include "backend/gateway/cloud_functions.h"
#include "backend/gateway/equipment_indices.h"
#include "backend/gateway/gateway_hooks.h"
#include "backend/gateway/shared_links.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace vashtel {

namespace {

// The record starts value-initialised, so whatever FromJson does not set keeps its default.
template <class T>
T Decode(const nlohmann::json& value) {
    T record{};
    vashtel::FromJson(value, record);
    return record;
}

// Moves the server's and the local selection together, for answers that settle both.
// SetCurrentFighter sets the server's index alone.
void SetSelectedIndices(int idx) {
    EquipmentIndices::ServerSelectedFighterIdx = idx;
    EquipmentIndices::LocalSelectedFighterIdx = idx;
}
}  // namespace

// Writes the house into the one shared model first and links the fighters to it afterwards, so
// that listeners woken by Raise find the new values.
void CloudFunctions::UpdateDojo(const DojoData& dojo) {
    OverrideDojo(SharedDojo(), dojo);
    SharedFighter().Dojo = SharedDojoLink();
    // The selected fighter can be another one than the current fighter; then its house link stays
    // as it is and nobody is notified through it.
    if (SharedSelected().Idx == SharedFighter().Idx) {
        SharedSelected().Dojo = SharedDojoLink();
        SharedSelected().Raise();
    }
}

// Brings up to three copies of a fighter in step, matched by Idx: the roster entry, the current
// fighter and the selected one. With fighter.Idx 2, a current fighter 2 and a selected fighter 1,
// the roster entry and the current fighter change and the selected one stays. An Idx the roster
// does not hold adds no entry.
void CloudFunctions::UpdatePlayer(const FighterData& fighter) {
    for (auto& entry : FighterData::fighters) {
        if (entry && entry->Idx == fighter.Idx) {
            entry->Override(fighter);
            break;
        }
    }
    // House and user id are set after the override, so they end up as the shared house and the
    // signed-in player whatever the record carried.
    auto link = [&](auto& model) {
        OverrideFighter(model, fighter);
        model.Dojo = SharedDojoLink();
        model.userID = GetCurrentPlayerId();
    };
    if (SharedFighter().Idx == fighter.Idx) link(SharedFighter());
    if (SharedSelected().Idx == fighter.Idx) link(SharedSelected());
}

// A house answer: its error code goes to the player, its house into the shared model.
bool CloudFunctions::TakeDojoAnswer(const DojoDataResponse& answer) {
    // An answer with an error code returns before its house is looked at, so the shared house
    // stays as it was.
    if (!answer.error.empty()) {
        AnswerError(answer.error);
        return false;
    }
    // The house is optional: an answer with neither error nor house still counts as success.
    if (answer.dojoData) OverrideDojo(SharedDojo(), *answer.dojoData);
    return true;
}

// The answer is kept outside the try block, so only the call itself is covered by the catch; an
// exception from TakeDojoAnswer would go to the caller instead of to Fail.
Task<bool> CloudFunctions::CreateDojo(std::vector<int> banner, std::string languague) {
    IsError = false;
    std::optional<DojoDataResponse> answer;
    try {
        auto bindings = Module();
        answer = co_await bindings->CreateDojo(std::move(banner), std::move(languague));
    } catch (const std::exception& error) {
        Fail("CreateDojo", error);
        co_return false;
    }
    co_return TakeDojoAnswer(*answer);
}

// False covers two cases: an exception, passed to Fail, and an error code inside a delivered
// answer, passed to AnswerError.
Task<bool> CloudFunctions::ChangeDojo(std::string Name, std::vector<int> Banner) {
    IsError = false;
    std::optional<DojoDataResponse> answer;
    try {
        auto bindings = Module();
        answer = co_await bindings->ChangeDojo(std::move(Name), std::move(Banner));
    } catch (const std::exception& error) {
        Fail("ChangeDojo", error);
        co_return false;
    }
    co_return TakeDojoAnswer(*answer);
}

// False means the player has no house. A failed load must not look the same, so it is thrown.
Task<bool> CloudFunctions::GetDojo() {
    auto items = co_await LoadDataProtected({"Dojo"});
    if (!items) throw std::runtime_error(ErrorMessage);
    auto it = items->find("Dojo");
    if (it == items->end() || it->second.is_null()) {
        // A player without a house keeps nothing of the house of whoever played here before (a sign-out
        // or a deleted account), or creation would rename a house that does not exist.
        UpdateDojo(DojoData{});
        co_return false;
    }
    UpdateDojo(Decode<DojoData>(it->second));
    co_return true;
}

Task<bool> CloudFunctions::ClaimDojo(int fighterIdx) {
    IsError = false;
    std::optional<ClaimDojoResponse> answer;
    try {
        auto bindings = Module();
        answer = co_await bindings->ClaimDojo(fighterIdx);
    } catch (const std::exception& error) {
        Fail("ClaimDojo", error);
        co_return false;
    }
    // Assigns only the ClaimDojoResponse part of the shared instance; anything the instance holds
    // beyond it is left alone.
    static_cast<ClaimDojoResponse&>(LastClaimDojoResult::Instance()) = *answer;
    // Runs before UpdateDojo and UpdatePlayer, so the shared models still hold the values from
    // before the claim while the hook works.
    if (GatewayHooks::overrideLootbox)
        GatewayHooks::overrideLootbox(answer->rewards, answer->lootbox, answer->fighter, answer->dojo);
    if (answer->dojo) UpdateDojo(*answer->dojo);
    if (answer->fighter) {
        // Rewards and lootbox are checked in separate calls, still ahead of UpdatePlayer. A
        // fighter without an Id is passed as empty text.
        if (GatewayHooks::checkRewards) {
            GatewayHooks::checkRewards(answer->fighter->Id.value_or(""), answer->rewards);
            GatewayHooks::checkRewards(answer->fighter->Id.value_or(""), answer->lootbox);
        }
        UpdatePlayer(*answer->fighter);
    }
    co_return true;
}

// An empty optional means the call failed; a delivered answer is returned even when its list is
// empty.
Task<std::optional<std::vector<StatsData>>> CloudFunctions::GetNewFighterStats(int ClassIdx, int NumStats) {
    IsError = false;
    try {
        auto bindings = Module();
        auto answer = co_await bindings->GetFighterStats(ClassIdx, NumStats);
        co_return answer.stats;
    } catch (const std::exception& error) {
        Fail("GetNewFighterStats", error);
    }
    co_return std::nullopt;
}

Task<std::optional<std::string>> CloudFunctions::GetFighterRandomName(std::string languague) {
    IsError = false;
    try {
        auto bindings = Module();
        // The co_await has to stay inside the try block: the exception of a failed call surfaces
        // at the await, and this is where it is caught.
        co_return co_await bindings->GetFighterRandomName(std::move(languague));
    } catch (const std::exception& error) {
        Fail("GetFighterRandomName", error);
    }
    co_return std::nullopt;
}

Task<bool> CloudFunctions::CreateFighter(std::string Name, int ClassType, int SpecieIdx, int Color1Idx, int Color2Idx,
                                         int EditablePartIdx, int StatsSeed) {
    IsError = false;
    try {
        auto bindings = Module();
        auto answer = co_await bindings->CreateFighter(std::move(Name), ClassType, SpecieIdx, Color1Idx, Color2Idx,
                                                       EditablePartIdx, StatsSeed);
        if (!answer.error.empty()) {
            AnswerError(answer.error);
            co_return false;
        }
        // Thrown so that an answer without a fighter takes the same way as a failed call: Fail, a
        // log line and false.
        if (!answer.fighterData) throw std::runtime_error("the answer holds no fighter");
        // The roster is counted before the new fighter joins it: 0 marks the first fighter, 1 the
        // second, and from 2 on no event is sent.
        if (FighterData::fighters.empty()) {
            GatewayHooks::Analytics("OnBoarding_Finish");
        } else if (FighterData::fighters.size() == 1) {
            GatewayHooks::Analytics("RecruitTovrin_Second");
        }
        const FighterData& created = *answer.fighterData;
        // The roster gets its own copy, separate from the current fighter's model, which is filled
        // from the same answer below.
        FighterData::fighters.push_back(std::make_shared<FighterData>(created));
        // Drops the league of the fighter held until now before the new record is written over it.
        SharedFighter().league.reset();
        OverrideFighter(SharedFighter(), created);
        SharedDojo().CurrentFighterSelectedIdx = created.Idx;
        SetSelectedIndices(created.Idx);
        SharedFighter().userID = GetCurrentPlayerId();
        SharedFighter().Dojo = SharedDojoLink();
        co_return true;
    } catch (const std::exception& error) {
        Fail("CreateFighter", error);
        Log::Error("[ZVQ] CreateFighter: {}", error.what());
    }
    co_return false;
}

Task<bool> CloudFunctions::GetFighters() {
    auto items = co_await LoadDataProtected({"Selected", "Fighter0", "Fighter1", "Fighter2", "Fighter3"});
    // Checked before the roster is cleared, so a failed load leaves the old roster in place.
    if (!items) throw std::runtime_error(ErrorMessage);
    FighterData::fighters.clear();
    for (int slot = 0; slot < 4; ++slot) {
        auto it = items->find(fmt::format("Fighter{}", slot));
        if (it != items->end() && !it->second.is_null())
            FighterData::fighters.push_back(std::make_shared<FighterData>(Decode<FighterData>(it->second)));
    }
    auto selected = items->find("Selected");
    // Without a stored integer selection the new roster stays, but selection, leagues and pending
    // rewards are not touched.
    if (selected == items->end() || !selected->second.is_number_integer()) co_return false;
    int slot = selected->second.get<int>();
    SetSelectedIndices(slot);
    SharedDojo().CurrentFighterSelectedIdx = slot;

    // Without a ranking answer the fighters keep the leagues they had; the start goes on.
    auto ranking = co_await GetFightersRanking(-1);
    // Emptied even when the ranking is missing, so rewards from an earlier load do not linger.
    LastSeasonResult::PendingRewards.clear();
    if (ranking) {
        for (const auto& row : ranking->data) {
            // Rows that point outside the roster are skipped: with 3 fighters, only indices 0 to 2
            // pass.
            if (row.fighterIdx < 0 || row.fighterIdx >= static_cast<int>(FighterData::fighters.size())) continue;
            if (row.rewards) LastSeasonResult::PendingRewards.push_back(row.fighterIdx);
            // Positions count from 0 in the row and from 1 in the league, so position 0 becomes 1.
            // A row without a bucket passes null.
            auto league = std::make_shared<LeagueDesc>(row.bucket ? &*row.bucket : nullptr, row.position + 1, row.zone);
            league->score = row.score;
            FighterData::fighters[row.fighterIdx]->league = league;
        }
    }
    if (slot >= 0 && slot < static_cast<int>(FighterData::fighters.size())) {
        const FighterData& fighter = *FighterData::fighters[slot];
        // UpdatePlayer fills a shared model only when its Idx matches the fighter's, so both
        // indices are set before the call.
        SharedFighter().Idx = fighter.Idx;
        SharedSelected().Idx = slot;
        UpdatePlayer(fighter);
    }
    co_return true;
}

Task<bool> CloudFunctions::SetCurrentFighter(int fighterIdx) {
    IsError = false;
    try {
        auto bindings = Module();
        co_await bindings->SetCurrentFighter(fighterIdx);
        // Reached only after the server has accepted the change; a failed call leaves the index
        // alone.
        EquipmentIndices::ServerSelectedFighterIdx = fighterIdx;
        // The checked access throws for a slot outside the roster. A negative index turns into a
        // huge std::size_t and throws as well, which ends in Fail and false.
        const FighterData& chosen = *FighterData::fighters.at(static_cast<std::size_t>(fighterIdx));
        SharedFighter().league.reset();
        OverrideFighter(SharedFighter(), chosen);
        SharedFighter().userID = GetCurrentPlayerId();
        SharedFighter().Dojo = SharedDojoLink();
        co_return true;
    } catch (const std::exception& error) {
        Fail("SetCurrentFighter", error);
    }
    co_return false;
}

Task<> CloudFunctions::WeleaseFightewByIdx(int fighterIdx) {
    IsError = false;
    try {
        auto bindings = Module();
        co_await bindings->WeleaseFightewByIdx(fighterIdx);
        // The server has released the fighter: even a slot this device does not know is followed by
        // the reload, or the roster on show would keep a fighter that no longer exists.
        auto slot = static_cast<std::size_t>(fighterIdx);
        // The sign test is needed because a negative index has already become a huge slot number
        // in the cast.
        bool known = fighterIdx >= 0 && slot < FighterData::fighters.size();
        if (known && GatewayHooks::removeFighterNotifications)
            GatewayHooks::removeFighterNotifications(FighterData::fighters[slot]->Id.value_or(""));
        OpponetsLeagueListData::ResetAllResponse();
        OpponetsListData::ResetAllResponse();
        if (GatewayHooks::restart) GatewayHooks::restart();
        // Thrown only after the restart hook, so the reload happens first and the unknown slot is
        // still reported through Fail.
        if (!known) throw std::out_of_range(fmt::format("no fighter in slot {}", fighterIdx));
    } catch (const std::exception& error) {
        Fail("WeleaseFightewByIdx", error);
    }
}

Task<> CloudFunctions::GetBattleLog() {
    IsError = false;
    try {
        auto items = co_await LoadDataProtected({"BattleLog"});
        if (!items) throw std::runtime_error(ErrorMessage);
        auto it = items->find("BattleLog");
        // Returns before the clear: when no log is stored, the rows shown so far stay and no
        // listener is woken.
        if (it == items->end() || !it->second.is_array()) co_return;
        auto& log = BattleLogDataModel::Instance();
        log.items.clear();
        for (const auto& row : it->second) {
            auto item = Decode<BattleLogItem>(row);
            // The phrase is drawn here on each load, so the same battle can show another one after
            // a reload.
            item.phrase = Random::Range(0, 11);
            log.items.push_back(std::move(item));
        }
        log.Raise();
    } catch (const std::exception& error) {
        Fail("GetBattleLog", error);
        Log::Error("[ZVQ] GetBattleLog: {}", error.what());
    }
}

// The hash is itself the storage key. Both a battle that is not stored and a failed load give an
// empty optional, but only the failure passes through Fail.
Task<std::optional<BattleNetworkResult>> CloudFunctions::GetBattle(std::string hash) {
    IsError = false;
    try {
        auto items = co_await LoadDataProtected({hash});
        if (!items) throw std::runtime_error(ErrorMessage);
        auto it = items->find(hash);
        if (it != items->end() && !it->second.is_null()) co_return Decode<BattleNetworkResult>(it->second);
    } catch (const std::exception& error) {
        Fail("GetBattle", error);
    }
    co_return std::nullopt;
}

// Has no catch: a failed call goes to the caller, and the notifications are then left in place.
Task<> CloudFunctions::ResetAccount() {
    auto bindings = Module();
    co_await bindings->ResetAccount();
    if (GatewayHooks::clearNotifications) GatewayHooks::clearNotifications();
}

}  // namespace vashtel
