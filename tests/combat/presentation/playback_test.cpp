/*
 * Fights 300 generated combats with the game's real rules, plays each record on the stage and
 * requires both to agree on the fighters after each turn. FightMaker builds the pairs from fixed
 * seeds, SnapshotTurn stores the fight's own state as turns begin, and the two Of overloads reduce
 * fight and stage to the same Seen value. SnapshotTurn has to be registered before the altered
 * combat tree is loaded, since that tree names it. Two shorter tests check that broken records are
 * refused and that the skills' animations exist.
 */
#include "backend/catalogs/catalogs.h"
#include "combat/presentation/combat_visualizer.h"
#include "game_combat.h"
#include "platform/behavior/basic_tasks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace vashtel {
namespace {

// What the player must see of one fighter after a turn.
struct Seen {
    int health = 0;
    std::string weapon;
    int weaponsLeft = 0;
    int spiritStrikes = 0;
    // The defaulted comparison covers the four fields and also provides the != that the turn check
    // uses.
    bool operator==(const Seen&) const = default;
};

// GoogleTest prints a Seen through this when an EXPECT_EQ fails, and the mismatch text uses it
// too.
std::ostream& operator<<(std::ostream& out, const Seen& seen) {
    return out << "{health " << seen.health << ", weapon " << seen.weapon << ", left " << seen.weaponsLeft
               << ", spirit " << seen.spiritStrikes << "}";
}

// A desperate summon strikes with a spent spirit, whose count the fight takes below zero; the player
// sees none left either way.
Seen Of(const SerializedCombatCharacter& fighter) {
    // The values fill Seen by position, so their order must follow its fields. A count of -1
    // becomes 0 here, and a fighter without a spirit also gives 0.
    return {std::max(0, fighter.CurrentHealth), fighter.currentWeaponLevel().ID,
            static_cast<int>(fighter.EquippedWeapons.size()),
            fighter.EquippedSpirit ? std::max(0, fighter.EquippedSpirit->NumAttacks) : 0};
}

// The stage keeps health below zero, as the HUD shows it at none.
Seen Of(const CharacterBehaviour& fighter) {
    // An absent weapon id is compared as an empty string. The spirit count is not clamped on this
    // side, so a negative one on the stage shows up as a mismatch.
    return {std::max(0, fighter.CurrentHealth), fighter.currentWeapon.id.value_or(""),
            static_cast<int>(fighter.equippedWeapons.size()), fighter.SpiritAttacks};
}

// The fight's own state of both fighters at the start of each turn, taken by a step that the test
// puts before the turn is opened.
std::vector<std::pair<Seen, Seen>>& Snapshots() {
    // Shared state between the step, which the tree creates by name, and the test that reads it.
    // It keeps growing until cleared, so it must be emptied before each fight.
    static std::vector<std::pair<Seen, Seen>> snapshots;
    return snapshots;
}

class SnapshotTurn : public BehaviorTask {
public:
    void OnStart() override {
        auto& host = Context<SerializedCombatBehaviour>();
        Snapshots().emplace_back(Of(host.SerializedChar1()), Of(host.SerializedChar2()));
    }
};

// A file that cannot be opened gives an empty string. The test then stops at its search for the
// WhoAttack tag.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Playback : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterBehaviorTypes();
        RegisterPresentationTypes();
        Types::Register<SnapshotTurn, BehaviorTask>("SnapshotTurn");
        content_ = &testing::GameCombat::Get();
        LoadCatalogs(ProjectRoot() / "content" / "catalogs");
    }
    // Each call loads the tree anew, so no playback state passes from one fight to the next.
    std::unique_ptr<CombatVisualizer> Visualizer() const {
        return std::make_unique<CombatVisualizer>(
            content_->tables, content_->skills,
            BehaviorTree::LoadFile(ProjectRoot() / "content" / "trees" / "playback.xml"));
    }

    static const testing::GameCombat* content_;
};
const testing::GameCombat* Playback::content_ = nullptr;

