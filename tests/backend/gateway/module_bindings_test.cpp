/*
 * Sends module calls to a scripted fake backend and checks what the game sees of each one: the
 * result or exception, the reported error text and the busy indicator going up and down. A lost
 * answer is tried again, up to three attempts under one request id, while a script error is
 * reported after a single request. Calls that have to wait are carried on by Drive; those answered
 * at once are done when they return.
 */
#include "backend/gateway/module_bindings.h"

#include "fake_backend.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

using testing::Drive;
using testing::FakeBackend;
using testing::FakeHttp;

// The module client over the fake backend, with its hooks recorded.
struct BindingsTest : ::testing::Test {
    FakeBackend backend;
    VashtelServicesBindings bindings{*backend.moduleCalls};
    std::vector<std::string> busy;
    std::vector<std::string> errors;

    void SetUp() override {
        bindings.OnCallModule = [this](bool show, bool spin) { busy.push_back(fmt::format("{}:{}", show, spin)); };
        bindings.OnError = [this](const std::string& text) { errors.push_back(text); };
    }
    // Answers the endpoint from a list of answers in turn; an empty body stands for no answer.
    void Script(const std::string& endpoint, std::vector<HttpResponse> answers) {
        // The handler outlives this function and is called once per request, so the queue is
        // shared and keeps its place between calls.
        auto queue = std::make_shared<std::vector<HttpResponse>>(std::move(answers));
        backend.Module(endpoint, [queue](const HttpRequest&) {
            HttpResponse next = queue->front();
            // The last answer is never removed and so repeats for every later request; a list with
            // one empty answer makes all attempts fail.
            if (queue->size() > 1) queue->erase(queue->begin());
            if (next.status == 0) FakeHttp::Unreachable();
            return next;
        });
    }
    static HttpResponse Refusal(const std::string& text) {
        return FakeHttp::Json({{"reason", "ScriptError"}, {"message", text}}, 422);
    }
};

