#include "platform/core/type.h"
#include "platform/core/record.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

struct Vault : Trackable {
    int Coins = 0;
    std::string Title;
    Signal<> Changed;
    int backs = 0;
    std::string lastPicked;

    int Total() const { return Coins * 2; }
    void OnBack() { ++backs; }
    void OnPick(std::string item) { lastPicked = std::move(item); }

    static void Describe(Type<Vault>& type) {
        type.Property("Coins", &Vault::Coins)
            .Property("Title", &Vault::Title)
            .Property("Total", &Vault::Total)
            .Watch("Coins", &Vault::Changed)
            .Method("OnBack", &Vault::OnBack)
            .Method("OnPick", &Vault::OnPick)
            .Event("Changed", &Vault::Changed);
    }
};

struct BigVault : Vault {
    bool Locked = false;
    static void Describe(Type<BigVault>& type) { type.Property("Locked", &BigVault::Locked); }
};

TEST(Type, DescribesPropertiesMethodsAndEventsThroughBases) {
    Types::Register<Vault>("Vault");
    const TypeInfo& big = Types::Register<BigVault, Vault>("BigVault");
    EXPECT_EQ(Types::Find("BigVault"), &big);
    EXPECT_TRUE(big.IsA(Types::Of<Vault>()));

    auto object = big.Create();
    auto& vault = static_cast<BigVault&>(*object);
    const PropertyInfo* coins = big.FindProperty("Coins");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->kind, ValueKind::Int);
    EXPECT_TRUE(coins->parse(vault, "12"));
    EXPECT_FALSE(coins->parse(vault, "12x"));
    EXPECT_EQ(vault.Coins, 12);
    EXPECT_EQ(std::get<std::int64_t>(big.FindProperty("Total")->get(vault)), 24);
    EXPECT_FALSE(big.FindProperty("Total")->writable);
    EXPECT_TRUE(big.FindProperty("Locked")->parse(vault, "true"));
    EXPECT_EQ(big.FindProperty("Missing"), nullptr);

    int watched = 0;
    Connection watch = coins->watch(vault, [&] { ++watched; });
    vault.Changed();
    EXPECT_EQ(watched, 1);

    big.FindMethod("OnBack")->invoke(vault, {});
    Value item = std::string("katana");
    big.FindMethod("OnPick")->invoke(vault, std::span(&item, 1));
    EXPECT_EQ(vault.backs, 1);
    EXPECT_EQ(vault.lastPicked, "katana");
    EXPECT_NE(big.FindEvent("Changed"), nullptr);
}

TEST(Value, ParsesContentLiterals) {
    Color color;
    EXPECT_TRUE(ParseColor("#FFC145", color));
    EXPECT_FLOAT_EQ(color.g, 0xC1 / 255.0f);
    EXPECT_TRUE(ParseColor("#1E143380", color));
    EXPECT_NEAR(color.a, 0.5f, 0.01f);
    EXPECT_FALSE(ParseColor("FFC145", color));
    Vec2 v;
    EXPECT_TRUE(ParseVec2("900 620", v));
    EXPECT_EQ(v, Vec2(900, 620));
    EXPECT_FALSE(ParseVec2("900,620", v));
    EXPECT_TRUE(CanConvert(ValueKind::Int, ValueKind::String));
    EXPECT_FALSE(CanConvert(ValueKind::String, ValueKind::Int));
}

struct Wallet {
    std::string Name;
    long Coins = 5;
    std::vector<int> Slots;
    static constexpr auto Fields() {
        return std::tuple{Field("Name", &Wallet::Name), Field("Coins", &Wallet::Coins), Field("Slots", &Wallet::Slots)};
    }
};

struct House {
    Wallet Purse;
    int Level = 1;
    static constexpr auto Fields() { return std::tuple{Field("Purse", &House::Purse), Field("Level", &House::Level)}; }
};

TEST(Record, ReadsWritesAndKeepsMissingFields) {
    House house;
    nlohmann::json::parse(R"({"Purse": {"Name": "Emberleaf", "Slots": [1, 2]}, "Unknown": 3})").get_to(house);
    EXPECT_EQ(house.Purse.Name, "Emberleaf");
    EXPECT_EQ(house.Purse.Coins, 5);
    EXPECT_EQ(house.Purse.Slots, (std::vector<int>{1, 2}));
    nlohmann::json written = house;
    EXPECT_EQ(written["Level"], 1);
    EXPECT_EQ(written["Purse"]["Coins"], 5);
    EXPECT_THROW(nlohmann::json::parse(R"({"Level": "high"})").get_to(house), nlohmann::json::exception);

    House copy;
    CopyFields(copy, house);
    EXPECT_EQ(copy.Purse.Name, "Emberleaf");
}

}  // namespace
}  // namespace vashtel