// Fighters of every species, with weapons, spirits and skills drawn from all that exist, and ids of
// which one holds the other.
struct FightMaker {
    // The fixed seed makes the same fighters on each run. The lists hold pointers into the
    // content's tables, so those must stay alive and unchanged as long as the maker is used.
    explicit FightMaker(const testing::GameCombat& content) : content(content), random(11) {
        for (const auto& weapon : content.tables.weapons.data) {
            // A weapon without levels has to stay out because Make draws a level from 1 to the
            // number of levels, a range that would be empty.
            if (weapon.ID != CombatTables::kKnucklesId && !weapon.Levels.empty()) weapons.push_back(&weapon);
        }
        for (const auto& spirit : content.tables.spirits.data) {
            if (!spirit.Levels.empty()) spirits.push_back(&spirit);
        }
        for (const SkillData& skill : content.skills.Entries()) skills.emplace_back(skill.skillID());
    }

    // Picks by n walk through the lists evenly, while the random picks mix them. All draws come
    // from one sequence, so adding, removing or reordering one changes the fighters made after it,
    // and with them which cases the 300 fights contain.
    std::shared_ptr<FighterData> Make(int n, std::string id) {
        // The skills whose steps change what the stage shows come up often.
        static const std::vector<std::string> kStaged = {
            "Theft",           "Plea",           "Confusion",       "Recycling",
            "DesperateSummon", "PerfectLunge",   "TreacherousBlow", "BrutalOnslaught",
            "Instinct",        "ActionReaction", "Beverage",        "Sturdiness",
            "KeenEye",         "Ironclad",       "PerfectGuard"};
        std::vector<std::string> chosen;
        // Skips a skill that is already chosen. A fighter therefore has at most six skills and
        // often fewer.
        auto add = [&](const std::string& skill) {
            if (std::ranges::find(chosen, skill) == chosen.end()) chosen.push_back(skill);
        };
        // Fifteen skills are listed and the test makes 600 fighters, so each of them is given out
        // at least 40 times whatever the dice say.
        add(kStaged[static_cast<std::size_t>(n) % kStaged.size()]);
        add(kStaged[static_cast<std::size_t>(random.Range(0, static_cast<int>(kStaged.size()) - 1))]);
        add(skills[static_cast<std::size_t>(n) % skills.size()]);
        for (int i = 0; i < 3; ++i)
            add(skills[static_cast<std::size_t>(random.Range(0, static_cast<int>(skills.size()) - 1))]);
        auto fighter = Grown(std::move(id), random.Range(1, 30), std::move(chosen));
        // Gives 0 to 8, the indices that Validate accepts when it is told there are 9 species.
        fighter->CharacterData.SpecieIdx = n % 9;
        fighter->EquippedWeapons.clear();
        const int count = random.Range(0, 3);
        for (int i = 0; i < count; ++i) {
            // The step of three gives neighbours different weapons: n = 7 uses places 21 to 23 and
            // n = 8 starts at 24, each wrapped to the size of the list.
            const auto* weapon = weapons[static_cast<std::size_t>(n * 3 + i) % weapons.size()];
            fighter->EquippedWeapons.push_back({weapon->ID, random.Range(1, static_cast<int>(weapon->Levels.size()))});
        }
        // Every fifth fighter, n = 4, 9, 14 and so on, goes without a spirit, so that case is
        // played as well.
        if (n % 5 != 4) {
            const auto* spirit = spirits[static_cast<std::size_t>(n) % spirits.size()];
            fighter->EquippedSpirit = {spirit->ID, random.Range(1, static_cast<int>(spirit->Levels.size()))};
        }
        return fighter;
    }