// Both markers must be there and in order. Nothing between them gives an empty string, which is
// not the same as the nullopt for missing or reversed markers.
TEST(MarkedText, TakesWhatLiesBetweenTheFirstMarkers) {
    struct Case {
        const char* message;
        std::optional<std::string> text;
    } cases[] = {
        {"call failed: <zvq>NotEnoughCoins</zvq> detail", "NotEnoughCoins"},
        {"<zvq></zvq>", ""},
        {"</zvq>wrong order<zvq>", std::nullopt},
        {"<zvq>only one marker", std::nullopt},
        {"no markers at all", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(VashtelServicesBindings::MarkedText(c.message), c.text) << c.message;
}

TEST_F(BindingsTest, TwoLostAnswersThenASuccessIsOneCallWithOneRequestId) {
    Script("MatchMaking", {{}, {}, FakeHttp::Json({{"items", nlohmann::json::array()}})});
    double start = Scheduler::RealTime();
    auto task = bindings.MatchMaking(4);
    Drive(task);
    ASSERT_TRUE(task.IsDone());
    EXPECT_FALSE(task.HasFailed());
    // The waits around the two lost answers add up to about two seconds of scheduler time.
    EXPECT_NEAR(Scheduler::RealTime() - start, 2.0, 0.11);
    // The pair is show and spin. The indicator goes up once and down once for the whole call, not
    // for each attempt, and spin keeps its value in both.
    EXPECT_EQ(busy, (std::vector<std::string>{"true:true", "false:true"}));
    auto requests = backend.http.To("MatchMaking");
    ASSERT_EQ(requests.size(), 3u);
    auto id = requests[0]->headers;
    auto idOf = [](const HttpRequest* request) {
        for (const auto& [name, value] : request->headers)
            if (name == "X-Request-Id") return value;
        return std::string();
    };
    EXPECT_EQ(idOf(requests[0]).size(), 32u);
    EXPECT_EQ(idOf(requests[1]), idOf(requests[0]));
    EXPECT_EQ(idOf(requests[2]), idOf(requests[0]));
    EXPECT_TRUE(errors.empty());
}

TEST_F(BindingsTest, EveryCallHasItsOwnRequestId) {
    backend.ModuleAnswer("SetCurrentFighter", "");
    auto first = bindings.SetCurrentFighter(0);
    auto second = bindings.SetCurrentFighter(1);
    auto requests = backend.http.To("SetCurrentFighter");
    ASSERT_EQ(requests.size(), 2u);
    // This comparison relies on the request id being the last header.
    EXPECT_NE(requests[0]->headers.back().second, requests[1]->headers.back().second);
}

TEST_F(BindingsTest, AScriptErrorIsReportedOnceAndTheCallFails) {
    Script("UpgradeWeapon", {Refusal("<zvq>NotEnoughMetals</zvq>")});
    auto task = bindings.UpgradeWeapon(0, "w1");
    Drive(task);
    ASSERT_TRUE(task.HasFailed());
    // Reading the result throws the failure again, while the error hook gets only the text between
    // the markers.
    EXPECT_THROW(task.Result(), NoAnswerError);
    EXPECT_EQ(errors, std::vector<std::string>{"NotEnoughMetals"});
    EXPECT_EQ(backend.http.To("UpgradeWeapon").size(), 1u);
    EXPECT_EQ(busy, (std::vector<std::string>{"true:false", "false:false"}));
}

TEST_F(BindingsTest, ACallWithoutAnswerRecordFailsWhenEveryAttemptFailed) {
    Script("DeletePlayerData", {{}});
    auto task = bindings.DeletePlayerData();
    Drive(task);
    ASSERT_TRUE(task.HasFailed());
    // No message came back to take a marked text from, so the hook gets the general text, once for
    // the three attempts.
    EXPECT_THROW(task.Result(), ModuleCallError);
    EXPECT_EQ(backend.http.To("DeletePlayerData").size(), 3u);
    EXPECT_EQ(errors, std::vector<std::string>{"UNKNOW"});
    EXPECT_EQ(busy.back(), "false:false");
    EXPECT_EQ(busy.size(), 2u);
}

TEST_F(BindingsTest, AnAnswerOfTheWrongShapeFailsWithUnknown) {
    // The bodies go wrong in different ways: one is not JSON, one has text in place of the stats,
    // and one is an array where an object is expected.
    for (std::string body : {"not json", R"({"stats": "many"})", R"([1, 2])"}) {
        // Cleared so that each body has to cause its own single report; busy keeps growing, so
        // only its last entry is checked.
        errors.clear();
        Script("GetFighterStats", {FakeHttp::Text(body)});
        auto task = bindings.GetFighterStats(1, 4);
        Drive(task);
        EXPECT_TRUE(task.HasFailed()) << body;
        EXPECT_EQ(errors, std::vector<std::string>{"UNKNOW"}) << body;
        EXPECT_EQ(busy.back(), "false:false");
    }
}

TEST_F(BindingsTest, TextAnswersAndArgumentsTravelAsTheyAre) {
    backend.ModuleAnswer("GetFighterRandomName", "Tovrin the Bold");
    auto name = bindings.GetFighterRandomName("en");
    ASSERT_TRUE(name.IsDone());
    EXPECT_EQ(name.Result(), "Tovrin the Bold");

    backend.ModuleAnswer("EquipSpirit", nlohmann::json::object());
    auto spirit = bindings.EquipSpirit(2, std::nullopt);
    // The body is compared as raw text, so key order counts, and a missing spirit has to be sent
    // as null and not left out.
    EXPECT_EQ(backend.http.To("EquipSpirit").back()->body, R"({"fighterIdx":2,"spiritId":null})");

    backend.ModuleAnswer("CreateFighter", nlohmann::json::object());
    // The six numbers all differ, so two arguments in the wrong order would show in the body.
    auto created = bindings.CreateFighter("Ana", 1, 2, 3, 4, 5, 6);
    EXPECT_EQ(
        backend.http.To("CreateFighter").back()->body,
        R"({"Name":"Ana","ClassType":1,"SpecieIdx":2,"Color1Idx":3,"Color2Idx":4,"EditablePartIdx":5,"StatsSeed":6})");
}

}  // namespace
}  // namespace vashtel
