#pragma once

#include "backend/records/nullable.h"
#include "platform/core/record.h"
#include "platform/core/task.h"

#include <vector>

namespace vashtel {

// The game's global constants; a field the file lacks keeps the default below.
struct Statics {
    // One roster slot: its gem price, the house level that unlocks it and the release amount shown.
    struct Slot {
        int price = 0;
        int level = 0;
        int release = 0;

        static constexpr auto Fields() {
            return std::tuple{Field("price", &Slot::price), Field("level", &Slot::level),
                              Field("release", &Slot::release)};
        }
    };

    // How energy or league tickets are refilled by adverts and by gems.
    struct BuyResource {
        int MaxAdsPerDay = 0;
        int AmountByAd = 0;
        int MaxBuysPerDay = 0;
        int AmountByBuy = 0;
        int BuyCost = 0;

        static constexpr auto Fields() {
            return std::tuple{Field("MaxAdsPerDay", &BuyResource::MaxAdsPerDay),
                              Field("AmountByAd", &BuyResource::AmountByAd),
                              Field("MaxBuysPerDay", &BuyResource::MaxBuysPerDay),
                              Field("AmountByBuy", &BuyResource::AmountByBuy), Field("BuyCost", &BuyResource::BuyCost)};
        }
    };

    // The range of one stat-upgrade roll for a stat tier.
    struct UpgradeRange {
        int min = 0;
        int max = 0;

        static constexpr auto Fields() {
            return std::tuple{Field("min", &UpgradeRange::min), Field("max", &UpgradeRange::max)};
        }
    };

    int InitialCoins = 0;
    int InitialGems = 0;
    int MaxEnergy = 30;
    int EnergyRegenerationRate = 12;
    int EnergyPerBattle = 5;
    int MaxTicketsPerDay = 6;
    std::vector<Slot> Slots;
    NullableString MinVersion;
    NullableString AppleStoreURL;
    NullableString AndroidStoreURL;
    NullableString QuillonStoreURL;
    BuyResource BuyEnergy;
    BuyResource BuyTickets;
    std::vector<UpgradeRange> TierUpgradeRanges;

    // The forced-update gate: an app older than MinVersion sends the player to the store and quits.
    static Task<> CheckVersion();

    static constexpr auto Fields() {
        return std::tuple{Field("InitialCoins", &Statics::InitialCoins),
                          Field("InitialGems", &Statics::InitialGems),
                          Field("MaxEnergy", &Statics::MaxEnergy),
                          Field("EnergyRegenerationRate", &Statics::EnergyRegenerationRate),
                          Field("EnergyPerBattle", &Statics::EnergyPerBattle),
                          Field("MaxTicketsPerDay", &Statics::MaxTicketsPerDay),
                          Field("Slots", &Statics::Slots),
                          Field("MinVersion", &Statics::MinVersion),
                          Field("AppleStoreURL", &Statics::AppleStoreURL),
                          Field("AndroidStoreURL", &Statics::AndroidStoreURL),
                          Field("QuillonStoreURL", &Statics::QuillonStoreURL),
                          Field("BuyEnergy", &Statics::BuyEnergy),
                          Field("BuyTickets", &Statics::BuyTickets),
                          Field("TierUpgradeRanges", &Statics::TierUpgradeRanges)};
    }
};

}  // namespace vashtel