    // Stats around those of a real fighter of the level: one main stat that grows fast, the other
    // five of the first group slowly, the rest by a point every twenty levels.
    std::shared_ptr<FighterData> Grown(std::string id, int level, std::vector<std::string> skills) {
        auto fighter = std::make_shared<FighterData>();
        // The id is copied here and moved into the name on the next line, so the order matters.
        fighter->Id = id;
        fighter->Name = std::move(id);
        fighter->Level = level;
        fighter->Skills = std::move(skills);
        const int main = random.Range(0, 5);
        for (int i = 0; i < StatCount; ++i) {
            const bool first = i <= static_cast<int>(Stat::SPE);
            const bool hp = i == static_cast<int>(Stat::HP);
            // The level / 20 belongs to the last branch alone. With whole-number division it adds
            // 0 below level 20 and 1 from there up to 30, the highest level drawn.
            int value = hp ? random.Range(120, 200) : first ? random.Range(11, 19) : random.Range(1, 5) + level / 20;
            // At level 30 a main stat gains 15 * 4 = 60, or 15 * 45 = 675 if it is HP, and the
            // others of the first group gain 0 to 18. HP that is not the main stat does not grow
            // with the level.
            if (i == main)
                value += (level / 2) * (hp ? 45 : 4);
            else if (first && !hp)
                value += random.Range(0, level * 3 / 5);
            fighter->Stats[i] = value;
        }
        return fighter;
    }

    const testing::GameCombat& content;
    // Make and Grown treat both bounds as reachable, as in Range(0, size - 1) for an index.
    SeededRolls random;
    std::vector<const Weapons::Weapon*> weapons;
    std::vector<const Spirits::Spirit*> spirits;
    std::vector<std::string> skills;
};

