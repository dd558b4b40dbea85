#pragma once

#include "backend/records/enums.h"
#include "platform/core/date_time.h"
#include "platform/core/record.h"

#include <string>
#include <string_view>
#include <vector>

namespace vashtel {

class Preferences;

// The skills that exist, with the class each belongs to (All for every class).
struct Skills {
    struct Skill {
        std::string ID;
        bool Active = false;
        vashtel::Rarity Rarity = vashtel::Rarity::Common;
        vashtel::ClassType ClassType = vashtel::ClassType::All;

        static constexpr auto Fields() {
            return std::tuple{Field("ID", &Skill::ID), Field("Active", &Skill::Active), Field("Rarity", &Skill::Rarity),
                              Field("ClassType", &Skill::ClassType)};
        }
    };

    std::vector<Skill> data;

    const Skill* GetById(std::string_view id) const;

    static constexpr auto Fields() { return std::tuple{Field("data", &Skills::data)}; }
};

// The species, addressed by their position; FileName names their figures and skins.
struct Species {
    struct Specie {
        int Idx = 0;
        bool Active = false;
        std::string Name;
        std::string FileName;
        vashtel::ClassType ClassType = vashtel::ClassType::None;
        bool Creator = false;
        std::vector<std::string> Skins;

        static constexpr auto Fields() {
            return std::tuple{Field("Idx", &Specie::Idx),
                              Field("Active", &Specie::Active),
                              Field("Name", &Specie::Name),
                              Field("FileName", &Specie::FileName),
                              Field("ClassType", &Specie::ClassType),
                              Field("Creator", &Specie::Creator),
                              Field("Skins", &Specie::Skins)};
        }
    };

    std::vector<Specie> data;

    // The row at a position, or none outside the table.
    static const Specie* GetByIdx(int idx);
    // The active species of a class, in table order.
    static std::vector<const Specie*> GetSpeciesByClassType(vashtel::ClassType classType);

    static constexpr auto Fields() { return std::tuple{Field("data", &Species::data)}; }
};

// The skins a species can wear.
struct Attires {
    struct Attire {
        std::string ID;
        bool Active = false;
        int Specie = 0;
        vashtel::Rarity Rarity = vashtel::Rarity::Common;

        static constexpr auto Fields() {
            return std::tuple{Field("ID", &Attire::ID), Field("Active", &Attire::Active),
                              Field("Specie", &Attire::Specie), Field("Rarity", &Attire::Rarity)};
        }
    };

    std::vector<Attire> data;

    // Only active attires count for both lookups.
    static const Attire* GetById(std::string_view id);
    static std::vector<const Attire*> GetAttiresBySpecie(int specie);

    static constexpr auto Fields() { return std::tuple{Field("data", &Attires::data)}; }
};

// The league tiers ("L{league}T{tier}") with their weekly shares and season rewards.
struct Leagues {
    struct Tier {
        std::string ID;
        float Promote = 0;
        float Descent = 0;
        int T1RewardType = 0, T1Lootbox = 0, T1Amount = 0;
        int T2RewardType = 0, T2Lootbox = 0, T2Amount = 0;
        int T3RewardType = 0, T3Lootbox = 0, T3Amount = 0;
        int ProRewardType = 0, ProLootbox = 0, ProAmount = 0;

        static constexpr auto Fields() {
            return std::tuple{Field("ID", &Tier::ID),
                              Field("Promote", &Tier::Promote),
                              Field("Descent", &Tier::Descent),
                              Field("T1RewardType", &Tier::T1RewardType),
                              Field("T1Lootbox", &Tier::T1Lootbox),
                              Field("T1Amount", &Tier::T1Amount),
                              Field("T2RewardType", &Tier::T2RewardType),
                              Field("T2Lootbox", &Tier::T2Lootbox),
                              Field("T2Amount", &Tier::T2Amount),
                              Field("T3RewardType", &Tier::T3RewardType),
                              Field("T3Lootbox", &Tier::T3Lootbox),
                              Field("T3Amount", &Tier::T3Amount),
                              Field("ProRewardType", &Tier::ProRewardType),
                              Field("ProLootbox", &Tier::ProLootbox),
                              Field("ProAmount", &Tier::ProAmount)};
        }
    };

    std::vector<Tier> data;

    static const Tier* GetById(std::string_view id);

    static constexpr auto Fields() { return std::tuple{Field("data", &Leagues::data)}; }
};

// The news items with their texts and display window (UTC text that compares in order).
struct News {
    struct New {
        std::string ID;
        std::string Title_en, Body_en, Title_es, Body_es, Title_fr, Body_fr;
        std::string Starts;
        std::string Ends;

        static constexpr auto Fields() {
            return std::tuple{Field("ID", &New::ID),           Field("Title_en", &New::Title_en),
                              Field("Body_en", &New::Body_en), Field("Title_es", &New::Title_es),
                              Field("Body_es", &New::Body_es), Field("Title_fr", &New::Title_fr),
                              Field("Body_fr", &New::Body_fr), Field("Starts", &New::Starts),
                              Field("Ends", &New::Ends)};
        }
    };

    std::vector<New> data;

    // The news shown at a moment, all of them or only those not read yet; read ids live in the
    // preference "NewsReaded".
    static std::vector<const New*> GetByDate(DateTime date);
    static std::vector<const New*> GetUnreadedByDate(DateTime date, const Preferences& preferences);
    static void AddReadedNew(const std::string& id, Preferences& preferences);

    static constexpr auto Fields() { return std::tuple{Field("data", &News::data)}; }
};

}  // namespace vashtel
