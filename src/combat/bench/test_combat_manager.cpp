/*
 * Stages a test fight from the component's properties. Start generates two fighters from the seed,
 * computes the entire fight with a simulation host, and gives the finished result to the
 * CombatStage on the same object for playback. Without that stage it does nothing.
 */
#include "combat/bench/test_combat_manager.h"
#include "platform/scene/content.h"

#include "combat/bench/fighter_generator.h"
#include "combat/bench/simulation.h"
#include "combat/presentation/combat_stage.h"
#include "platform/scene/object.h"

#include <sstream>

namespace vashtel {

namespace {

// Empty entries are dropped, so "a,,b" yields a and b; spaces are kept as part of an id.
std::vector<std::string> Ids(const std::string& text) {
    std::vector<std::string> ids;
    std::stringstream stream(text);
    for (std::string id; std::getline(stream, id, ',');) {
        if (!id.empty()) ids.push_back(id);
    }
    return ids;
}

}  // namespace

void TestCombatManager::Describe(Type<TestCombatManager>& type) {
    type.Property("seed", &TestCombatManager::seed)
        .Property("characterLevel1", &TestCombatManager::characterLevel1)
        .Property("characterLevel2", &TestCombatManager::characterLevel2)
        .Property("CharacterType1", &TestCombatManager::CharacterType1)
        .Property("CharacterType2", &TestCombatManager::CharacterType2)
        .Property("FighterName1", &TestCombatManager::FighterName1)
        .Property("FighterName2", &TestCombatManager::FighterName2)
        .Property("skillsEquipedPlayer1", &TestCombatManager::skillsEquipedPlayer1)
        .Property("skillsEquipedPlayer2", &TestCombatManager::skillsEquipedPlayer2)
        .Property("p1Spirit", &TestCombatManager::p1Spirit)
        .Property("p2Spirit", &TestCombatManager::p2Spirit);
}

void TestCombatManager::Start() {
    auto* stage = GetObject().GetComponent<CombatStage>();
    if (!stage) return;
    // Weapon levels roll on their own stream, so they do not shift the other choices.
    SeededRolls random(static_cast<std::uint64_t>(seed)), engine(static_cast<std::uint64_t>(seed) + 1);
    FighterGenerator generator(random, engine);
    // Both fighters draw from the same two streams, so the first must be made before the second.
    // Its level sets how many draws it uses, and changing it therefore also changes the second
    // fighter.
    auto make = [&](const std::string& name, int level, int species, const std::string& skills,
                    const std::string& spirit) {
        auto fighter = generator.Generate(name, level, stage->Tables().weapons, Ids(skills));
        fighter->CharacterData.SpecieIdx = species;
        // A look of the generator's choosing: colours, an editable part, and an attire now and then.
        fighter->CharacterData.Color1Idx = static_cast<float>(random.Range(0, 9));
        fighter->CharacterData.Color2Idx = static_cast<float>(random.Range(0, 9));
        fighter->CharacterData.EditablePartIdx = static_cast<float>(random.Range(0, 2));
        static const char* kAttires[] = {"", "StrawHat", "Armor"};
        if (const char* attire = kAttires[random.Range(0, 2)]; *attire)
            fighter->CharacterData.EquippedSkin = std::string(attire);
        // Replaces the equipment of random rarity from Generate with up to three Rare weapons, the
        // first at level 4 and the others at 3 or 4, where they have that many rows. The Weapons
        // list still holds what Generate drew.
        fighter->EquippedWeapons = generator.RandomWeapons(stage->Tables().weapons, Rarity::Rare);
        // A spirit id that finds no row leaves EquippedSpirit as it was.
        if (const auto* row = stage->Tables().spirits.GetById(spirit)) {
            fighter->EquippedSpirit = {row->ID, 1};
        }
        return fighter;
    };
    auto f1 = make(FighterName1, characterLevel1, CharacterType1, skillsEquipedPlayer1, p1Spirit);
    auto f2 = make(FighterName2, characterLevel2, CharacterType2, skillsEquipedPlayer2, p2Spirit);
    auto tree = BehaviorTree::LoadText(Content::ReadText("trees/combat.xml"), "trees/combat.xml");
    SimulationSerializedCombatBehaviour host(stage->Tables(), stage->Skills(), std::move(tree));
    host.LogRecords = false;
    // RunOne works without BeginSeries here, because a new host's counters start at zero and no
    // summary is read. The host lives only until Start returns, while the result is held by a
    // shared pointer.
    stage->Play(host.RunOne(f1, f2));
}

}  // namespace vashtel