TEST_F(Playback, EveryRecordPlaysToItsEndAndTheStageAgreesAfterEveryTurn) {
    std::string combatTree = ReadFile(content_->tree);
    const auto at = combatTree.find("<WhoAttack/>");
    ASSERT_NE(at, std::string::npos);
    // Inserting at the tag's position puts the step directly before WhoAttack, so the state is
    // stored before the turn has changed anything.
    combatTree.insert(at, "<SnapshotTurn/>");
    auto host = content_->Host(BehaviorTree::LoadText(combatTree));
    SeededRolls equations(21), engineRolls(22);
    host->SetRandom(equations, engineRolls);
    FightMaker maker(*content_);

    std::map<std::string, int> seenCases;
    std::vector<float> seconds, turnsSeen;
    constexpr float kFrame = 1.0f / 60.0f;
    for (int fight = 0; fight < 300; ++fight) {
        SCOPED_TRACE("fight " + std::to_string(fight));
        // Fight 7 pairs "fighter-71" with "fighter-7", so code that matched ids by a part of them
        // would mix the two up.
        const std::string base = "fighter-" + std::to_string(fight);
        auto f1 = maker.Make(2 * fight, base + "1");
        auto f2 = maker.Make(2 * fight + 1, base);
        Snapshots().clear();
        auto record = host->Fight(f1, f2);
        // The snapshots show starts of turns, so the state after the last turn has to be read from
        // the host, before the next fight replaces it.
        const Seen final1 = Of(host->SerializedChar1()), final2 = Of(host->SerializedChar2());
        const auto snapshots = Snapshots();
        const std::size_t turnCount = record->Result->t.size();
        // The turn check reads snapshots by turn number, and this keeps those reads in range.
        // There may be more snapshots than turns.
        ASSERT_GE(snapshots.size(), turnCount);

        // What to look for: the kinds of turn that move weapons, health and spirits in odd ways.
        for (const SerializedTurn& turn : record->Result->t) {
            for (const SerializedSkill& use : turn.ski) ++seenCases[use.id];
            if (turn.sAtk) ++seenCases["spirit"];
            if (turn.eHit) ++seenCases["early"];
            for (const SerializedHit& hit : turn.hits) {
                if (hit.bloc && hit.disa) ++seenCases["blocked disarm"];
                if (hit.cou) ++seenCases["counter"];
                for (const SerializedSkill& use : hit.ski) ++seenCases[use.id];
            }
        }
        if (!record->Result->t.empty()) {
            // Each fight counts for one kind of ending at most, and a spirit's turn is tested
            // first, so it is not also counted as a counter or an early hit.
            const SerializedTurn& last = record->Result->t.back();
            if (last.sAtk)
                ++seenCases["ended by a spirit"];
            else if (!last.hits.empty() && last.hits.back().cou)
                ++seenCases["ended by a counter"];
            else if (last.eHit && last.hits.empty())
                ++seenCases["ended by an early hit"];
        }

        auto visualizer = Visualizer();
        CharacterBehaviour one, two;
        one.InitPos = -4;
        one.CurrentPos = -34;
        two.LocalDirecction = -1;
        two.InitPos = 4;
        two.CurrentPos = 34;
        std::size_t shown = 0;
        std::vector<std::string> mismatches;
        auto check = visualizer->OnTurnShown.Connect([&](const SerializedTurn& turn) {
            ++shown;
            const bool last = shown == turnCount;
            // The state after a turn is the one at the start of the next. With three turns, the
            // first is compared with snapshots[1], the second with snapshots[2] and the third with
            // the final state.
            const Seen want1 = last ? final1 : snapshots[shown].first;
            const Seen want2 = last ? final2 : snapshots[shown].second;
            if (Of(one) != want1 || Of(two) != want2) {
                std::ostringstream text;
                text << "turn " << turn.tNum << ": stage " << Of(one) << " " << Of(two) << ", fight " << want1 << " "
                     << want2;
                // Differences are collected rather than asserted here, so the playback still runs
                // on to its end.
                mismatches.push_back(text.str());
            }
        });
        std::string winner;
        auto finish = visualizer->OnFinishBattle.Connect([&](const std::string& id) { winner = id; });
        visualizer->StartBattle(record, one, two);
        int frames = 0;
        // The limit is 60 * 600 = 36000 frames, ten minutes of stage time, so that a stuck
        // playback fails at the next check instead of looping for ever.
        while (!visualizer->IsFinished() && frames < 60 * 600) {
            visualizer->Update(kFrame);
            ++frames;
        }
        ASSERT_TRUE(visualizer->IsFinished()) << "playback stuck after " << shown << " of " << turnCount << " turns";
        EXPECT_EQ(shown, turnCount);
        // Without a recorded winner an empty id is expected, which is also what the variable holds
        // if the finish event never came.
        EXPECT_EQ(winner, record->Winner.value_or(""));
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(mismatches.empty()) << mismatches.front();
        // A fight without turns raises no turn event, so its check never ran and the stage is
        // compared here.
        if (turnCount == 0) EXPECT_EQ(Of(one), final1);
        seconds.push_back(static_cast<float>(frames) * kFrame);
        turnsSeen.push_back(static_cast<float>(turnCount));
    }

    for (const char* kind : {"Theft", "Recycling", "Plea", "Confusion", "DesperateSummon", "Beverage", "PerfectLunge",
                             "TreacherousBlow", "BrutalOnslaught", "spirit", "early", "counter", "blocked disarm",
                             "ended by a spirit", "ended by a counter", "ended by an early hit"}) {
        // Guards the test's own reach: if a kind stopped occurring, the comparisons above would
        // still pass without testing it. Looking up an absent kind adds it with 0, so it also
        // appears in the printed list.
        EXPECT_GT(seenCases[kind], 0) << kind << " never came up";
    }
    std::ranges::sort(seconds);
    // The values must be sorted before these places mean anything. With 300 fights they are 150,
    // 30 and 270. The figures are printed for the reader and no limit is asserted on them.
    std::printf("playback at speed 1: median %.1f s, tenth %.1f s, ninetieth %.1f s\n", seconds[seconds.size() / 2],
                seconds[seconds.size() / 10], seconds[seconds.size() * 9 / 10]);
    const auto typical = std::ranges::count_if(seconds, [](float s) { return s >= 25 && s <= 60; });
    std::printf("  %.0f%% of them last 25 to 60 s\n", 100.0 * static_cast<double>(typical) / seconds.size());
    std::ranges::sort(turnsSeen);
    std::printf("turns: median %.0f, tenth %.0f, ninetieth %.0f\n", turnsSeen[turnsSeen.size() / 2],
                turnsSeen[turnsSeen.size() / 10], turnsSeen[turnsSeen.size() * 9 / 10]);
    for (const auto& [kind, count] : seenCases) std::printf("  %s: %d\n", kind.c_str(), count);
}

}  // namespace
}  // namespace vashtel

