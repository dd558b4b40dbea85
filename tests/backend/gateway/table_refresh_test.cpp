/*
 * Checks how the client keeps its table files in step with the server. A refresh reads the
 * server's hash list, compares it with the local list and the files on disk, fetches the tables
 * that differ in one read, and records the hashes of those it wrote. The fixture serves tables
 * together with their hashes and counts the reads the fake received. The last test covers the
 * version comparison on its own.
 */
#include "backend/gateway/table_refresh.h"

#include "backend/tables/table_cache.h"
#include "fake_backend.h"
#include "platform/core/file_io.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

using testing::FakeBackend;
using testing::FakeHttp;

// The game-data item of a server with some tables, and the refresh run against it.
struct RefreshTest : ::testing::Test {
    FakeBackend backend;

    void SetUp() override {
        Serve("Weapons", R"({"data":[{"ID":"w1","Levels":[{"Damage":3}]}]})", "h1");
        Serve("Statics", R"({"MinVersion":"1.2.9","EnergyPerBattle":4})", "h2");
        Serve("News", R"({"data":[]})", "h3");
    }
    // Sets a table and its hash together, replacing an existing row in place so that the list
    // keeps its order; the expected fetch order in the tests follows from it. Before the first row
    // the list is a JSON null, over which the loop runs zero times and which push_back turns into
    // an array.
    void Serve(const std::string& name, const std::string& table, const std::string& hash) {
        backend.gameData[name] = nlohmann::json::parse(table);
        auto& rows = backend.gameData["Hashes"]["data"];
        for (auto& row : rows) {
            if (row["key"] == name) {
                row["value"] = hash;
                return;
            }
        }
        rows.push_back({{"key", name}, {"value", hash}});
    }
    void Refresh() {
        auto task = CacherVersionData::Initialize(false);
        // The fake answers during the call, so the refresh is finished without any scheduler step.
        ASSERT_TRUE(task.IsDone());
        task.Result();
    }
    // The keys of every table read after the hash list.
    std::vector<std::vector<std::string>> TableReads() const {
        std::vector<std::vector<std::string>> reads;
        for (const auto* request : backend.http.To("cloud-save/game-data")) {
            auto keys = nlohmann::json::parse(request->body)["keys"].get<std::vector<std::string>>();
            // The read of the hash list itself goes to the same address and is told apart by its
            // single key.
            if (keys != std::vector<std::string>{"Hashes"}) reads.push_back(keys);
        }
        return reads;
    }
    // Needs the local list on disk, so call it only after a refresh that got the hash list.
    static nlohmann::json LocalList() {
        return nlohmann::json::parse(*ReadFileWhole(TableFolder::FileOf("localCache")));
    }
};

TEST_F(RefreshTest, AFirstStartFetchesEveryTableInOneReadAndRecordsTheList) {
    Refresh();
    EXPECT_EQ(TableReads(), (std::vector<std::vector<std::string>>{{"Weapons", "Statics", "News"}}));
    EXPECT_EQ(LocalList(), backend.gameData["Hashes"]);
    EXPECT_EQ(CacheableData<Statics>::Instance().EnergyPerBattle, 4);
    EXPECT_EQ(CacheableData<Statics>::Instance().MaxEnergy, 30) << "a field the file lacks keeps its default";
    // Drops the instance in memory so that the lookup below works on a newly built one.
    CacheableData<Weapons>::ClearInstance();
    EXPECT_EQ(CacheableData<Weapons>::Instance().GetLevelByIdAndLvl("w1", 1)->Damage, 3);
}

