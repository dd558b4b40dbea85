/*
 * Turns the shipped JSON pool into practice opponents and draws some of them as a match-making
 * answer, so a search can be filled without the server. LoadBotPool reads the file and hands its
 * text to ReadBotPool; DrawBots then takes that pool by value and uses up its own copy.
 */
#include "lobby/screens/local_bots.h"

#include "platform/core/file_io.h"
#include "platform/scene/content.h"

#include <nlohmann/json.hpp>

namespace vashtel {

std::vector<LocalBot> ReadBotPool(std::string_view text) {
    nlohmann::json root = nlohmann::json::parse(text);
    std::vector<LocalBot> pool;
    // Members read with at() are required and throw when absent; those read with value() or after
    // contains() are optional.
    for (const nlohmann::json& entry : root.at("bots")) {
        LocalBot bot;
        const nlohmann::json& dojo = entry.at("dojo");
        bot.dojo.Name = dojo.at("Name").get<std::string>();
        bot.dojo.Banner = dojo.value("Banner", std::vector<int>{});
        const nlohmann::json& fighter = entry.at("fighter");
        FighterData& f = bot.fighter;
        f.Name = fighter.at("Name").get<std::string>();
        f.Level = fighter.value("Level", 1);
        if (fighter.contains("CharacterData")) FromJson(fighter["CharacterData"], f.CharacterData);
        f.Stats = fighter.at("Stats").get<StatArray>();
        // The fill comes first, so a fighter without tiers keeps 1 in every slot.
        f.Tiers.fill(1);
        if (fighter.contains("Tiers")) f.Tiers = fighter["Tiers"].get<StatArray>();
        pool.push_back(std::move(bot));
    }
    return pool;
}

std::vector<LocalBot> LoadBotPool() {
    auto text = ReadFileWhole(Content::Path("catalogs/bots.json"));
    if (!text) throw std::runtime_error("the practice opponents are missing");
    return ReadBotPool(*text);
}

MatchMakingResponse DrawBots(std::vector<LocalBot> pool, int count, RandomSource& random) {
    MatchMakingResponse answer;
    // The list exists even when nothing is drawn, so an empty pool gives an empty list, not an
    // absent one.
    answer.items.emplace();
    // With a pool of 3 and a count of 5, the loop stops after 3 bots.
    for (int i = 0; i < count && !pool.empty(); ++i) {
        auto at = pool.begin() + random.Range(0, int(pool.size()));
        // The bot is moved out before its slot is erased; erasing is what keeps one entry from
        // being drawn twice.
        LocalBot bot = std::move(*at);
        pool.erase(at);
        std::string weapon(kBotWeapons[random.Range(0, int(std::size(kBotWeapons)))]);

        MatchMakingItem item;
        DojoData& dojo = item.dojo.emplace();
        dojo.Name = bot.dojo.Name;
        dojo.Banner = bot.dojo.Banner;
        FighterData& fighter = item.fighter.emplace();
        fighter.Id = bot.fighter.Name.value_or("") + "_bot";
        fighter.Idx = 0;
        fighter.Name = bot.fighter.Name;
        fighter.CharacterData = bot.fighter.CharacterData;
        fighter.Level = bot.fighter.Level;
        fighter.Stats = bot.fighter.Stats;
        fighter.Tiers = bot.fighter.Tiers;
        fighter.Weapons = {LeveledItem{.id = weapon, .lvl = 1}};
        fighter.EquippedWeapons = fighter.Weapons;
        answer.items->push_back(std::move(item));
    }
    return answer;
}

}  // namespace vashtel