namespace vashtel {
namespace {

// A stored record that cannot be played is refused with its reason, before anything is shown.
TEST_F(Playback, RefusesRecordsItCannotPlay) {
    // The smallest record that passes. One id is again part of the other, so the attacker case can
    // use "b", which lies within "ab" but is no fighter's whole id.
    auto good = [] {
        auto battle = std::make_shared<BattleNetworkResult>();
        battle->Result = std::make_shared<SerializedCombat>();
        battle->Result->f1 = std::make_shared<FighterData>();
        battle->Result->f1->Id = "ab";
        battle->Result->f2 = std::make_shared<FighterData>();
        battle->Result->f2->Id = "a";
        battle->Winner = "a";
        SerializedTurn turn;
        turn.att.id = "a";
        turn.hits.emplace_back();
        battle->Result->t.push_back(turn);
        return battle;
    };
    // If the unspoiled record were refused, the cases below would pass without showing anything.
    ASSERT_FALSE(CombatVisualizer::Validate(*good(), content_->tables, content_->skills, 9));

    const std::vector<std::pair<std::string, std::function<void(BattleNetworkResult&)>>> cases = {
        {"species", [](auto& b) { b.Result->f1->CharacterData.SpecieIdx = 9; }},
        {"weapon", [](auto& b) { b.Result->f2->EquippedWeapons.push_back({std::string("no-such-blade"), 1}); }},
        {"spirit", [](auto& b) { b.Result->f1->EquippedSpirit = {std::string("no-such-spirit"), 1}; }},
        {"skill", [](auto& b) { b.Result->t[0].hits[0].ski.push_back({"Juggling", std::string("a"), nullptr}); }},
        {"no fighter", [](auto& b) { b.Result->f2.reset(); }},
        {"attacker", [](auto& b) { b.Result->t[0].att.id = "b"; }},
        {"same ids", [](auto& b) { b.Result->f1->Id = "a"; }},
        {"winner", [](auto& b) { b.Winner.reset(); }},
        {"spirit strike",
         [](auto& b) {
             b.Result->t[0].sAtk = true;
             b.Result->t[0].hits.clear();
         }},
        {"no spirit to strike", [](auto& b) { b.Result->t[0].sAtk = true; }},
    };
    for (const auto& [name, spoil] : cases) {
        // Each case spoils a record of its own, so a refusal comes from that one change and not
        // from an earlier one.
        auto battle = good();
        spoil(*battle);
        EXPECT_TRUE(CombatVisualizer::Validate(*battle, content_->tables, content_->skills, 9)) << name;
    }
}

}  // namespace
}  // namespace vashtel

namespace vashtel {
namespace {

// A skill's display plays an animation of the fighters' set, so that the figure moves while the skill
// is shown and the skills with an apply event reach it on the figure's own frame.
TEST_F(Playback, EverySkillPlaysAnAnimationTheFiguresHave) {
    for (const SkillData& skill : content_->skills.Entries()) {
        // An ASSERT, because the next check dereferences the behaviour.
        ASSERT_TRUE(skill.skillBehavior) << skill.skillID();
        EXPECT_TRUE(StageTimings::Fighter().Find(skill.skillBehavior->animation))
            << skill.skillID() << " plays '" << skill.skillBehavior->animation << "'";
    }
}

}  // namespace
}  // namespace vashtel