TEST_F(RefreshTest, OnlyChangedMissingOrDamagedTablesAreFetchedAgain) {
    Refresh();
    // Forgets the requests of the first refresh, so that the reads counted next belong to the
    // second one alone.
    backend.http.sent.clear();
    Refresh();
    EXPECT_TRUE(TableReads().empty()) << "an unchanged set costs one read of the hashes";

    // Three separate reasons to fetch: Weapons has a new hash, News has lost its file, and Statics
    // holds cut-off JSON under an unchanged hash. A matching hash alone is therefore not enough to
    // skip a table.
    Serve("Weapons", R"({"data":[]})", "h1b");
    std::filesystem::remove(TableFolder::FileOf("News"));
    WriteFileWhole(TableFolder::FileOf("Statics"), "{\"MinVersion\": ");
    backend.http.sent.clear();
    Refresh();
    EXPECT_EQ(TableReads(), (std::vector<std::vector<std::string>>{{"Weapons", "Statics", "News"}}));
    EXPECT_EQ(CacheableData<Statics>::Instance().MinVersion, std::optional<std::string>("1.2.9"));
}

TEST_F(RefreshTest, AFailedDownloadRecordsOnlyWhatWasWritten) {
    Refresh();
    Serve("Weapons", R"({"data":[]})", "h1b");
    Serve("Skills", R"({"data":[]})", "h4");
    // The server lists the new table but its download brings only one of the two.
    backend.gameData.erase("Skills");
    Refresh();
    auto keys = LocalList()["data"];
    std::vector<std::string> recorded;
    for (const auto& row : keys)
        recorded.push_back(row["key"].get<std::string>() + "=" + row["value"].get<std::string>());
    // Skills is left out because no data came for it, so the next refresh still sees it as missing
    // and asks again.
    EXPECT_EQ(recorded, (std::vector<std::string>{"Weapons=h1b", "Statics=h2", "News=h3"}));

    backend.http.routes["cloud-save/game-data"] = [this](const HttpRequest& request) {
        auto keys = nlohmann::json::parse(request.body)["keys"];
        // Lets the hash list through and fails only the table reads, so the refresh knows what
        // changed but cannot get it.
        if (keys.size() == 1 && keys[0] == "Hashes")
            return FakeHttp::Json({{"items", {{"Hashes", backend.gameData["Hashes"]}}}});
        return FakeHttp::Json({{"code", "ServerError"}, {"message", "down"}}, 500);
    };
    Serve("News", R"({"data":[]})", "h3b");
    Refresh();
    // Of the three recorded rows Weapons and Statics stay. The News row goes, since its old hash
    // no longer matches and no new file was written.
    EXPECT_EQ(LocalList()["data"].size(), 2u) << "News is not marked current after a failed download";
}

TEST_F(RefreshTest, TableNamesThatAreNotPlainAreRefused) {
    // A table's name becomes a file name in the table folder, so separators and dots are refused.
    // "localCache" looks plain but is the name of the local list, which a table of that name would
    // overwrite.
    for (std::string name : {"../../escape", "a/b", "", "localCache", "x.json"}) Serve(name, "{}", "evil");
    Refresh();
    EXPECT_EQ(TableReads(), (std::vector<std::vector<std::string>>{{"Weapons", "Statics", "News"}}));
    EXPECT_FALSE(std::filesystem::exists(TableFolder::Get() / ".." / ".." / "escape.json"));
}

TEST_F(RefreshTest, AMissingHashListEndsTheRefreshWithAnError) {
    backend.http.routes["cloud-save/game-data"] = [](const HttpRequest&) -> HttpResponse { FakeHttp::Unreachable(); };
    auto task = CacherVersionData::Initialize(false);
    ASSERT_TRUE(task.IsDone());
    EXPECT_TRUE(task.HasFailed());
    // Without a server list nothing may be recorded, or later starts would compare against a list
    // that describes no files.
    EXPECT_FALSE(std::filesystem::exists(TableFolder::FileOf("localCache")));
}

TEST(CompareVersions, ComparesNumberByNumber) {
    struct Case {
        const char* app;
        const char* minimum;
        std::optional<int> order;
    } cases[] = {
        {"1.2.10", "1.2.9", 1},     {"1.2", "1.2.0.0", 0},          {"0.9", "1.0", -1},
        {"1", "1.0", std::nullopt}, {"1.2.x", "1.0", std::nullopt}, {"1.2.3", "", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(CompareVersions(c.app, c.minimum), c.order) << c.app << " " << c.minimum;
}

}  // namespace
}  // namespace vashtel
